/*
 * Draws the battle log viewer. DrawWindow hands Draw to the GUI as the window's content, and Draw
 * puts the tab row first and then the table or the text lines, as mCurListType says. Groups and
 * scroll views last for the scope of their object, so the braces decide what lies in which row or
 * column. Labels, values and blank cells all take their count from EditableFields, which keeps the
 * columns aligned.
 */
#include "devtools/all_log.h"

#include <algorithm>

#include "devtools/gm.h"
#include "devtools/tag_attribute.h"
#include "platform/engine/screen.h"
#include "platform/gui/debug_gui.h"

namespace velmor {

namespace {

constexpr float kCellWidth = 70;
constexpr float kDetailWidth = 400;
constexpr float kRoundFontSize = 13;
constexpr Color kRoundColor{0.99609375f, 0, 0, 1};
// Far wider than the 800 the window starts with, so its top 20 can be dragged along the whole
// width.
constexpr Rect kDragStrip{0, 0, 10000, 20};

template <class Unit>
void DrawLabels(Unit unit) {
    GuiGroup row(GuiLayout::Horizontal);
    for (const auto& field : EditableFields(unit))
        DebugGui::Label(field.label(), {.width = kCellWidth});
}

template <class Unit>
void DrawValues(Unit unit) {
    GuiGroup row(GuiLayout::Horizontal);
    for (const auto& field : EditableFields(unit)) {
        const std::string text = field.text();
        // The maximum width keeps a long value from pushing the later columns out of line.
        DebugGui::Label(text.empty() ? "-" : text, {.width = kCellWidth, .maxWidth = kCellWidth});
    }
}

// Where a side has no unit in a row: as wide as a row of values, so the other side
// stays in its column.
template <class Unit>
void DrawNoUnit() {
    Unit unit;
    const auto cells = static_cast<float>(EditableFields(unit).size());
    GuiGroup row(GuiLayout::Horizontal);
    // A unit of 5 fields takes 5 cells and the 4 gaps between them: 350 plus 4 spacings.
    DebugGui::Space(cells * kCellWidth + (cells - 1) * DebugGui::ItemSpacing());
}

}  // namespace

AllLog::AllLog() : mWinRect(Screen::Width() / 2 - 400, Screen::Height() / 2 - 250, 800, 500) {}

void AllLog::DrawWindow(int id) {
    // The returned rectangle is stored, so the next call draws the window where this one left it.
    mWinRect = DebugGui::Window(id, mWinRect, title, [this](int windowID) { Draw(windowID); });
}

void AllLog::Draw(int /*windowID*/) {
    // Runs before the tab is tested, so a click on a tab changes the content within the same call.
    DrawTab();
    if (mCurListType == ListType::Log) {
        DrawRounds();
        // Only the table tab can be dragged.
        DebugGui::DragStrip(kDragStrip);
    } else {
        DrawDetails();
    }
}

void AllLog::DrawTab() {
    GuiGroup row(GuiLayout::Horizontal);
    // Max serves as the number of tabs; a new tab needs a value before it and a caption in
    // ListTypeName.
    for (int tab = 0; tab < static_cast<int>(ListType::Max); ++tab) {
        const bool selected = static_cast<int>(mCurListType) == tab;
        if (DebugGui::Button(GM::TabCaption(ListTypeName[tab], selected)))
            mCurListType = static_cast<ListType>(tab);
    }
    if (DebugGui::Button("X", 20))
        GM::Instance()->CloseLog(this);
}

void AllLog::DrawRounds() {
    GuiScrollView view(scrollPosition1);
    GuiGroup column(GuiLayout::Vertical);
    for (const auto& round : rounds) {
        DebugGui::Label("回合" + std::to_string(round.round), {.width = kCellWidth,
                                                               .maxWidth = kCellWidth,
                                                               .fontSize = kRoundFontSize,
                                                               .color = kRoundColor});
        {
            GuiGroup header(GuiLayout::Horizontal);
            // Default units are enough here, as only their field labels are drawn.
            DrawTitle(LogLeft{});
            DrawTitle(LogRigth{});
        }
        // The longer side sets the rows: 3 units on the left and 5 on the right give 5 rows, the
        // last two blank on the left.
        const size_t rows = std::max(round.left.size(), round.rigth.size());
        for (size_t k = 0; k < rows; ++k) {
            GuiGroup row(GuiLayout::Horizontal);
            if (k < round.left.size())
                DrawValue(round.left[k]);
            else
                DrawNoUnit<LogLeft>();
            if (k < round.rigth.size())
                DrawValue(round.rigth[k]);
            else
                DrawNoUnit<LogRigth>();
        }
    }
}

void AllLog::DrawDetails() {
    // Each tab has its own scroll position, so switching between them keeps both places.
    GuiScrollView view(scrollPosition);
    for (const auto& round : rounds) {
        for (const auto& line : round.logs) {
            GuiGroup row(GuiLayout::Horizontal);
            DebugGui::Label(DetailText(line), {.width = kDetailWidth});
        }
    }
}

void AllLog::DrawTitle(const LogLeft& w) {
    DrawLabels(w);
}

void AllLog::DrawTitle(const LogRigth& w) {
    DrawLabels(w);
}

void AllLog::DrawValue(const LogLeft& w) {
    DrawValues(w);
}

void AllLog::DrawValue(const LogRigth& w) {
    DrawValues(w);
}

std::string AllLog::DetailText(const std::string& line) {
    const size_t first = line.find('|');
    if (first == std::string::npos)
        return line;
    const size_t second = line.find('|', first + 1);
    // For "a|b|c" the bars are at 1 and 3, so one character from 2 is taken: "b". Without a second
    // bar, the rest of the line is taken.
    return line.substr(first + 1,
                       second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace velmor
