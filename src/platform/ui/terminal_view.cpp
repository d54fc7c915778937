#include "platform/ui/terminal_view.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/engine/traced_error.h"
#include "platform/ui/terminal_frame.h"
#include "platform/ui/ui_button.h"

namespace velmor {

namespace {

struct TerminalSize {
    int columns = 80;
    int rows = 24;
};

TerminalSize AskSize(const TerminalViewOptions& options) {
    TerminalSize size;
    winsize window{};
    if (ioctl(options.outputFd, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 &&
        window.ws_row > 0) {
        size.columns = window.ws_col;
        size.rows = window.ws_row;
    }
    if (options.columns > 0)
        size.columns = options.columns;
    if (options.rows > 0)
        size.rows = options.rows;
    return size;
}

// Lines of the block: multi-line texts split, each cut to the width (the last
// column stays free so that no line wraps), and no more than fit above the cursor.
std::vector<std::string> LayOutBlock(const TerminalFrame& frame, TerminalSize size) {
    std::vector<std::string> block;
    for (const auto& line : frame.lines) {
        std::istringstream parts(line.text);
        for (std::string part; std::getline(parts, part);)
            block.push_back(FitToColumns(part, size.columns - 1));
    }
    if (static_cast<int>(block.size()) > size.rows - 1)
        block.resize(std::max(size.rows - 1, 0));
    return block;
}

}  // namespace

TerminalView::TerminalView(TerminalViewOptions options)
    : options_(std::move(options)),
      out_(options_.out ? *options_.out : std::cout),
      log_(options_.log ? *options_.log : std::cerr),
      terminal_(options_.terminal.value_or(isatty(options_.outputFd) == 1)) {}

TerminalView::~TerminalView() {
    if (engine_ && !(Engine::HasCurrent() && &Engine::Current() == engine_))
        engine_ = nullptr;
    Detach();
}

void TerminalView::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    hookId_ = engine.AddFrameHook(FrameStage::View, [this] { Draw(); });
    engine.input().SetSource([this](Input& input) { ReadKeys(input); });
    if (options_.routeLog)
        Log::SetSink([this](LogType type, std::string_view line) { WriteLogLine(type, line); });
    OpenKeys();
}

void TerminalView::Detach() {
    if (engine_) {
        engine_->RemoveFrameHook(hookId_);
        engine_->input().SetSource(nullptr);
        if (options_.routeLog)
            Log::SetSink(nullptr);
        engine_ = nullptr;
    }
    CloseKeys();
}

void TerminalView::Draw() {
    TerminalFrame frame = CollectTerminalFrame();
    TrackConfirm(frame);
    if (!options_.drawUi)
        return;
    if (terminal_)
        DrawInPlace(frame);
    else
        PrintChangedLines(frame);
}

void TerminalView::TrackConfirm(const TerminalFrame& frame) {
    visibleConfirm_ = frame.confirm;
    if (!frame.confirm) {
        pendingAutoClick_.reset();
        return;
    }
    if (!options_.autoConfirm || gaveUp_ || frame.showing == seenShowing_)
        return;
    seenShowing_ = frame.showing;
    ScheduleAutoConfirm(frame);
}

// A prompt that keeps coming back is a step that keeps failing: each try waits twice
// as long as the one before, and the run gives up rather than retrying for ever.
void TerminalView::ScheduleAutoConfirm(const TerminalFrame& frame) {
    if (frame.prompt != repeatedPrompt_) {
        repeatedPrompt_ = frame.prompt;
        autoConfirmations_ = 0;
    }
    if (autoConfirmations_ >= kMaxAutoConfirmations) {
        gaveUp_ = true;
        pendingAutoClick_.reset();
        if (options_.onGiveUp)
            options_.onGiveUp("gave up after " + std::to_string(autoConfirmations_) +
                              " automatic confirmations in a row of: " + frame.captions);
        return;
    }
    double wait = autoConfirmations_ == 0
                      ? 0
                      : std::min(std::ldexp(1.0, autoConfirmations_ - 1), kMaxAutoConfirmWait);
    // Clicked at the start of a later frame, once the prompt has been drawn.
    pendingAutoClick_ = AutoClick{frame.confirm, Now() + wait};
}

void TerminalView::RunDueAutoConfirm() {
    // A frame's worth of clock may fall short of whole seconds by a rounding error.
    constexpr double kClockTolerance = 1e-6;
    if (!pendingAutoClick_ || Now() + kClockTolerance < pendingAutoClick_->due)
        return;
    auto button = std::exchange(pendingAutoClick_, std::nullopt)->button;
    ++autoConfirmations_;
    ClickIfShown(button);
}

double TerminalView::Now() const {
    return engine_ ? engine_->clock().realtimeSinceStartup() : 0;
}

void TerminalView::DrawInPlace(const TerminalFrame& frame) {
    auto block = LayOutBlock(frame, AskSize(options_));
    std::lock_guard lock(outputMutex_);
    if (block == block_)
        return;
    EraseBlock();
    block_ = std::move(block);
    WriteBlock();
    out_.flush();
}

void TerminalView::PrintChangedLines(const TerminalFrame& frame) {
    std::map<int, std::string> current;
    std::lock_guard lock(outputMutex_);
    for (const auto& line : frame.lines) {
        auto it = printed_.find(line.id);
        if (it == printed_.end() || it->second != line.text)
            out_ << line.text << '\n';
        current[line.id] = line.text;
    }
    printed_ = std::move(current);
    out_.flush();
}

void TerminalView::WriteLogLine(LogType type, std::string_view line) {
    std::lock_guard lock(outputMutex_);
    bool redraw = terminal_ && !block_.empty();
    if (redraw) {
        EraseBlock();
        out_.flush();
    }
    log_ << FormatLogLine(type, line) << '\n';
    log_.flush();
    if (redraw) {
        WriteBlock();
        out_.flush();
    }
}

// The cursor sits at the start of the line below the block.
void TerminalView::EraseBlock() {
    out_ << '\r';
    if (!block_.empty())
        out_ << "\x1b[" << block_.size() << 'A';
    out_ << "\x1b[J";
}

void TerminalView::WriteBlock() {
    for (const auto& line : block_)
        out_ << line << '\n';
}

void TerminalView::ClickIfShown(const std::weak_ptr<UiButton>& weak) {
    auto button = weak.lock();
    if (!button || !button->shown())
        return;
    try {
        button->Click();
    } catch (const std::exception& e) {
        LogFailure("the click on " + button->name() + " failed: " + e.what(), e);
    }
}

}  // namespace velmor
