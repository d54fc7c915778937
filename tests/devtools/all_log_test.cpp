/*
 * Tests the window that shows a battle log, driven through the editor's GUI: a test writes a log
 * beside a saved event, opens a viewer by the event's path and reads back the labels drawn in a
 * frame. The log's path is the event's path with ".log" added. Viewers are kept in a list, newest
 * last, and each is closed on its own. Rounds, paired unit rows, the title and unreadable logs are
 * covered.
 */
#include "devtools/all_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "devtools/gm_fixture.h"
#include "platform/base/replace_file.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using test::GMFixture;

class LogViewer : public GMFixture {
  protected:
    // Each test starts with a saved event "a" but without a log, so a test that wants one writes
    // it.
    LogViewer() { files.Save("a", AllData::NewEvent()); }

    std::string EventPath() const { return EventFile("a").string(); }
    void WriteLog(const std::string& json) { ReplaceFile(dir / "Event" / "a.events.log", json); }
    std::vector<std::string> LabelTexts(const std::string& window) const {
        std::vector<std::string> texts;
        for (const auto& label : ItemsOf(window, GuiItemKind::Label))
            texts.push_back(label.text);
        return texts;
    }
    std::vector<std::string> RoundLabels(const std::string& window) const {
        std::vector<std::string> rounds;
        for (const auto& text : LabelTexts(window))
            if (text.rfind("回合", 0) == 0)
                rounds.push_back(text);
        return rounds;
    }
    // Takes the newest viewer, so at least one must be open.
    std::string Title() const { return gm->logs.back()->title; }
};

TEST_F(LogViewer, RoundsAreShownInOrderInBothTabs) {
    // The log starts with a byte order mark, lists its rounds as 3, 1, 2 and holds keys the viewer
    // does not use. None of this may stop it from being shown, and the rounds must come out by
    // number.
    WriteLog(
        "\xEF\xBB\xBF"
        R"({"title": "ignored", "rounds": [
        {"round": 3, "logs": ["1|third"]},
        {"round": 1, "logs": ["1|first", "2|again"]},
        {"round": 2, "logs": ["1|second"], "unknown": true}]})");
    ShowEditor();
    gm->LookLog(EventPath());
    engine.RunFrame();
    ASSERT_EQ(gm->logs.size(), 1u);
    EXPECT_EQ(RoundLabels(Title()), (std::vector<std::string>{"回合1", "回合2", "回合3"}));
    auto round = driver.Find(GuiItemKind::Label, "回合1");
    EXPECT_EQ(round.color, Color(0.99609375f, 0, 0, 1));
    EXPECT_FLOAT_EQ(round.rect.width, 70);

    driver.Click(GuiItemKind::Button, "详    细");
    // Sorting moves whole rounds only: the two lines of round 1 keep the order they have in the
    // file.
    EXPECT_EQ(LabelTexts(Title()), (std::vector<std::string>{"first", "again", "second", "third"}));
    EXPECT_FLOAT_EQ(driver.Find(GuiItemKind::Label, "first").rect.width, 400);
}

