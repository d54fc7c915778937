/*
 * Feeds hand-built frames to LayOutPanel and compares the strings it returns, so the layout is
 * checked without a view, an engine or a real terminal. A frame is a list of lines, each with a
 * kind that decides its place: captions, texts and bars stacked inside a border, and buttons
 * gathered in one row at the bottom. The two shared frames are laid out at several widths, heights
 * and styles. Exact drawings are compared in plain ASCII, while coloured and Unicode output is
 * checked by its width and by pieces that must follow one another.
 */
#include "platform/ui/terminal_panel.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace velmor::test {
namespace {

TerminalLine Line(TerminalLineKind kind, std::string text, std::string detail = "",
                  double fraction = 0, bool confirm = false) {
    TerminalLine line;
    line.kind = kind;
    line.text = std::move(text);
    line.detail = std::move(detail);
    line.fraction = fraction;
    line.confirm = confirm;
    return line;
}

TerminalFrame Frame(std::vector<TerminalLine> lines) {
    TerminalFrame frame;
    frame.lines = std::move(lines);
    return frame;
}

// The button's text carries "(Enter)", but the expected panel shows only "[ Download ]" in the row
// and puts the key hint after the last button.
const TerminalFrame kPrompt = Frame({
    Line(TerminalLineKind::Caption, "An update is ready. Confirm to download it."),
    Line(TerminalLineKind::Text, "Update size: 6.33KB"),
    Line(TerminalLineKind::Button, "[ Download ]  (Enter)", "Download", 0, true),
    Line(TerminalLineKind::Button, "[ Later ]", "Later"),
});

// The fraction, 0.25, deliberately disagrees with 1536/3145728 and with the empty bar in the text.
// A quarter-full bar in the panel can therefore come only from the fraction field.
const TerminalFrame kDownload = Frame({
    Line(TerminalLineKind::Caption, "Downloading the update..."),
    Line(TerminalLineKind::Text, "1.5KB/3MB(0%)"),
    Line(TerminalLineKind::Bar, "[----------] 1536/3145728", "1536/3145728", 0.25),
});

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// Removes just the colour and weight sequences, which take up no column, so that the width
// measured afterwards is that of the visible characters. An escape sequence of another kind would
// stay in the line.
std::string WithoutSgr(const std::string& line) {
    return std::regex_replace(line, std::regex("\x1b\\[[0-9;]*m"), "");
}

TEST(TerminalPanel, FramesTheCaptionsTheTextsAndBarsAndTheButtonsInARow) {
    EXPECT_EQ(Joined(LayOutPanel(kPrompt, 40, 24, {})),
              "+-------------------------------------+\n"
              "| An update is ready. Confirm to      |\n"
              "| download it.                        |\n"
              "|                                     |\n"
              "| Update size: 6.33KB                 |\n"
              "|                                     |\n"
              "| [ Download ]  [ Later ]  Enter      |\n"
              "+-------------------------------------+\n");
    // At 40 columns the panel is 39 wide, and the borders with their padding leave 35. The label
    // takes 12, a space 1 and the brackets 2, so 20 cells remain, and 0.25 of them gives 5 marks.
    EXPECT_EQ(Joined(LayOutPanel(kDownload, 40, 24, {})),
              "+-------------------------------------+\n"
              "| Downloading the update...           |\n"
              "|                                     |\n"
              "| 1.5KB/3MB(0%)                       |\n"
              "| [#####---------------] 1536/3145728 |\n"
              "+-------------------------------------+\n");
    // A frame without lines gives no panel at all, not an empty box.
    EXPECT_EQ(Joined(LayOutPanel(Frame({}), 40, 24, {})), "");
}

TEST(TerminalPanel, UnicodeAndColoursKeepEveryLineWithinTheTerminal) {
    const struct {
        PanelStyle style;
        std::vector<std::string> shown;  // in this order
    } cases[] = {
        {{.colour = false, .unicode = true},
         {"╭──", "╮\n│ Downloading the update...", "│\n│ ██████░░░░", "╰──"}},
        {{.colour = true, .unicode = false},
         {"\x1b[36m+--", "\x1b[1mDownloading the update...\x1b[0m", "\x1b[32m#####\x1b[0m",
          "\x1b[2m---------------\x1b[0m"}},
        {{.colour = true, .unicode = true}, {"\x1b[1;7m[ Download ]\x1b[0m", "\x1b[2m  Enter"}},
    };
    for (const auto& c : cases) {
        for (const auto* frame : {&kDownload, &kPrompt}) {
            auto lines = LayOutPanel(*frame, 40, 24, c.style);
            // The border must close at the same column on each line whatever the style, one column
            // short of the terminal's 40.
            for (const auto& line : lines)
                EXPECT_EQ(DisplayWidth(WithoutSgr(line)), 39) << line;
        }
        std::string drawn = Joined(LayOutPanel(kDownload, 40, 24, c.style)) +
                            Joined(LayOutPanel(kPrompt, 40, 24, c.style));
        size_t from = 0;
        for (const auto& piece : c.shown) {
            size_t at = drawn.find(piece, from);
            EXPECT_NE(at, std::string::npos) << piece << " in:\n" << drawn;
            // The next search starts where this piece was found, which enforces the order. A
            // missing piece leaves the start where it was, so the remaining ones are still looked
            // for.
            from = at == std::string::npos ? from : at;
        }
        if (!c.style.colour) {
            EXPECT_EQ(drawn.find('\x1b'), std::string::npos);
        }
    }
}

TEST(TerminalPanel, ASmallTerminalKeepsThePromptAnswerable) {
    // A short terminal drops texts before captions, and never the buttons.
    auto shortPanel = LayOutPanel(kPrompt, 40, 7, {});
    // The whole panel needs 8 lines and only 7 rows are there. Dropping the size text together
    // with its blank line leaves 6.
    EXPECT_EQ(Joined(shortPanel),
              "+-------------------------------------+\n"
              "| An update is ready. Confirm to      |\n"
              "| download it.                        |\n"
              "|                                     |\n"
              "| [ Download ]  [ Later ]  Enter      |\n"
              "+-------------------------------------+\n");
    // Too narrow for a frame: the lines as they are, wrapped to the width.
    auto narrow = LayOutPanel(kPrompt, 10, 24, {});
    // Stops the test here on an empty result, since the next line reads the first element.
    ASSERT_FALSE(narrow.empty());
    EXPECT_EQ(narrow[0], "An update");
    for (const auto& line : narrow)
        EXPECT_LE(DisplayWidth(line), 9) << line;
}

}  // namespace
}  // namespace velmor::test
