/*
 * Turns the collected UI lines into rows of text for a bordered panel that fits a given terminal
 * size. LayOutPanel sorts the lines into captions, a body of texts and bars, and one button row,
 * each held as rows of styled segments. It then drops rows that exceed the height, and PanelWriter
 * cuts, pads and colours what remains between the borders. Widths are measured on plain text
 * before any escape sequence is added, so colour does not shift the right border. A terminal too
 * small for a frame gets the wrapped lines alone.
 */
#include "platform/ui/terminal_panel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace velmor {

namespace {

// Wider panels are harder to read than they are useful.
constexpr int kWidestPanel = 78;
// Below this the frame would leave no room: the lines go unframed.
constexpr int kNarrowestPanel = 12;
// A bar that would have fewer cells than this beside its figures drops the figures and takes the
// whole width.
constexpr int kFewestBarCells = 4;

constexpr const char* kBorderStyle = "36";    // cyan
constexpr const char* kCaptionStyle = "1";    // bold
constexpr const char* kFilledStyle = "32";    // green
constexpr const char* kEmptyStyle = "2";      // dim
constexpr const char* kConfirmStyle = "1;7";  // bold, reversed
constexpr const char* kHintStyle = "2";

// Each glyph has to be one column wide: Border and Bar take the repeat count as the number of
// columns.
struct Glyphs {
    const char* topLeft;
    const char* topRight;
    const char* bottomLeft;
    const char* bottomRight;
    const char* horizontal;
    const char* vertical;
    const char* filled;
    const char* empty;
};

constexpr Glyphs kUnicode{"╭", "╮", "╰", "╯", "─", "│", "█", "░"};
constexpr Glyphs kAscii{"+", "+", "+", "+", "-", "|", "#", "-"};

// A run of text in one style; no style: plain.
struct Segment {
    // Plain text without escape sequences, because Framed measures and cuts it by columns.
    std::string text;
    const char* style = nullptr;
};
using Row = std::vector<Segment>;

// Holds the style by reference, so the PanelStyle must outlive the writer. inner is the width of
// the content, without the borders and the blank beside each.
class PanelWriter {
  public:
    PanelWriter(const PanelStyle& style, int inner)
        : style_(style), glyphs_(style.unicode ? kUnicode : kAscii), inner_(inner) {}

    // The reset after each run keeps a style from leaking into the next segment or the border.
    // Empty text stays empty instead of becoming a bare pair of sequences.
    std::string Styled(const std::string& text, const char* sgr) const {
        if (!style_.colour || !sgr || text.empty())
            return text;
        return "\x1b[" + std::string(sgr) + "m" + text + "\x1b[0m";
    }

    std::string Top() const { return Border(glyphs_.topLeft, glyphs_.topRight); }
    std::string Bottom() const { return Border(glyphs_.bottomLeft, glyphs_.bottomRight); }

    // Segments share the width from left to right, each cut to what the earlier ones left: with
    // inner 10, segments of 6 and 7 columns come out as 6 and 4. An empty row becomes a blank line
    // inside the frame.
    std::string Framed(const Row& row) const {
        std::string body;
        int width = 0;
        for (const auto& segment : row) {
            std::string text = FitToColumns(segment.text, inner_ - width);
            width += DisplayWidth(text);
            body += Styled(text, segment.style);
        }
        std::string side = Styled(glyphs_.vertical, kBorderStyle);
        return side + " " + body + std::string(static_cast<size_t>(inner_ - width), ' ') + " " +
               side;
    }

    // With inner 74 and "50/100", the figures take 7 columns and leave 67 cells. At fraction 0.5,
    // 33.5 rounds to 34 filled and 33 empty; in ASCII the brackets leave 65, so 33 and 32.
    Row Bar(const TerminalLine& line) const {
        int figures = DisplayWidth(line.detail) + 1;
        bool withFigures = inner_ - figures >= kFewestBarCells;
        int cells = withFigures ? inner_ - figures : inner_;
        // ASCII bars keep their brackets, as the lines printed without a terminal do.
        int edges = style_.unicode ? 0 : 2;
        int room = std::max(cells - edges, 0);
        // A fraction within 0 to 1 keeps this within 0 to room, so both runs together always fill
        // the room exactly.
        int filled = static_cast<int>(std::lround(line.fraction * room));
        Row row;
        if (edges)
            row.push_back({"["});
        row.push_back({Repeat(glyphs_.filled, filled), kFilledStyle});
        row.push_back({Repeat(glyphs_.empty, room - filled), kEmptyStyle});
        if (edges)
            row.push_back({"]"});
        if (withFigures)
            row.push_back({" " + line.detail});
        return row;
    }

  private:
    std::string Border(const char* left, const char* right) const {
        // The 2 stands for the blanks Framed puts on either side of the content, so borders and
        // rows end in the same column.
        return Styled(left + Repeat(glyphs_.horizontal, inner_ + 2) + right, kBorderStyle);
    }