TEST_F(LogViewer, RowsPairTheSidesAndKeepTheRightColumnWhereALeftUnitIsMissing) {
    WriteLog(R"({"rounds": [{"round": 1,
        "left": [{"pos": 0, "id": 11, "hp": 0}, {"pos": 1}, {"pos": 2}],
        "rigth": [{"pos": 0, "id": 21, "hp": 90, "bi": 1, "cha": 2}, {"pos": 1}, {"pos": 2},
                  {"pos": 3}, {"pos": 4, "id": 25}]}]})");
    ShowEditor();
    gm->LookLog(EventPath());
    engine.RunFrame();
    auto labels = LabelTexts(Title());
    const std::vector<std::string> header = {"回合1",    "我方",       "卡牌ID",    "剩余血量",
                                             "释放必杀", "释放查克拉", "敌方",      "卡牌ID",
                                             "剩余血量", "释放必杀",   "释放查克拉"};
    // Eleven headings are followed by five cells for each unit, three units on the left and five
    // on the right: 11 + 8 * 5 = 51. Missing left units add no labels, and fields missing from the
    // log show as 0.
    ASSERT_EQ(labels.size(), header.size() + 8 * 5);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 11), header);
    // Row 1: the left unit 0 (hp 0 shows 0), then the right unit 0.
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 11, labels.begin() + 21),
              (std::vector<std::string>{"0", "11", "0", "0", "0", "0", "21", "90", "1", "2"}));
    // Rows 4 and 5 hold a right unit only, in the same column as the others.
    auto items = ItemsOf(Title(), GuiItemKind::Label);
    // Past the eleven headings and the five cells of left unit 0, index 16 is the first cell of
    // right unit 0. The fifth cell from the end is the first one of right unit 4.
    const auto& rightOfRow1 = items[11 + 5];
    const auto& rightOfRow5 = items[items.size() - 5];
    EXPECT_EQ(rightOfRow5.text, "4");
    EXPECT_FLOAT_EQ(rightOfRow5.rect.x, rightOfRow1.rect.x);
    EXPECT_GT(rightOfRow5.rect.y, rightOfRow1.rect.y);
}

TEST(LogViewerText, DetailLinesShowTheirSecondField) {
    EXPECT_EQ(AllLog::DetailText("12|slot 3 uses its special skill"),
              "slot 3 uses its special skill");
    // The text stops at the next separator, so a third field is not shown. A line without a
    // separator is shown whole.
    EXPECT_EQ(AllLog::DetailText("7|a|b"), "a");
    EXPECT_EQ(AllLog::DetailText("7|"), "");
    EXPECT_EQ(AllLog::DetailText("no separator"), "no separator");
}

TEST_F(LogViewer, TitleNamesTheEventAndItsLastWriteTime) {
    // The title gives local time, so the zone is fixed to make the expected text hold on every
    // machine; tzset makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    const auto written = sys_days{year{2024} / 3 / 14} + hours{17} + minutes{6} + seconds{7};
    // The time is set on the event file, and the log is written afterwards. A title built from the
    // log's time would therefore show the present. The conversion is needed because the file clock
    // may count from another epoch than the system clock.
    fs::last_write_time(EventFile("a"), file_clock::from_sys(written));
    WriteLog(R"({"rounds": []})");
    ShowEditor();
    gm->LookLog(EventPath());
    EXPECT_EQ(Title(), "日志-a-2024-03-14 17:06:07");
    // The environment belongs to the whole process, so the zone is removed again before other
    // tests run.
    unsetenv("TZ");
    tzset();
}

TEST_F(LogViewer, CloseButtonClosesOnlyItsViewer) {
    WriteLog(R"({"rounds": [{"round": 1}]})");
    ShowEditor();
    gm->LookLog(EventPath());
    gm->LookLog(EventPath());
    engine.RunFrame();
    ASSERT_EQ(gm->logs.size(), 2u);
    // The object is owned through a pointer in the list, so its address still identifies it after
    // the other entry is erased.
    const AllLog* first = gm->logs[0].get();
    EXPECT_NE(first->windowId, gm->logs[1]->windowId);
    // The second viewer lies over the first; its close button is drawn last.
    driver.Click(GuiItemKind::Button, "X", 1);
    ASSERT_EQ(gm->logs.size(), 1u);
    EXPECT_EQ(gm->logs[0].get(), first);
    // Null matches no viewer and must leave the list as it is.
    gm->CloseLog(nullptr);
    EXPECT_EQ(gm->logs.size(), 1u);
}

TEST_F(LogViewer, NoViewerOpensWithoutAReadableLog) {
    ShowEditor();
    // The first attempt finds no log and the second finds one cut short. Neither adds a viewer,
    // and each leaves one line in the log.
    gm->LookLog(EventPath());
    WriteLog("{\"rounds\": [");
    gm->LookLog(EventPath());
    EXPECT_TRUE(gm->logs.empty());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "there is no battle log " + EventPath() + ".log to show");
    EXPECT_EQ(log[1].rfind("the battle log cannot be shown: ", 0), 0u) << log[1];
}

}  // namespace
}  // namespace velmor
