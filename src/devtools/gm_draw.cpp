/*
 * Draws the editor anew on each GUI pass from the current state, and a pressed button acts on the
 * spot. OnGUI draws the main window, then the open record windows, then the log viewers. The main
 * window shows either the file list or the slot grid of the current event. A slot button opens a
 * record window by giving the record a title; closing that window clears the title and saves the
 * event.
 */
#include <filesystem>
#include <system_error>

#include "devtools/gm.h"
#include "devtools/record_window.h"
#include "platform/engine/log.h"
#include "platform/gui/debug_gui.h"

namespace velmor {

namespace {

constexpr int kMainWindow = 1;
// Record windows count up from 100, four to a slot, so twelve slots use 100 to 147, clear of the
// main window's 1 and the viewers' ids from 1000.
constexpr int kFirstRecordWindow = 100;
constexpr int kRecordWindowsPerSlot = 4;
constexpr Color kFilledSlotColor{0.99609375f, 0, 0, 1};
constexpr Rect kDragStrip{0, 0, 10000, 20};

void DeleteEventFile(const std::string& path) {
    std::error_code error;
    // remove returns false without an error when the file is already gone, which counts as done
    // and is not logged.
    if (!std::filesystem::remove(path, error) && error)
        Log::Error("cannot delete " + path + ": " + error.message());
}

}  // namespace

void GM::OnGUI() {
    if (!visible)
        return;
    mWinRect = DebugGui::Window(kMainWindow, mWinRect, title + "-" + input_log,
                                [this](int windowID) { Draw(windowID); });
    DrawRecordWindows();
    DrawLogViewers();
}

void GM::DrawRecordWindows() {
    // Closing any record window saves the whole event, not just that record.
    const auto save = [this] { Save(); };
    for (size_t seq = 0; seq < all.teams.size(); ++seq) {
        Data& slot = all.teams[seq];
        // Slot 7 starts at 100 + 7 * 4 = 128, so its card, sign, equip and blood windows take 128
        // to 131. An id depends only on slot and kind, so it stays the same whichever other
        // windows are open.
        const int first = kFirstRecordWindow + static_cast<int>(seq) * kRecordWindowsPerSlot;
        if (slot.card.IsOpen())
            RecordWindow<Card>::DrawWindow(slot.card, first, save);
        if (slot.sign.IsOpen())
            RecordWindow<Sign>::DrawWindow(slot.sign, first + 1, save);
        if (slot.equip.IsOpen())
            RecordWindow<Equip>::DrawWindow(slot.equip, first + 2, save);
        if (slot.blood.IsOpen())
            RecordWindow<Blood>::DrawWindow(slot.blood, first + 3, save);
    }
}

void GM::DrawLogViewers() {
    // A viewer closed while it draws stays alive until its pass is over.
    const auto open = logs;
    for (const auto& viewer : open)
        viewer->DrawWindow(viewer->windowId);
}

void GM::Draw(int /*windowID*/) {
    DrawTab();
    if (mCurListType == ListType::EventItemLog) {
        DrawFilesList();
        DrawToolbar();
    } else if (input_log.empty() || all.teams.empty()) {
        // With no named event or no slots there is nothing to edit, so only the field for creating
        // one is offered.
        DrawToolbar();
        return;
    } else {
        DrawSlots();
    }
    DebugGui::DragStrip(kDragStrip);
}

void GM::DrawTab() {
    GuiGroup row(GuiLayout::Horizontal);
    for (int tab = 0; tab < static_cast<int>(ListType::Max); ++tab) {
        const bool selected = static_cast<int>(mCurListType) == tab;
        if (!DebugGui::Button(TabCaption(ListTypeName[tab], selected)))
            continue;
        mCurListType = static_cast<ListType>(tab);
        // The list is read from disk on a press, even of the tab already selected, rather than on
        // each pass.
        if (mCurListType == ListType::EventItemLog)
            UpdateFileList();
    }
}

void GM::DrawSlots() {
    // The file list uses the same scroll position, so switching tabs carries the offset over.
    GuiScrollView view(scrollPosition);
    {
        GuiGroup columns(GuiLayout::Horizontal);
        for (int side = 0; side < 2; ++side) {
            GuiGroup column(GuiLayout::Vertical);
            for (int row = 0; row < AllData::kSlotsPerSide; ++row)
                DrawItem(side * AllData::kSlotsPerSide + row);
        }
    }
    {
        GuiGroup toggles(GuiLayout::Horizontal);
        for (auto [value, caption] : {std::pair{&all.isPve, "isPve"}, {&all.isPlay, "播放"}}) {
            const bool toggled = DebugGui::Toggle(*value, caption);
            // The toggle returns the new state, and only a change is stored and saved, so the file
            // is not rewritten on each pass.
            if (toggled != *value) {
                *value = toggled;
                Save();
            }
        }
    }
    GuiGroup buttons(GuiLayout::Horizontal);
    if (DebugGui::Button("查看日志"))
        LookLog(EventPath(input_log));
    if (DebugGui::Button("开始", 50))
        Play(EventPath(input_log));
}

void GM::DrawItem(int seq) {
    // An event file may hold fewer slots than the grid has rows.
    if (seq < 0 || static_cast<size_t>(seq) >= all.teams.size())
        return;
    Data& slot = all.teams[seq];
    GuiGroup row(GuiLayout::Horizontal);
    LabelStyle number{.width = 20};
    if (slot.card.id != 0) {
        number.fontSize = 13;
        number.color = kFilledSlotColor;
    }
    DebugGui::Label(std::to_string(seq % AllData::kSlotsPerSide), number);
    // With six slots a side, slot 8 is labelled 2 and its windows are titled "Right-2-...", since
    // 8 - 6 = 2.
    const std::string prefix = seq < AllData::kSlotsPerSide
                                   ? "Left-" + std::to_string(seq)
                                   : "Right-" + std::to_string(seq - AllData::kSlotsPerSide);
    // A title that is not empty is what makes a record open, so setting it is enough for
    // DrawRecordWindows to show it.
    if (DebugGui::Button("Card"))
        slot.card.title = prefix + "-Card";
    if (DebugGui::Button("Equip"))
        slot.equip.title = prefix + "-Equip";
    if (DebugGui::Button("Blood"))
        slot.blood.title = prefix + "-Blood";
    if (DebugGui::Button("Sign"))
        slot.sign.title = prefix + "-Sign";
}

void GM::DrawToolbar() {
    GuiGroup row(GuiLayout::Horizontal);
    input_create = DebugGui::TextField(input_create);
    if (DebugGui::Button("新建", 50))
        Create();
}

void GM::DrawFilesList() {
    // The toolbar follows the list.
    GuiScrollView view(scrollPosition, -DebugGui::RowHeight());
    for (size_t i = 0; i < mListGM.size(); ++i) {
        const std::string path = mListGM[i];
        const std::string name = BattleEventFiles::EventName(path);
        GuiGroup row(GuiLayout::Horizontal);
        DebugGui::Label(name, {.width = 100});
        if (DebugGui::Button("删除文件")) {
            DeleteEventFile(path);
            UpdateFileList();
            // The list has just been rebuilt, so the index no longer fits it; the remaining rows
            // wait for the next pass.
            break;
        }
        if (DebugGui::Button("设置"))
            Load(name);
        if (DebugGui::Button("战斗")) {
            // Load brings the event into the editor, while Play reads the file itself.
            Load(name);
            Play(path);
        }
        if (DebugGui::Button("查看日志"))
            LookLog(path);
    }
}

}  // namespace velmor
