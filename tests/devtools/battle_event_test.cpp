/*
 * Tests battle events as records in memory, as JSON text and as files in an event folder. Saving
 * an event and loading it again must keep its values and window places, and a partial file falls
 * back to defaults. The field views used by the editor turn typed text into values, and the file
 * class guards which names reach the disk. The fixture sets up the engine's screen size and data
 * path, on which later expectations rest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devtools/all_data.h"
#include "devtools/battle_event_files.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

class BattleEvents : public ::testing::Test {
  protected:
    // The engine is filled in before a test body makes any record or a BattleEventFiles without a
    // folder.
    BattleEvents() {
        engine.screen() = {1000, 601};
        engine.app().persistentDataPath = dir.path().string();
    }

    // Members are built in this order and destroyed in reverse: files needs dir for its path, and
    // the directory outlives the engine.
    test::TempDir dir;
    Engine engine;
    BattleEventFiles files{dir / "Event"};
};

template <class Record>
void ExpectAllFieldsZero(Record& record) {
    for (const auto& field : EditableFields(record)) {
        // pos is the exception because it holds the entry's index in its list, which the caller
        // checks.
        if (std::string(field.name()) != "pos") {
            EXPECT_EQ(field.text(), "0") << field.name();
        }
    }
}

template <class Record>
void ExpectEntries(Config<Record>& record, int count) {
    // A wrong size ends this helper at once, so the loop below cannot index past the list.
    ASSERT_EQ(record.list.size(), static_cast<size_t>(count));
    // 230 is (1000 - 540) / 2, and 120 is (601 - 360) / 2 with the fraction dropped; the odd
    // screen height makes the rounding visible.
    EXPECT_EQ(record.WindowRect(), (Rect{230, 120, 540, 360}));
    for (int pos = 0; pos < count; ++pos) {
        auto& entry = record.list[pos];
        EXPECT_EQ(entry.pos, pos);
        ExpectAllFieldsZero(entry);
        EXPECT_TRUE(entry.list.empty());
        EXPECT_EQ(entry.title, "");
        EXPECT_EQ(entry.WindowRect(), (Rect{400, 180, 200, 250}));
    }
}

TEST_F(BattleEvents, NewEventSavedAndReadBack) {
    files.Save("a", AllData::NewEvent());
    const std::string text = ReadWholeFile(dir / "Event" / "a.events");
    // The record is written as a single line, with the teams and each card's id first.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.rfind("{\"teams\":[{\"card\":{\"id\":0,", 0), 0u) << text.substr(0, 40);

    AllData event = files.Load("a");
    EXPECT_TRUE(event.isPve);
    EXPECT_TRUE(event.isPlay);
    EXPECT_EQ(event.Map, 0);
    ASSERT_EQ(event.teams.size(), 12u);
    for (auto& slot : event.teams) {
        ExpectAllFieldsZero(slot.card);
        ExpectAllFieldsZero(slot.skill);
        EXPECT_TRUE(slot.card.list.empty());
        EXPECT_EQ(slot.card.WindowRect(), (Rect{400, 180, 200, 250}));
        EXPECT_EQ(slot.skill.WindowRect(), (Rect{400, 180, 200, 250}));
        ExpectEntries(slot.equip, 10);
        ExpectEntries(slot.blood, 8);
        ExpectEntries(slot.sign, 10);
        for (const auto* title : {&slot.card.title, &slot.skill.title, &slot.equip.title,
                                  &slot.blood.title, &slot.sign.title})
            EXPECT_EQ(*title, "");
    }
}

TEST_F(BattleEvents, RecordObjectsCarryTheirOwnAndTheWindowKeys) {
    // ordered_json keeps the keys in the order of the text. The plain json type would sort them,
    // and the order checked below would be lost.
    auto json = nlohmann::ordered_json::parse(WriteRecord(AllData::NewEvent()));
    std::vector<std::string> slotKeys, equipKeys;
    for (const auto& [key, value] : json["teams"][0].items())
        slotKeys.push_back(key);
    for (const auto& [key, value] : json["teams"][0]["equip"]["list"][3].items())
        equipKeys.push_back(key);
    EXPECT_EQ(slotKeys, (std::vector<std::string>{"card", "skill", "equip", "blood", "sign"}));
    EXPECT_EQ(equipKeys,
              (std::vector<std::string>{"pos", "id", "level", "awake", "up", "list", "title",
                                        "rect_x", "rect_y", "rect_w", "rect_h"}));
    // The 23 are the card's own fields. The 6 are the ones found at the end of the equip keys:
    // list, title and the four rect numbers.
    EXPECT_EQ(json["teams"][0]["card"].size(), 23u + 6u);
    EXPECT_EQ(json["teams"][0]["skill"].size(), 6u + 6u);
    EXPECT_EQ(json["teams"][0]["equip"]["list"][3]["pos"], 3);
}

TEST_F(BattleEvents, MissingKeysKeepTheirDefaultsAndUnknownKeysAreSkipped) {
    // No Save comes first here, so the test makes the folder itself.
    files.CreateFolder();
    ReplaceFile(dir / "Event" / "t.events",
                R"({"teams":[{"card":{"id":7,"shiny":true},"extra":1},{}]})");
    AllData event = files.Load("t");
    EXPECT_TRUE(event.isPve);
    EXPECT_TRUE(event.isPlay);
    EXPECT_EQ(event.Map, 0);
    // The file's two teams stay two, and the empty one gets empty lists: loading does not fill an
    // event up to the 12 teams and entries that NewEvent makes.
    ASSERT_EQ(event.teams.size(), 2u);
    EXPECT_EQ(event.teams[0].card.id, 7);
    EXPECT_EQ(event.teams[0].card.WindowRect(), (Rect{400, 180, 200, 250}));
    EXPECT_TRUE(event.teams[1].equip.list.empty());
}

TEST_F(BattleEvents, AnOpenWindowOpensAgainAtItsSavedPlace) {
    AllData event = AllData::NewEvent();
    event.teams[8].equip.title = "Right-2-Equip";
    // Places are kept as whole numbers, cut towards zero: 12.9 becomes 12 and -30.7 becomes -30,
    // where rounding down would give -31.
    event.teams[8].equip.StoreWindowRect({12.9f, -30.7f, 300.5f, 400});
    files.Save("w", event);

    AllData loaded = files.Load("w");
    auto& equip = loaded.teams[8].equip;
    EXPECT_TRUE(equip.IsOpen());
    EXPECT_EQ(equip.title, "Right-2-Equip");
    EXPECT_EQ(equip.WindowRect(), (Rect{12, -30, 300, 400}));
    // The neighbouring team was given no title or place, so its window must stay closed.
    EXPECT_FALSE(loaded.teams[7].equip.IsOpen());
}

TEST_F(BattleEvents, TypedTextBecomesTheFieldValue) {
    Card card;
    // The fields write through to card, as the checks on card.hp below show, so the card must
    // outlive them.
    auto fields = EditableFields(card);
    ASSERT_EQ(fields.size(), 23u);
    EXPECT_STREQ(fields[0].label(), "卡牌ID");
    EXPECT_STREQ(fields[13].name(), "nnAtk");
    EXPECT_STREQ(fields[13].label(), "忍术转忍攻");
    EXPECT_STREQ(fields[22].label(), "怒气成长");

    // The whole text must be a decimal number that fits an int; anything else gives 0. 2147483648
    // is one past the largest int, and a leading space or a hex prefix is refused too.
    const std::pair<const char*, int> typed[] = {
        {"-3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
        {"12x", 0},
        {"", 0},
        {"2147483648", 0},
        {" 5", 0},
        {"0x10", 0},
    };
    for (const auto& [text, value] : typed) {
        fields[9].SetText(text);
        // The same field is used throughout, so "12x" arrives while hp still holds INT_MIN.
        // Finding 0 shows that bad text resets the value and does not leave the old one.
        EXPECT_EQ(card.hp, value) << text;
        EXPECT_EQ(fields[9].text(), std::to_string(value)) << text;
    }

    Blood blood;
    std::vector<std::string> labels;
    for (const auto& field : EditableFields(blood))
        labels.push_back(field.label());
    EXPECT_EQ(labels, (std::vector<std::string>{"血级位置", "血继ID", "血继等级", "血继觉醒"}));
}

// A minimal record with one string field. Its null label makes the field use its name as the
// label.
struct Note {
    std::string text = "n";
    static constexpr auto kTaggedFields = std::make_tuple(Tagged("text", nullptr, &Note::text));
};

TEST(EditableField, StringFieldsTakeTheTextAndFallBackToTheirName) {
    Note note;
    auto fields = EditableFields(note);
    EXPECT_STREQ(fields[0].label(), "text");
    // Unlike a number, a string takes any text as typed, spaces included.
    fields[0].SetText(" 12x ");
    EXPECT_EQ(note.text, " 12x ");
}

TEST_F(BattleEvents, NamesThatLeaveTheFolderAreRefused) {
    // The last name needs its explicit length, since the literal would otherwise end at the zero
    // byte and become plain "a".
    const std::string names[] = {"", ".", "..", "../a", "/tmp/a", "a/b", std::string("a\0b", 3)};
    for (const auto& name : names) {
        // A refused name counts as not existing, so Exists answers false where Save and Load
        // throw.
        EXPECT_FALSE(files.Exists(name)) << name;
        EXPECT_THROW(files.Save(name, AllData()), EventNameError) << name;
        EXPECT_THROW(files.Load(name), EventNameError) << name;
    }
    // This is where saving "../a" would have landed.
    EXPECT_FALSE(fs::exists(dir / "a.events"));
    EXPECT_EQ(files.EventFile("战斗 1"), dir / "Event" / "战斗 1.events");
    EXPECT_EQ(BattleEventFiles().folder(), dir / "Event");
}

TEST_F(BattleEvents, ListsOnlyEventFilesAndDeletesEveryFile) {
    // The folder has not been made yet; listing it gives nothing and raises no error.
    EXPECT_TRUE(files.List().empty());
    files.Save("a", AllData());
    files.Save("b", AllData());
    ReplaceFile(BattleEventFiles::LogFile(files.EventFile("a")), "{}");
    ReplaceFile(dir / "Event" / "notes.txt", "x");
    // A directory with the event ending is not a file, so it must be left out of the list and
    // survive DeleteAll.
    fs::create_directories(dir / "Event" / "sub.events");

    auto listed = files.List();
    // Directory iteration has no fixed order, so the paths are sorted before they are compared.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed,
              (std::vector<fs::path>{dir / "Event" / "a.events", dir / "Event" / "b.events"}));
    EXPECT_EQ(BattleEventFiles::EventName(listed[0]), "a");
    EXPECT_EQ(BattleEventFiles::LogFile(listed[0]), dir / "Event" / "a.events.log");
    EXPECT_TRUE(files.Exists("b"));
    EXPECT_FALSE(files.Exists("c"));

    // DeleteAll goes further than List: the log and notes.txt go as well, though neither is
    // listed.
    files.DeleteAll();
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir / "Event"))
        left.push_back(entry.path());
    EXPECT_EQ(left, (std::vector<fs::path>{dir / "Event" / "sub.events"}));
}

TEST_F(BattleEvents, AFileThatIsNoEventFailsNamingIt) {
    files.CreateFolder();
    // In turn: text cut short, an array as the root, an object where the list of teams belongs, a
    // number given as a string, and 4294967296, which is 2^32 and does not fit an int.
    const std::string texts[] = {"{\"teams\":[", "[1,2]", R"({"teams":{"card":1}})",
                                 R"({"teams":[{"card":{"id":"7"}}]})",
                                 R"({"teams":[{"card":{"hp":4294967296}}]})"};
    for (const auto& text : texts) {
        ReplaceFile(files.EventFile("bad"), text);
        try {
            files.Load("bad");
            ADD_FAILURE() << "loaded " << text;
        } catch (const JsonRecordError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.events"), std::string::npos) << e.what();
        }
    }
    // A file that is not there is a FileError, distinct from one whose content is wrong.
    EXPECT_THROW(files.Load("missing"), FileError);
}

}  // namespace
}  // namespace velmor
