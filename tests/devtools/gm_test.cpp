/*
 * Drives the battle event editor through a headless GUI by keys, clicks, typing and drags, then
 * checks the outcome on the drawn items, the editor's own data, the saved files, the settings and
 * the recorded script calls. ShowEditor has to come before CreateEvent, which reads the editor
 * pointer that ShowEditor sets. Files and settings meant to be there at start are therefore
 * written before ShowEditor. Drawn items are a picture of the last frame, so the tests look them
 * up again after each change instead of keeping them.
 */
#include "devtools/gm.h"

#include <gtest/gtest.h>

#include <set>

#include "devtools/gm_fixture.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using test::GMFixture;

class GMEditor : public GMFixture {};

// 0.99609375 is 255/256, which a float holds exactly, so the colour can be compared with plain
// equality.
const Color kRed{0.99609375f, 0, 0, 1};

// The first frame runs without F1, to show that the data folder is made at start even while no
// window is drawn.
TEST_F(GMEditor, FirstStartShowsTheSlotTabWithOnlyTheToolbarAfterF1) {
    gm = GM::Instance();
    engine.RunFrame();
    EXPECT_FALSE(driver.Has(GuiItemKind::Window, "编辑战斗-"));
    EXPECT_TRUE(fs::is_directory(dir / "Event"));

    engine.input().Tap(KeyCode::F1);
    engine.RunFrame();
    auto window = driver.Find(GuiItemKind::Window, "编辑战斗-");
    EXPECT_EQ(window.rect, (Rect{298, 140, 540, 360}));
    EXPECT_TRUE(driver.Has(GuiItemKind::Button, "记\t   录"));
    EXPECT_TRUE(driver.Has(GuiItemKind::Button, "【设    置】"));
    EXPECT_TRUE(driver.Has(GuiItemKind::TextField, ""));
    EXPECT_TRUE(driver.Has(GuiItemKind::Button, "新建"));
    EXPECT_FALSE(driver.Has(GuiItemKind::Button, "Card"));

    // A second press, after the key was let go.
    engine.RunFrame();
    engine.input().Tap(KeyCode::F1);
    engine.RunFrame();
    EXPECT_TRUE(gui.items().empty());
}

TEST_F(GMEditor, CreatingAnEventTipsFirstThenWritesTwelveSlots) {
    ShowEditor();
    // Starts as true so that the check below also fails when the tip never comes and the callback
    // never runs.
    bool fileExistedAtTip = true;
    // The callback runs inside the script call, so it sees the disk as it is at the moment of the
    // tip.
    onCall = [&] { fileExistedAtTip = fs::exists(EventFile("a")); };
    CreateEvent("a");
    EXPECT_EQ(calls, (std::vector<ScriptCall>{{"GMTip", "创建成功"}}));
    EXPECT_FALSE(fileExistedAtTip);

    AllData saved = files.Load("a");
    EXPECT_EQ(saved.teams.size(), 12u);
    EXPECT_EQ(SettingsStore::Current().GetString("gm_event"), "a");
    EXPECT_EQ(gm->mCurListType, GM::ListType::Set);
    EXPECT_EQ(gm->input_create, "");
    EXPECT_TRUE(driver.Has(GuiItemKind::Window, "编辑战斗-a"));
    EXPECT_EQ(driver.FindAll(GuiItemKind::Button, "Card").size(), 12u);
    EXPECT_EQ(gm->mListGM, (std::vector<std::string>{EventFile("a").string()}));
}