    // Appends whole strings because a glyph can be several bytes long; a count of zero or less
    // gives an empty string.
    static std::string Repeat(const char* glyph, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += glyph;
        return text;
    }

    const PanelStyle& style_;
    const Glyphs& glyphs_;
    int inner_;
};

// The text's lines wrapped at blanks to the width; a word wider than that is cut.
std::vector<std::string> Wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    // A blank line within the text is kept as an empty line, but an empty text gives no lines at
    // all.
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::string line;
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            // The 1 is the joining blank: at width 10, "hello" and "world" would need 11 columns,
            // so the second word starts a new line.
            if (!line.empty() && DisplayWidth(line) + 1 + DisplayWidth(word) > width) {
                lines.push_back(line);
                line.clear();
            }
            // The line is empty by now, as an overlong word fits beside nothing. 25 letters at
            // width 10 become lines of 10 and 10, and the last 5 start the next line.
            while (DisplayWidth(word) > width) {
                std::string head = FitToColumns(word, width);
                // Not even one character fits, such as a wide one at width 1; without this the
                // loop would not end.
                if (head.empty())
                    break;
                lines.push_back(head);
                word.erase(0, head.size());
            }
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

void AppendText(std::vector<Row>& rows, const std::string& text, int width, const char* style) {
    for (auto& line : Wrap(text, width))
        rows.push_back({{std::move(line), style}});
}

// The Enter hint comes last, so it is the first thing cut when the buttons are too wide for the
// panel.
Row ButtonRow(const TerminalFrame& frame) {
    Row row;
    bool confirm = false;
    for (const auto& line : frame.lines) {
        if (line.kind != TerminalLineKind::Button)
            continue;
        if (!row.empty())
            row.push_back({"  "});
        row.push_back({"[ " + line.detail + " ]", line.confirm ? kConfirmStyle : nullptr});
        confirm = confirm || line.confirm;
    }
    if (confirm)
        row.push_back({"  Enter", kHintStyle});
    return row;
}

// Lines of the frame without a panel, for a terminal too narrow for one.
std::vector<std::string> Unframed(const TerminalFrame& frame, int columns, int rows) {
    std::vector<std::string> lines;
    for (const auto& line : frame.lines)
        for (auto& part : Wrap(line.text, std::max(columns - 1, 1)))
            lines.push_back(FitToColumns(part, columns - 1));
    // The max keeps a negative row count from turning into a huge size_t.
    lines.resize(std::min<size_t>(lines.size(), static_cast<size_t>(std::max(rows - 1, 0))));
    return lines;
}

}  // namespace

std::vector<std::string> LayOutPanel(const TerminalFrame& frame, int columns, int rows,
                                     const PanelStyle& style) {
    if (frame.lines.empty())
        return {};
    int outer = std::min(columns - 1, kWidestPanel);
    // Two borders, one row of content and the line left free make 4 rows the least a frame can
    // use.
    if (outer < kNarrowestPanel || rows < 4)
        return Unframed(frame, columns, rows);
    // Two borders and two blanks: 60 columns give an outer width of 59 and 55 for the content.
    int inner = outer - 4;
    PanelWriter writer(style, inner);

    std::vector<Row> captions, body;
    for (const auto& line : frame.lines) {
        if (line.kind == TerminalLineKind::Caption)
            AppendText(captions, line.text, inner, kCaptionStyle);
        else if (line.kind == TerminalLineKind::Text)
            AppendText(body, line.text, inner, nullptr);
        else if (line.kind == TerminalLineKind::Bar)
            body.push_back(writer.Bar(line));
    }
    Row buttons = ButtonRow(frame);

    // The borders, the button row and a blank row between groups take room; the texts give
    // way first, so the prompt stays answerable on a short terminal.
    auto count = [&] {
        // Each test adds 0 or 1. Two caption rows, three body rows and buttons are 3 groups: 2 + 3
        // + 1 rows, 2 blank rows and 2 borders make 10.
        size_t groups = !captions.empty() + !body.empty() + !buttons.empty();
        return captions.size() + body.size() + !buttons.empty() + (groups ? groups - 1 : 0) + 2;
    };
    // The free line is where the cursor rests after the view has written the panel.
    size_t limit = static_cast<size_t>(rows - 1);
    // Rows go from the end, so the start of a text survives longest. The count is taken anew each
    // time because emptying a group also frees its blank row.
    while (count() > limit && !body.empty())
        body.pop_back();
    while (count() > limit && !captions.empty())
        captions.pop_back();

    std::vector<std::string> lines = {writer.Top()};
    bool first = true;
    for (const auto* group : {&captions, &body}) {
        if (group->empty())
            continue;
        if (!first)
            lines.push_back(writer.Framed({}));
        first = false;
        for (const auto& row : *group)
            lines.push_back(writer.Framed(row));
    }
    if (!buttons.empty()) {
        if (!first)
            lines.push_back(writer.Framed({}));
        lines.push_back(writer.Framed(buttons));
    }
    lines.push_back(writer.Bottom());
    if (lines.size() > limit)
        lines.resize(limit);
    return lines;
}

}  // namespace velmor
