#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class UiButton;
class UiProgressBar;

enum class TerminalLineKind { Caption, Text, Button, Bar };

// One item of the drawing; id tells items apart from frame to frame. The text is the
// item as one line of plain text; the other fields let a drawing lay it out anew.
struct TerminalLine {
    int id = 0;
    std::string text;
    TerminalLineKind kind = TerminalLineKind::Text;
    std::string detail;    // a bar's "value/max"; a button's title
    double fraction = 0;   // how much of a bar is filled, 0 to 1
    bool confirm = false;  // a confirm button
};

// What the terminal view shows in one frame: the visible UI of the open
// panels, then of the shown windows, as lines.
struct TerminalFrame {
    std::vector<TerminalLine> lines;
    // The frontmost confirm button on screen, or null.
    std::shared_ptr<UiButton> confirm;
    // Names the prompt that confirm button answers: the button and the captions around it.
    std::string prompt;
    // The captions of that prompt, on one line.
    std::string captions;
    // The prompt and how often its pages were selected: it changes with every new
    // showing of the prompt, also when the page was left and came back between two frames.
    std::string showing;
};

TerminalFrame CollectTerminalFrame();

// "[##########----------] 50/100"
std::string FormatProgressBar(const UiProgressBar& bar);
// Whole numbers without a fraction, others with up to two decimals.
std::string FormatUiNumber(double value);
// Control characters (C0, DEL, C1) become spaces so that no text can steer the terminal.
std::string CleanForTerminal(std::string_view text);
// Columns the UTF-8 text takes on a terminal (wide East Asian characters take two).
int DisplayWidth(std::string_view text);
// The longest prefix of whole characters that fits in the columns.
std::string FitToColumns(std::string_view text, int columns);

}  // namespace velmor