// Each refused name must give exactly one tip and leave both the loaded event and its file alone.
TEST_F(GMEditor, CreationIsRefusedWithATipAndTouchesNothing) {
    ShowEditor();
    CreateEvent("a");
    // Changed in memory only. If a refused creation saved the current event, the file would no
    // longer equal the text read on the next line.
    gm->all.Map = 7;
    const std::string before = ReadWholeFile(EventFile("a"));
    struct Case {
        std::string name;
        std::string tip;
    };
    // The three cases are an empty name, a name already taken, and one that would leave the event
    // folder: "../b" would end up as b.events beside it, which the last check looks for.
    for (const Case& c : {Case{"", "创建名不能为空"}, Case{"a", "文件存在,请换个名字"},
                          Case{"../b", "创建名不合法"}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        CreateEvent(c.name);
        EXPECT_EQ(calls, (std::vector<ScriptCall>{{"GMTip", c.tip}}));
        EXPECT_EQ(gm->input_log, "a");
        EXPECT_EQ(ReadWholeFile(EventFile("a")), before);
    }
    EXPECT_FALSE(fs::exists(dir / "b.events"));
}

// The twelve slots are two sides of six, each numbered from 0. Slot 8 is therefore 8 - 6 = 2 on
// the right, and the label "2" is drawn twice, first for slot 2 and then for slot 8.
TEST_F(GMEditor, SlotRowsNumberEachSideAndOpenRecordWindows) {
    ShowEditor();
    CreateEvent("a");
    // Giving slot 2 a card id turns its number red, while slot 8, left as created, stays white.
    gm->all.teams[2].card.id = 31;
    engine.RunFrame();
    auto slot2 = driver.Find(GuiItemKind::Label, "2", 0);
    auto slot8 = driver.Find(GuiItemKind::Label, "2", 1);
    EXPECT_FLOAT_EQ(slot8.rect.width, 20);
    EXPECT_GT(slot8.rect.x, slot2.rect.x);
    EXPECT_EQ(slot8.color, Color(1, 1, 1, 1));
    EXPECT_EQ(slot2.color, kRed);
    EXPECT_EQ(slot2.fontSize, 13);

    for (const char* record : {"Card", "Equip", "Blood", "Sign"})
        driver.Click(GuiItemKind::Button, record, 8);
    for (const char* title : {"Right-2-Card", "Right-2-Equip", "Right-2-Blood", "Right-2-Sign"})
        EXPECT_TRUE(driver.Has(GuiItemKind::Window, title)) << title;
    // The title is kept in the record itself, and a record whose window is closed has an empty
    // one.
    EXPECT_EQ(gm->all.teams[8].equip.title, "Right-2-Equip");
    // The equipment window lists its ten entries under the field labels.
    EXPECT_EQ(ItemsOf("Right-2-Equip", GuiItemKind::TextField).size(), 50u);
    EXPECT_TRUE(driver.Has(GuiItemKind::Label, "装备位置"));
}

// The file is loaded anew after each step, which tells apart what is only in memory from what has
// been saved.
TEST_F(GMEditor, TogglesSaveAtOnceWhileFieldEditsWaitForTheWindowToClose) {
    ShowEditor();
    CreateEvent("a");
    driver.Click(GuiItemKind::Toggle, "isPve");
    EXPECT_FALSE(files.Load("a").isPve);
    EXPECT_TRUE(files.Load("a").isPlay);

    driver.Click(GuiItemKind::Button, "Card", 0);
    auto idField = ItemsOf("Left-0-Card", GuiItemKind::TextField).front();
    driver.Type(idField, "-3");
    EXPECT_EQ(gm->all.teams[0].card.id, -3);
    EXPECT_EQ(files.Load("a").teams[0].card.id, 0);
    EXPECT_EQ(files.Load("a").teams[0].card.title, "");

    // Text that is not wholly a number counts as 0, not as its leading 12, and the next frame
    // draws the field with that 0.
    driver.Type(ItemsOf("Left-0-Card", GuiItemKind::TextField).front(), "12x");
    engine.RunFrame();
    EXPECT_EQ(gm->all.teams[0].card.id, 0);
    EXPECT_EQ(ItemsOf("Left-0-Card", GuiItemKind::TextField).front().text, "0");

    driver.Type(ItemsOf("Left-0-Card", GuiItemKind::TextField).at(1), "45");
    // The first button in the record window closes it and saves. The title is cleared before the
    // save, so the file holds level 45 with an empty title.
    driver.Click(ItemsOf("Left-0-Card", GuiItemKind::Button).front());
    AllData saved = files.Load("a");
    EXPECT_EQ(saved.teams[0].card.lv, 45);
    EXPECT_EQ(saved.teams[0].card.title, "");
    engine.RunFrame();
    EXPECT_FALSE(driver.Has(GuiItemKind::Window, "Left-0-Card"));
}

TEST_F(GMEditor, RecordWindowOpenAtSaveOpensAgainWhereItWasMoved) {
    ShowEditor();
    CreateEvent("a");
    driver.Click(GuiItemKind::Button, "Sign", 3);
    // The window starts at (298, 140), so a drag by (-50, 20) leaves it at (248, 160) with its
    // size unchanged.
    driver.Drag(ItemsOf("Left-3-Sign", GuiItemKind::DragStrip).front(), {-50, 20});
    // A toggle saves at once, and here it does so while the record window is open, so title and
    // position both go into the file.
    driver.Click(GuiItemKind::Toggle, "播放");

    AllData saved = files.Load("a");
    EXPECT_EQ(saved.teams[3].sign.title, "Left-3-Sign");
    EXPECT_EQ(saved.teams[3].sign.WindowRect(), (Rect{248, 160, 540, 360}));
    gm->Load("a");
    engine.RunFrame();
    EXPECT_EQ(driver.Find(GuiItemKind::Window, "Left-3-Sign").rect, (Rect{248, 160, 540, 360}));
}

TEST_F(GMEditor, StartingABattleClearsTheOldLogAndHandsTheEventToTheScripts) {
    ShowEditor();
    CreateEvent("a");
    const fs::path logFile = dir / "Event" / "a.events.log";
    // An old log must exist first, or its absence after the click would prove nothing.
    ReplaceFile(logFile, "{}");
    calls.clear();
    driver.Click(GuiItemKind::Button, "开始");
    EXPECT_FALSE(fs::exists(logFile));
    EXPECT_EQ(SettingsStore::Current().GetString("gm_log"), logFile.string());
    EXPECT_EQ(calls, (std::vector<ScriptCall>{{"GMTest", ReadWholeFile(EventFile("a"))}}));

    calls.clear();
    // A marker value: playing a file that does not exist has to give up before it touches this
    // setting or calls a script.
    SettingsStore::Current().SetString("gm_log", "earlier");
    gm->Play((dir / "Event" / "none.events").string());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SettingsStore::Current().GetString("gm_log"), "earlier");
}

