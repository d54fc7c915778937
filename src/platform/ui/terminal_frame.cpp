/*
 * Turns the shown user interface into lines of text for a terminal, and formats, cleans and
 * measures such text. A collector walks panels, then windows, depth first, and adds lines for
 * captions, texts, buttons and progress bars in the order it meets them. Along the way it gathers
 * the strings that identify the current prompt. DisplayWidth and FitToColumns share one UTF-8
 * decoder and one width rule, so measuring and cutting agree.
 */
#include "platform/ui/terminal_frame.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_loader.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_window.h"

namespace velmor {

namespace {

constexpr int kBarCells = 20;

// Serves one collection: Collect moves the frame out, and the caption and showing strings are
// never reset.
class FrameCollector {
  public:
    TerminalFrame Collect() {
        for (const auto& panel : UiRoot::Current().panels())
            if (panel->isActiveAndEnabled() && panel->ui())
                Walk(*panel->ui());
        for (const auto& window : UiRoot::Current().windows())
            Walk(*window);
        if (frame_.confirm) {
            // Button 42 under the caption "Go?" with a showings count of 3 gives the prompt
            // "42|Go?\n" and the showing "42|Go?\n|3,". The same question with a new count thus
            // keeps its prompt but changes its showing.
            frame_.prompt = std::to_string(frame_.confirm->instanceId()) + "|" + captions_;
            frame_.showing = frame_.prompt + "|" + showings_;
        }
        return std::move(frame_);
    }

  private:
    void Walk(const UiComponent& component) {
        if (!component.shown())
            return;
        for (const auto& controller : component.controllers()) {
            // Added before the caption test, so controllers without a caption count in the showing
            // too.
            showings_ += std::to_string(controller->showings()) + ",";
            const std::string& caption = controller->selectedCaption();
            if (caption.empty())
                continue;
            Add(controller->instanceId(), caption, TerminalLineKind::Caption);
            captions_ += caption + "\n";
            std::string oneLine = CleanForTerminal(caption);
            // CleanForTerminal keeps newlines, and the joined captions must stay on one line.
            std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
            frame_.captions += (frame_.captions.empty() ? "" : " ") + oneLine;
        }
        for (const auto& child : component.children())
            if (child->shown())
                Visit(child);
    }

    void Visit(const std::shared_ptr<UiObject>& child) {
        if (auto text = std::dynamic_pointer_cast<UiText>(child)) {
            if (!text->text().empty())
                Add(text->instanceId(), text->text());
        } else if (auto button = std::dynamic_pointer_cast<UiButton>(child)) {
            auto& line =
                Add(button->instanceId(),
                    "[ " + button->title() + " ]" + (button->isConfirm() ? "  (Enter)" : ""),
                    TerminalLineKind::Button);
            line.detail = CleanForTerminal(button->title());
            line.confirm = button->isConfirm();
            // The last confirm button met wins, so one in a window replaces one in a panel.
            if (button->isConfirm())
                frame_.confirm = button;
        } else if (auto bar = std::dynamic_pointer_cast<UiProgressBar>(child)) {
            auto& line = Add(bar->instanceId(), FormatProgressBar(*bar), TerminalLineKind::Bar);
            line.detail = FormatUiNumber(bar->value()) + "/" + FormatUiNumber(bar->max());
            line.fraction = bar->fraction();
        } else if (auto nested = std::dynamic_pointer_cast<UiComponent>(child)) {
            Walk(*nested);
        } else if (auto loader = std::dynamic_pointer_cast<UiLoader>(child)) {
            if (loader->component())
                Walk(*loader->component());
        }
    }

    // Callers fill in the returned line before the next Add, since growing the list may move its
    // elements.
    TerminalLine& Add(int id, const std::string& text,
                      TerminalLineKind kind = TerminalLineKind::Text) {
        TerminalLine& line = frame_.lines.emplace_back();
        line.id = id;
        line.text = CleanForTerminal(text);
        line.kind = kind;
        return line;
    }

    TerminalFrame frame_;
    std::string captions_;
    std::string showings_;
};

// Decodes one UTF-8 sequence at text[i]; a broken one counts as one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence.
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte, and each following byte adds six. For E2 82 AC the
    // mask is 0x0F, and the value goes from 0x2 to 0x82 to 0x20AC.
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is read afresh
            // and may start a character itself.
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += length;
    return code;
}

int ColumnsOf(char32_t c) {
    // Combining marks, zero-width characters and the emoji variation selector take no column of
    // their own. Controls, newline included, fall through to 1.
    if ((c >= 0x300 && c <= 0x36F) || (c >= 0x200B && c <= 0x200F) || c == 0xFE0F)
        return 0;
    bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
                (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

}  // namespace

TerminalFrame CollectTerminalFrame() {
    return FrameCollector().Collect();
}

std::string FormatUiNumber(double value) {
    if (!std::isfinite(value))
        return fmt::format("{}", value);
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return fmt::format("{:.0f}", value);
    std::string text = fmt::format("{:.2f}", value);
    // The decimal point stops this loop before the whole part: 99.999 becomes "100.00", then
    // "100.", then "100". 2.5 stays "2.5".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string FormatProgressBar(const UiProgressBar& bar) {
    // Needs a fraction from 0 to 1, so that neither count is negative. 0.33 fills 7 of the 20
    // cells and leaves 13 dashes.
    int filled = static_cast<int>(std::lround(bar.fraction() * kBarCells));
    return "[" + std::string(filled, '#') + std::string(kBarCells - filled, '-') + "] " +
           FormatUiNumber(bar.value()) + "/" + FormatUiNumber(bar.max());
}

std::string CleanForTerminal(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The control characters U+0080 to U+009F are two bytes in UTF-8, C2 and then 80 to 9F;
        // the pair becomes one space.
        bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                  static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                  static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c1) {
            clean.push_back(' ');
            // A terminal would act on these, so an escape sequence loses its first byte and shows
            // as plain text. Tabs become spaces too, while newlines stay.
            ++i;
        } else if ((byte < 0x20 && byte != '\n') || byte == 0x7F) {
            clean.push_back(' ');
        } else {
            clean.push_back(static_cast<char>(byte));
        }
    }
    return clean;
}

int DisplayWidth(std::string_view text) {
    int columns = 0;
    // NextCodePoint moves on by at least one byte, even on broken input, so the loop ends.
    for (size_t i = 0; i < text.size();)
        columns += ColumnsOf(NextCodePoint(text, i));
    return columns;
}

std::string FitToColumns(std::string_view text, int columns) {
    int used = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        int width = ColumnsOf(NextCodePoint(text, i));
        // Cuts only between code points: with 3 columns and two wide characters, just the first is
        // kept, using 2. Zero-width marks after the last character that fits stay with it.
        if (used + width > columns)
            return std::string(text.substr(0, start));
        used += width;
    }
    return std::string(text);
}

}  // namespace velmor
