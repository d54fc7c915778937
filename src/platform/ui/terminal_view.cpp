/*
 * Shows the engine's UI as text and clicks confirm buttons, on Enter or automatically. Attach
 * hooks drawing, key reading and, if wanted, the log into the engine, and Detach undoes this. Each
 * Draw collects a frame, notes its confirm button, may schedule a click for a later frame, and
 * then updates the output. Log lines share the screen with the panel, so one mutex guards the
 * streams and block_, which must match what is on screen for erasing to work.
 */
#include "platform/ui/terminal_view.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string_view>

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

// Asked at every drawing, so a resized window counts from the next frame on. Each option overrides
// only its own dimension: columns = 100 on a 120 x 40 terminal gives 100 x 40.
TerminalSize AskSize(const TerminalViewOptions& options) {
    TerminalSize size;
    winsize window{};
    // The call can succeed and still report a size of zero, in which case the defaults stay.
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

bool TerminalHasColour() {
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour)
        return false;
    const char* term = std::getenv("TERM");
    return term && *term && std::string_view(term) != "dumb";
}

// The first of the locale variables that is set names the character set.
bool LocaleIsUtf8() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        std::string locale(value);
        std::transform(locale.begin(), locale.end(), locale.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The first variable with a value decides alone: LC_ALL=C means ASCII even when LANG names
        // UTF-8.
        return locale.find("utf-8") != std::string::npos ||
               locale.find("utf8") != std::string::npos;
    }
    return false;
}

}  // namespace

// The other members read options_, not the moved-from parameter, which works because options_ is
// declared first. Streams passed in are only referenced and must outlive the view.
TerminalView::TerminalView(TerminalViewOptions options)
    : options_(std::move(options)),
      out_(options_.out ? *options_.out : std::cout),
      log_(options_.log ? *options_.log : std::cerr),
      terminal_(options_.terminal.value_or(isatty(options_.outputFd) == 1)),
      panelStyle_{options_.colour.value_or(TerminalHasColour()),
                  options_.unicode.value_or(LocaleIsUtf8())} {}

TerminalView::~TerminalView() {
    // An engine that is no longer the current one may be gone, so its pointer is dropped before
    // Detach could use it.
    if (engine_ && !(Engine::HasCurrent() && &Engine::Current() == engine_))
        engine_ = nullptr;
    Detach();
}

void TerminalView::Attach(Engine& engine) {
    // Attaching again first removes the earlier hook, so that no frame is drawn twice. The
    // callbacks below capture this, which ties them to the view's lifetime.
    Detach();
    engine_ = &engine;
    hookId_ = engine.AddFrameHook(FrameStage::View, [this] { Draw(); });
    engine.input().SetSource([this](Input& input) { ReadKeys(input); });
    if (options_.routeLog)
        Log::SetSink([this](LogType type, std::string_view line) { WriteLogLine(type, line); });
    OpenKeys();
}

// May be called repeatedly: without an engine and with the keys closed it changes nothing.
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
    // Comes before the drawUi test, so Enter and automatic confirmation also work while nothing is
    // drawn.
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
        // The prompt has left the screen, so a click still waiting for it is dropped.
        pendingAutoClick_.reset();
        return;
    }
    if (!options_.autoConfirm || gaveUp_ || frame.showing == seenShowing_)
        return;
    // Noted before scheduling, so a showing that stays up for many frames is scheduled only once.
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
    // Five clicks bring the count to 5, so the sixth showing in a row ends here. gaveUp_ stays
    // set, even when the view is attached again.
    if (autoConfirmations_ >= kMaxAutoConfirmations) {
        gaveUp_ = true;
        pendingAutoClick_.reset();
        if (options_.onGiveUp)
            options_.onGiveUp("gave up after " + std::to_string(autoConfirmations_) +
                              " automatic confirmations in a row of: " + frame.captions);
        return;
    }
    // Counts 0 to 4 give waits of 0, 1, 2, 4 and 8 seconds.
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
    // The slot is emptied before the click, so whatever the click sets off cannot run it a second
    // time.
    auto button = std::exchange(pendingAutoClick_, std::nullopt)->button;
    // Counted when due, not when scheduled: a prompt that vanishes during its wait uses up no try.
    ++autoConfirmations_;
    ClickIfShown(button);
}

double TerminalView::Now() const {
    return engine_ ? engine_->clock().realtimeSinceStartup() : 0;
}

void TerminalView::DrawInPlace(const TerminalFrame& frame) {
    TerminalSize size = AskSize(options_);
    auto block = LayOutPanel(frame, size.columns, size.rows, panelStyle_);
    std::lock_guard lock(outputMutex_);
    // An unchanged panel writes nothing, which avoids flicker.
    if (block == block_)
        return;
    // Must run before block_ is replaced, since it needs the height of the old panel.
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
    // Keeps only this frame's items, so one that disappears and returns is printed again even with
    // the same text.
    printed_ = std::move(current);
    out_.flush();
}

void TerminalView::WriteLogLine(LogType type, std::string_view line) {
    std::lock_guard lock(outputMutex_);
    bool redraw = terminal_ && !block_.empty();
    if (redraw) {
        EraseBlock();
        // Both streams may lead to the same terminal, so the erasing has to arrive before the log
        // line, and the log line before the redrawn panel.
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
    // Moves up one row per line, which relies on no line wrapping. The test matters because
    // terminals take a count of 0 as 1 and would move above the block.
    if (!block_.empty())
        out_ << "\x1b[" << block_.size() << 'A';
    out_ << "\x1b[J";
}

// The newline after the last line leaves the cursor where EraseBlock expects it.
void TerminalView::WriteBlock() {
    for (const auto& line : block_)
        out_ << line << '\n';
}

// The button may have gone or been hidden since the frame that noted it. Call this without
// outputMutex_ held: a click that logs can reach WriteLogLine, which takes that lock.
void TerminalView::ClickIfShown(const std::weak_ptr<UiButton>& weak) {
    auto button = weak.lock();
    if (!button || !button->shown())
        return;
    try {
        button->Click();
    } catch (const std::exception& e) {
        // A failing click is logged and goes no further, so the rest of the key reading carries
        // on.
        LogFailure("the click on " + button->name() + " failed: " + e.what(), e);
    }
}

}  // namespace velmor