TEST_F(GMEditor, FileListShowsEventFilesOnlyAndDeletesARow) {
    files.Save("a", AllData::NewEvent());
    files.Save("b", AllData::NewEvent());
    ReplaceFile(dir / "Event" / "a.events.log", "{}");
    ReplaceFile(dir / "Event" / "notes.txt", "x");
    ShowEditor();
    driver.Click(GuiItemKind::Button, "记\t   录");
    EXPECT_EQ(driver.FindAll(GuiItemKind::Button, "删除文件").size(), 2u);
    // Compared as a set because the order of the listed files is not fixed. The names of the first
    // and last row are read from the list below for the same reason.
    std::set<std::string> rows;
    for (const auto& path : gm->mListGM)
        rows.insert(BattleEventFiles::EventName(path));
    EXPECT_EQ(rows, (std::set<std::string>{"a", "b"}));

    const auto first = BattleEventFiles::EventName(gm->mListGM.front());
    const auto second = BattleEventFiles::EventName(gm->mListGM.back());
    driver.Click(GuiItemKind::Button, "删除文件", 0);
    EXPECT_FALSE(fs::exists(EventFile(first)));
    // After the click that deletes the first row, the second is not drawn yet. It comes back with
    // the next frame.
    EXPECT_FALSE(driver.Has(GuiItemKind::Label, second));
    engine.RunFrame();
    EXPECT_EQ(driver.FindAll(GuiItemKind::Button, "删除文件").size(), 1u);
    EXPECT_TRUE(driver.Has(GuiItemKind::Label, second));

    driver.Click(GuiItemKind::Button, "战斗");
    EXPECT_EQ(gm->input_log, second);
    EXPECT_EQ(gm->mCurListType, GM::ListType::Set);
    // The calls were not cleared in this test, so a count of one also shows that deleting a file
    // calls no script.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].func, "GMTest");
}

TEST_F(GMEditor, StartLoadsTheEventSavedLastAndADamagedFileLeavesTheCurrentOne) {
    files.Save("a", AllData::NewEvent());
    SettingsStore::Current().SetString("gm_event", "a");
    // Well-formed JSON in which "teams" has the wrong type, so the failure comes from reading the
    // event and not from parsing the text.
    ReplaceFile(EventFile("broken"), "{\"teams\": 3}");
    ShowEditor();
    EXPECT_EQ(gm->input_log, "a");
    EXPECT_EQ(driver.FindAll(GuiItemKind::Button, "Card").size(), 12u);

    gm->Load("broken");
    EXPECT_EQ(gm->input_log, "a");
    EXPECT_EQ(gm->all.teams.size(), 12u);
    ASSERT_FALSE(log.empty());
    // A search from the end limited to position 0 can match only at the start, so this checks the
    // prefix and leaves the reason after it open.
    EXPECT_EQ(log.back().rfind("cannot load the battle event broken: ", 0), 0u) << log.back();

    gm->Load("nothing");
    EXPECT_EQ(gm->input_log, "a");
}

// The folder is emptied, logs included, but the event stays in memory under its name. The toggle
// then saves it, which creates a.events again.
TEST_F(GMEditor, DeletingEveryEventKeepsTheCurrentOneForTheNextSave) {
    files.Save("a", AllData::NewEvent());
    SettingsStore::Current().SetString("gm_event", "a");
    ReplaceFile(dir / "Event" / "a.events.log", "{}");
    ShowEditor();
    gm->DelAllEvents();
    EXPECT_TRUE(fs::is_empty(dir / "Event"));
    EXPECT_TRUE(gm->mListGM.empty());
    engine.RunFrame();
    EXPECT_EQ(driver.FindAll(GuiItemKind::Button, "Card").size(), 12u);
    driver.Click(GuiItemKind::Toggle, "isPve");
    EXPECT_FALSE(files.Load("a").isPve);
}

}  // namespace
}  // namespace velmor
