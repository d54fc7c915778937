/*
 * Drives the real shell through its boot and checks what a player or a later start would find:
 * pages shown, stored settings, files in the data folder, log lines and requests made. A test
 * first writes a package, and where needed stored content and settings, then sets the server's
 * answers and calls Boot(), because the boot reads them as it goes. RunUntil and its relatives
 * advance frames until a condition holds. The main script runs inside the game and reports back
 * through settings whose keys start with "seen.", which the test then reads. Tests that start the
 * shell again reset `shell` first, so that the old one has let go of the data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "e2e/boot_fixture.h"
#include "platform/base/durability_calls.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/application.h"
#include "platform/engine/scene.h"
#include "platform/settings/settings_store.h"
#include "script/lua_instance.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Searches the whole page history, so a page that was shown briefly and has since been replaced
// still counts. The second member of each pair is the time the page was shown, which this search
// ignores.
bool SawPage(const std::vector<std::pair<int, double>>& pages, int page) {
    for (const auto& [shown, time] : pages)
        if (shown == page)
            return true;
    return false;
}

// Plays the part of an earlier run by storing settings before Boot(). Call it with no shell
// running: the store is reached through static Open and Close, so test and shell share it. The
// folder is created first because a fresh test may have no data folder yet.
void StoreSettings(const fs::path& data, const std::map<std::string, int64_t>& values) {
    fs::create_directories(data);
    auto& store = SettingsStore::Open(data / SettingsStore::kFileName);
    for (const auto& [key, value] : values)
        store.SetInt(key, value);
    // Closed again so that the store is not left open from here when Boot() starts the shell on
    // the same folder.
    SettingsStore::Close();
}

TEST_F(BootTest, FirstStartCopiesExtractsRunsTheHotfixAndHandsOver) {
    WritePackage("1.0.0");
    // The code sets a Lua global that the main script later reports as "seen.hotfixMark". The
    // value can arrive there only if the fix ran in the same Lua state and before the script.
    AnswerHotfix({200, HotfixBody(Encipher("HOTFIX_MARK = 'ran'"), "lua hot-fix text")});
    Boot();
    // The opening picture has to be checked after this first frame and before the boot runs on,
    // since the controller is gone once the game has taken over.
    Frame();
    // Nothing stored yet: alternate-content mode unknown, its loading picture, covering the screen.
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->hexieController->selectedIndex(), 2);
    ASSERT_NE(Controller()->LoadingSprite, nullptr);
    EXPECT_EQ(Controller()->LoadingSprite->sprite->texture()->name(), "PreloadAssets/loading_img1");
    Vector3 scale = Controller()->transform().localScale;
    // Both checks ask for the same scale: 2016.4 / 284 and 1136 / 160 are each 7.1. The factor
    // 0.999 leaves room for float rounding.
    EXPECT_GE(scale.x * 284, 2016.4f * 0.999f);
    EXPECT_GE(scale.y * 160, 1136.0f * 0.999f);
    ASSERT_TRUE(RunUntilGameStarted());

    EXPECT_TRUE(SawPage(pages(), PatchScene::UMCOMPRES));
    EXPECT_TRUE(SawPage(pages(), PatchScene::CHECK_VERSION));
    // The packaged files are read with response code 0, which counts as success.
    EXPECT_TRUE(Logged("originalVersionStr 1.0.0"));
    EXPECT_TRUE(Logged("cache version not found,that was first time open game."));
    EXPECT_TRUE(Logged("This is the latest version."));
    EXPECT_TRUE(fs::exists(data / "LuaPath" / "Main.lua.txt"));
    EXPECT_TRUE(fs::exists(data / "version"));
    EXPECT_TRUE(fs::exists(data / "manifest"));
    // Waited for instead of checked once, because the archive may still be there at the moment the
    // game counts as started.
    EXPECT_TRUE(RunUntil([&] { return !fs::exists(data / "LuaPath.zip"); }));
    // The copy-done mark has the package version in its key, so the mark of one version says
    // nothing about another.
    EXPECT_EQ(Setting("10000_1.0.0"), 1);

    // The hot-fix code ran in the game's state before the main script, which got LuaHotfix.
    EXPECT_EQ(TextSetting("seen.hotfixMark"), "ran");
    EXPECT_EQ(TextSetting("seen.luaHotfix"), "lua hot-fix text");
    EXPECT_EQ(TextSetting("seen.serverListUrl"), "http://servers/list");
    ASSERT_NE(PatchScene::main, nullptr);
    EXPECT_EQ(PatchScene::main->serverGroup, "g1");

    // The final phase showed page 11; the patch screen and the controller are gone.
    EXPECT_EQ(pages().back().first, PatchScene::LOAD_RESOURCE);
    // Gives the final phase's removals two frames to take effect before the scene is searched.
    RunFrames(2);
    EXPECT_EQ(Controller(), nullptr);
    EXPECT_EQ(shell->engine().scene().Find("UIPanel"), nullptr);
    EXPECT_FALSE(PatchScene::main->destroyed());
}

// The next start trusts the copy-done mark, so every copied and extracted file, and every
// folder that got a new entry, is flushed before it is set; the archive, removed once
// extracted, is not.
TEST_F(BootTest, TheFirstRunFlushesItsFilesBeforeMarkingTheCopyDone) {
    // The nested entry makes two new folders, so folder flushes are expected at every level: the
    // data folder gains LuaPath, LuaPath gains a, a gains b, and b gains the file.
    WritePackage("1.0.0", {{"Main.lua.txt", ReportingMain()}, {"a/b/Deep.lua.txt", "deep"}});
    // Guards `events`, since flushes may be made on a thread other than the one running the test.
    std::mutex mutex;
    std::vector<std::string> events;
    auto record = [&](const std::string& event) {
        std::lock_guard lock(mutex);
        events.push_back(event);
    };
    // Names paths relative to the data folder, so that expectations can be written as plain text:
    // data/LuaPath/a becomes "LuaPath/a" and the data folder itself becomes ".".
    auto below = [&](const fs::path& path) {
        return path.lexically_normal().lexically_relative(data).string();
    };
    DurabilityCalls system = SystemDurabilityCalls();
    DurabilityCalls recording = system;
    // Notes the call, then makes the real one and passes its result on, so the boot behaves as
    // usual while being watched. `system` is captured by value and holds the original calls; going
    // through the installed ones would recurse.
    recording.syncData = [&, system](int fd, const fs::path& target) {
        record(below(target));
        return system.syncData(fd, target);
    };
    recording.syncFolder = [&, system](int fd, const fs::path& folder) {
        record("folder " + below(folder));
        return system.syncFolder(fd, folder);
    };
    // A destructor does the clean-up because a failed ASSERT returns from the test early. It is
    // declared after `mutex` and `events` and so runs before they are destroyed, which matters
    // because the installed calls refer to both. The shell goes first, then the previous calls
    // come back.
    struct Restore {
        std::function<void()> done;
        ~Restore() { done(); }
    } restore{[&, previous = SetDurabilityCalls(recording)] {
        shell.reset();  // nothing writes once the shell is gone
        SetDurabilityCalls(previous);
    }};
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Setting("10000_1.0.0") == 1; }));
    record("mark");

    std::lock_guard lock(mutex);
    // Keeps what was recorded before "mark" as a set: repeated flushes of one path collapse, and
    // the order among the flushes is not checked.
    std::set<std::string> before(events.begin(), std::find(events.begin(), events.end(), "mark"));
    for (const char* flushed :
         {"version", "manifest", "LuaPath/Main.lua.txt", "LuaPath/a/b/Deep.lua.txt", "folder .",
          "folder LuaPath", "folder LuaPath/a", "folder LuaPath/a/b"})
        EXPECT_TRUE(before.count(flushed)) << flushed;
    EXPECT_FALSE(before.count("LuaPath.zip"));
}

TEST_F(BootTest, NewerPackageShowsPageNineForHalfASecondThenCopies) {
    WritePackage("1.0.5");
    WriteStoredContent("1.0.3", {{"Main.lua.txt", ReportingMain()}, {"Old.lua.txt", "old"}});
    // The mark for 1.0.5 is already set, yet a copy is expected: the package is newer than the
    // stored 1.0.3, and that outweighs the mark.
    StoreSettings(data, {{"10000_1.0.5", 1}});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());

    ASSERT_GE(pages().size(), 3u);
    auto clear = std::find_if(pages().begin(), pages().end(),
                              [](auto& p) { return p.first == PatchScene::CLEAR_OLD_RESOURCE; });
    ASSERT_NE(clear, pages().end());
    auto next = std::next(clear);
    EXPECT_EQ(next->first, PatchScene::UMCOMPRES);
    // The lower bound gives way by a millionth for rounding. The upper one allows for the page
    // changing on a frame boundary: a page shown at 1.0 s must be followed between 1.5 s and just
    // under 1.6 s.
    EXPECT_GE(next->second - clear->second, 0.5 - 1e-6);
    EXPECT_LT(next->second - clear->second, 0.6);
    EXPECT_FALSE(fs::exists(data / "LuaPath" / "Old.lua.txt"));
    EXPECT_EQ(TextSetting("seen.version"), "1.0.5");
}

TEST_F(BootTest, CopyDoneMarkSkipsTheCopy) {
    WritePackage("1.0.3");
    // The stored content is newer than the package, as after an earlier update. With the mark set
    // it has to survive, and Kept.lua.txt, which the package lacks, shows whether it did.
    WriteStoredContent("1.0.8", {{"Main.lua.txt", ReportingMain()}, {"Kept.lua.txt", "kept"}});
    StoreSettings(data, {{"10000_1.0.3", 1}});
    AnswerVersion({200, R"({"VersionId":"1.0.3"})"});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_FALSE(SawPage(pages(), PatchScene::UMCOMPRES));
    EXPECT_TRUE(fs::exists(data / "LuaPath" / "Kept.lua.txt"));
    EXPECT_EQ(TextSetting("seen.version"), "1.0.8");

    // Without the mark the packaged content replaces the stored one.
    shell.reset();
    // A mark of 0 counts as not set. The packaged 1.0.3 then replaces the stored 1.0.8, although
    // it is the lower version.
    StoreSettings(data, {{"10000_1.0.3", 0}});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_TRUE(SawPage(pages(), PatchScene::UMCOMPRES));
    EXPECT_FALSE(fs::exists(data / "LuaPath" / "Kept.lua.txt"));
    EXPECT_EQ(TextSetting("seen.version"), "1.0.3");
}

TEST_F(BootTest, FullPackagePromptOpensTheAddressAtEveryClick) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    WritePackage("1.0.0");
    // The installed 1.0.0 is below MinHotFixVersion 2.0.0, so the boot asks for a full package
    // instead of offering a download.
    AnswerVersion({200, R"({"VersionId":"2.0.0","MinHotFixVersion":"2.0.0",)"
                        R"("FullPackageUrl":"http://store/full"})"});
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::NEW_PAKCAGE));
    Confirm();
    Confirm();
    // Compared with no frame in between, so the address must be opened within Confirm() itself,
    // and the first click must not use the prompt up.
    EXPECT_EQ(opened, (std::vector<std::string>{"http://store/full", "http://store/full"}));
    RunFrames(30);
    EXPECT_EQ(Page(), PatchScene::NEW_PAKCAGE);
    // The opener refers to the local `opened`, so it is taken out before that vector goes out of
    // scope.
    Application::SetUrlOpener(nullptr);
}

TEST_F(BootTest, WithoutAFullPackageTheBootWaitsOnPageTwo) {
    WritePackage("1.0.0");
    // The versions are those that lead to the full-package prompt, but HasFullPackageUpdate is
    // false, so there is no page to offer and the boot stays where it is.
    AnswerVersion({200, R"({"VersionId":"2.0.0","MinHotFixVersion":"2.0.0",)"
                        R"("HasFullPackageUpdate":false})"});
    Boot();
    ASSERT_TRUE(
        RunUntil([&] { return Logged("plate form has own update package, so just waite."); }));
    // Sixty more frames show that the boot really waits and does not move on shortly after the log
    // line.
    RunFrames(60);
    EXPECT_EQ(Page(), PatchScene::CHECK_VERSION);
    EXPECT_EQ(Setting("showLoad"), -1);
}

TEST_F(BootTest, FailedQueriesShowPageSixAndConfirmRetries) {
    WritePackage("1.0.0");
    AnswerHotfix({500, "down"});
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::CHECK_VERSION_ERROR));
    EXPECT_TRUE(Logged("check hot fix error HTTP/1.1 500 Internal Server Error"));

    AnswerHotfix({200, HotfixBody("", "after retry")});
    // A 304 carries no version to work with, so it has to count as a failure although it is not an
    // error status.
    AnswerVersion({304, ""});
    Confirm();
    EXPECT_EQ(Page(), PatchScene::CHECK_VERSION);
    ASSERT_TRUE(RunUntil([&] { return Logged("load remote version error : response code 304"); }));
    EXPECT_EQ(Page(), PatchScene::CHECK_VERSION_ERROR);
    EXPECT_EQ(RequestsTo("/hotfix"), 2u);

    AnswerVersion({200, R"({"VersionId":"1.0.0"})"});
    Confirm();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_EQ(TextSetting("seen.luaHotfix"), "after retry");
    EXPECT_EQ(RequestsTo("/hotfix"), 2u);
    // The version address is asked for the 304 and the 200 alone, so the failed hot-fix query
    // stopped the boot before it got there. The hot-fix address is asked for the 500 and the 200:
    // once accepted, its answer is kept while the version query is retried.
    EXPECT_EQ(RequestsTo("/version"), 2u);
}

// A 200 answer that is not what it should be (a captive portal's page, code that does not
// decipher or fails) shows the error page naming what failed, logs why with the start of
// the answer, and confirm asks again.
TEST_F(BootTest, AnAnswerThatCannotBeUsedShowsTheErrorPageAndConfirmAsksAgain) {
    // At 6 + 5000 + 7 = 5013 bytes the page is well above one KiB, so the log has to cut it.
    const std::string portal = "<html>" + std::string(5000, 'p') + "</html>";
    // One answer is wrong in each case and the other is good, so the failure can be put down to
    // one query. `caption` is the part of the message that differs, and `why` is a piece of text
    // the log line must contain.
    struct Case {
        const char* name;
        bool hotfix;  // which answer is wrong: the hot-fix one or the version one
        std::string body;
        std::string caption;
        std::string why;
    } cases[] = {
        {"hot-fix page", true, portal, "The update server sent an answer that could not be read.",
         "is not valid JSON"},
        {"hot-fix code that does not decipher", true, HotfixBody("*", ""),
         "The update's fix could not be applied.", "its code failed: "},
        {"hot-fix code that fails", true, HotfixBody(Encipher("error('boom')"), ""),
         "The update's fix could not be applied.", "boom"},
        {"version page", false, portal, "The update server sent an answer that could not be read.",
         "is not valid JSON"},
        {"version of the wrong shape", false, R"({"VersionId":7})",
         "The update server sent an answer that could not be read.", "VersionId"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell.reset();
        fs::remove_all(data);
        WritePackage("1.0.0");
        // The server keeps counting across the cases, so the checks at the end compare with the
        // counts taken here.
        size_t hotfixAsked = RequestsTo("/hotfix"), versionAsked = RequestsTo("/version");
        AnswerHotfix({200, c.hotfix ? c.body : HotfixBody("", "fixed")});
        AnswerVersion({200, c.hotfix ? R"({"VersionId":"1.0.0"})" : c.body});
        Boot();
        ASSERT_TRUE(RunUntilPage(PatchScene::BOOT_ERROR));
        EXPECT_EQ(Controller()->tipController->selectedCaption(),
                  c.caption + " Confirm to try again.");
        std::string url = server.Url(c.hotfix ? "/hotfix" : "/version");
        std::string kind = c.hotfix ? "hot-fix" : "version";
        std::string logged = LineStartingWith("the " + kind + " answer from " + url);
        EXPECT_NE(logged.find(c.why), std::string::npos) << logged;
        // The log gives the full size even when the text is cut: 5013 bytes for the portal page.
        // For a body under 100 bytes substr yields all of it, as in "; it was 15 bytes:
        // {"VersionId":7}".
        EXPECT_NE(logged.find("; it was " + std::to_string(c.body.size()) +
                              " bytes: " + c.body.substr(0, 100)),
                  std::string::npos)
            << logged;
        // The answer goes to the log cut to its first KiB.
        EXPECT_LT(logged.size(), 1400u);

        AnswerHotfix({200, HotfixBody("", "fixed")});
        AnswerVersion({200, R"({"VersionId":"1.0.0"})"});
        Confirm();
        EXPECT_EQ(Page(), PatchScene::CHECK_VERSION);
        ASSERT_TRUE(RunUntilGameStarted());
        EXPECT_EQ(TextSetting("seen.luaHotfix"), "fixed");
        // The query that failed is asked twice. The other is asked once: a bad hot-fix stops the
        // boot before the version query, and a good one is not fetched again.
        EXPECT_EQ(RequestsTo("/hotfix") - hotfixAsked, c.hotfix ? 2u : 1u);
        EXPECT_EQ(RequestsTo("/version") - versionAsked, c.hotfix ? 1u : 2u);
    }
}

TEST_F(BootTest, AVersionAnswerAboveItsLimitIsAFailedRequest) {
    WritePackage("1.0.0");
    // The notice alone is 1 << 20 = 1048576 bytes, so the JSON around it takes the body over the
    // limit. The JSON is well formed, which leaves the size as the reason for the failure.
    AnswerVersion(
        {200, R"({"VersionId":"1.0.0","NoticeUrl":")" + std::string(1 << 20, 'n') + R"("})"});
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::CHECK_VERSION_ERROR));
    EXPECT_TRUE(Logged("load remote version error : Body larger than 1048576 bytes"));
}

TEST_F(BootTest, AlternateContentModeIsStoredAndCleared) {
    WritePackage("1.0.0");
    AnswerVersion({200, R"({"VersionId":"1.0.0","HexieVersion":"1.0.0"})"});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_EQ(Setting("isHexie"), 1);
    EXPECT_EQ(TextSetting("seen.isHexie"), "true");
    EXPECT_TRUE(Logged("this is hexie version !!"));

    shell.reset();
    // The data folder is kept, so this start begins with the stored 1. An answer that no longer
    // names the current version has to overwrite it with 0, not just leave it alone.
    AnswerVersion({200, R"({"VersionId":"1.0.0","HexieVersion":"0.9.0"})"});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_EQ(Setting("isHexie"), 0);
    EXPECT_EQ(TextSetting("seen.isHexie"), "false");
}

TEST_F(BootTest, DamagedArchiveReachesTheErrorPageAndRecoversOnceFixed) {
    WritePackage("1.0.0");
    std::ofstream(package / "LuaPath.zip", std::ios::binary | std::ios::trunc) << "not an archive";
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::BOOT_ERROR));
    // No mark may be left by a failed attempt, or the next start would skip the copy and run
    // without its scripts.
    EXPECT_EQ(Setting("10000_1.0.0"), -1);

    // An entry that would land outside the script folder is refused the same way.
    WriteArchive({{"Main.lua.txt", ReportingMain()}, {"../escaped.lua.txt", "x"}});
    Confirm();
    // The retry goes back to the copying page, because the replaced archive has to be fetched from
    // the package again.
    EXPECT_EQ(Page(), PatchScene::UMCOMPRES);
    ASSERT_TRUE(RunUntilPage(PatchScene::BOOT_ERROR));
    // Counted from LuaPath, "../" leads to the data folder, so this is where the entry would have
    // landed.
    EXPECT_FALSE(fs::exists(data / "escaped.lua.txt"));

    WriteArchive({{"Main.lua.txt", ReportingMain()}});
    Confirm();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_EQ(Setting("10000_1.0.0"), 1);
    // One run in all: neither of the failed attempts got as far as the main script.
    EXPECT_EQ(Setting("seen.mainRuns"), 1);
}

TEST_F(BootTest, FailedCopyReachesTheErrorPage) {
    WritePackage("1.0.0");
    fs::remove(package / "manifest");
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::BOOT_ERROR));
    RunFrames(30);
    EXPECT_EQ(Page(), PatchScene::BOOT_ERROR);
    EXPECT_TRUE(Logged("copy failed " + (package / "manifest").string() + ": cannot read " +
                       (package / "manifest").string() +
                       ": opening failed (No such file or directory)"));
    // A failed copy must leave neither a target, which could pass for a finished file, nor a
    // half-written temporary beside it.
    EXPECT_FALSE(fs::exists(data / "manifest"));
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_FALSE(IsReplacementTemporary(entry.path().filename().string())) << entry.path();

    std::ofstream(package / "manifest") << R"({"assetsList":[]})";
    Confirm();
    ASSERT_TRUE(RunUntilGameStarted());
}

TEST_F(BootTest, ClearingLooksAtEntryNamesNotAtTheStorageRoot) {
    // The folder's own name contains the names that clearing looks for. Matching against whole
    // paths would hit everything below it, including the files that must stay.
    data = dir / "version-manifest-LuaPath-data";
    // The test's helpers use `data` and the shell uses its options, so both have to name the new
    // folder.
    options.data = data;
    WritePackage("1.0.0");
    fs::create_directories(data / "AssetBundles");
    std::ofstream(data / "AssetBundles" / "old.bundle") << "old";
    std::ofstream(data / "donwload_cache.txt") << ",0,1";
    std::ofstream(data / "resume.json") << "{}";
    StoreSettings(data, {{"kept", 7}});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_FALSE(fs::exists(data / "AssetBundles" / "old.bundle"));
    EXPECT_TRUE(fs::exists(data / "donwload_cache.txt"));
    EXPECT_TRUE(fs::exists(data / "resume.json"));
    EXPECT_EQ(Setting("kept"), 7);
}

// The script asks for the restart from update(), once "showLoad" has reached 3 and the first boot
// is therefore over. `restarted` keeps it to one call, and the test on `runs` keeps the second
// game from restarting in turn.
TEST_F(BootTest, BackToVersionCheckRunsTheWholeBootAgainWithANewState) {
    WritePackage("1.0.0", {{"Main.lua.txt", ReportingMain() + R"(
local runs = SettingsStore.GetInt("seen.mainRuns", 0)
local restarted = false
function update()
    if runs == 1 and not restarted and SettingsStore.GetInt("showLoad", 0) == 3 then
        restarted = true
        self:BackToVersionCheck()
    end
end
)"}});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    // Kept across the restart so that the old object can still be asked whether it was destroyed,
    // and compared with its successor.
    auto first = PatchScene::main;
    auto firstState = LuaInstance::luaEnv;
    ASSERT_NE(first, nullptr);

    ASSERT_TRUE(RunUntil([&] { return Controller() != nullptr; }));
    auto secondState = Controller()->luaEnv;
    EXPECT_NE(secondState, firstState);
    RunFrames(1);
    EXPECT_TRUE(first->destroyed());
    // Destroying the old main object does not clear the pointer; it changes when the new boot
    // reaches its own main script.
    EXPECT_EQ(PatchScene::main, first);

    ASSERT_TRUE(RunUntil([&] { return PatchScene::main != first; }));
    // The state made for the new controller becomes the game's state at the hand-over, not before.
    EXPECT_EQ(LuaInstance::luaEnv, secondState);
    ASSERT_TRUE(RunUntil([&] { return Controller() == nullptr && Setting("showLoad") == 3; }));
    EXPECT_EQ(Setting("seen.mainRuns"), 2);
    EXPECT_FALSE(PatchScene::main->destroyed());
}

// --game-log copies the whole run's log into gameLog.log in the data folder, emptied at each
// start, while the shell's own log goes where it always went.
TEST_F(BootTest, GameLogHoldsTheWholeRunFromTheFirstLine) {
    WritePackage("1.0.0");
    options.gameLog = true;
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    const std::string first = ReadWholeFile(data / "gameLog.log");
    EXPECT_NE(first.find("originalVersionStr 1.0.0\n"), std::string::npos);
    EXPECT_NE(first.find("This is the latest version.\n"), std::string::npos);
    EXPECT_EQ(first.find("warning: "), std::string::npos) << "messages only, no levels";

    shell.reset();
    // Stands in for an earlier run's leftovers, added while no shell has the file open. It must be
    // gone after one frame of the next start.
    std::ofstream(data / "gameLog.log", std::ios::app) << "an older run's line\n";
    Boot();
    Frame();
    EXPECT_EQ(ReadWholeFile(data / "gameLog.log").find("an older run's line"), std::string::npos);
}

// During the final phase the main script reaches the live controller; it is gone after.
TEST_F(BootTest, ScriptsReachTheLiveControllerDuringTheFinalPhase) {
    WritePackage("1.0.0", {{"Main.lua.txt", ReportingMain() + R"(
local scene = PatchScene.current
SettingsStore.SetInt("seen.controller", scene ~= nil and scene.showLoadingBar and 1 or 0)
SettingsStore.SetInt("seen.main", PatchScene.main == self and 1 or 0)
scene.dic:Set("from the scripts", true)
SettingsStore.SetInt("seen.dic", scene.dic:Get("from the scripts") and 1 or 0)
function update()
    SettingsStore.SetInt("seen.after", PatchScene.current == nil and 1 or 0)
end
)"}});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    // Lets update() run again after the controller has gone, so that "seen.after" holds the later
    // answer.
    RunFrames(2);
    EXPECT_EQ(Setting("seen.controller"), 1);
    EXPECT_EQ(Setting("seen.main"), 1);
    EXPECT_EQ(Setting("seen.dic"), 1);
    EXPECT_EQ(Setting("seen.after"), 1);
    EXPECT_EQ(Controller(), nullptr);
}

// A game that goes back to the version check soon after the hand-over, before or after its
// report: the old controller's final phase ends with its game, and the new boot's patch
// screen goes once the new game reports. Nothing of either patch screen stays.
TEST_F(BootTest, BackToVersionCheckSoonAfterTheHandOverLeavesNoPatchScreen) {
    struct Case {
        int frame;          // the game frame of the call
        bool reportsFirst;  // the first game stored 2 under "showLoad" before the call
    } cases[] = {{2, false}, {5, false}, {2, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + (c.reportsFirst ? ", reported" : ""));
        shell.reset();
        fs::remove_all(data);
        // The script keeps its own run count in the settings, which outlive the Lua state. The
        // second game reports at once, so the new boot can finish; the first one reports only in
        // the cases that ask for it.
        std::string main = R"(
local runs = SettingsStore.GetInt("seen.mainRuns", 0) + 1
SettingsStore.SetInt("seen.mainRuns", runs)
if runs > 1 or REPORTS_FIRST then
    SettingsStore.SetInt("showLoad", 2)
end
local frames = 0
function update()
    frames = frames + 1
    if runs == 1 and frames == CALL_FRAME then
        self:BackToVersionCheck()
    end
end
)";
        // 13 and 10 are the lengths of the placeholders REPORTS_FIRST and CALL_FRAME. Each occurs
        // once in the script, so replacing the first match is enough.
        main.replace(main.find("REPORTS_FIRST"), 13, c.reportsFirst ? "true" : "false");
        main.replace(main.find("CALL_FRAME"), 10, std::to_string(c.frame));
        WritePackage("1.0.0", {{"Main.lua.txt", main}});
        Boot();
        // Waiting for the second game first matters: a missing controller with "showLoad" at 3
        // could also describe the first game.
        ASSERT_TRUE(RunUntil([&] { return Setting("seen.mainRuns") == 2; }));
        ASSERT_TRUE(RunUntil([&] { return Controller() == nullptr && Setting("showLoad") == 3; }));
        // Leaves time for anything of the old controller's final phase that might still act on the
        // new game.
        RunFrames(60);
        EXPECT_EQ(Controller(), nullptr);
        EXPECT_EQ(shell->engine().scene().Find("UIPanel"), nullptr);
        EXPECT_EQ(Setting("showLoad"), 3);
        EXPECT_FALSE(PatchScene::main->destroyed());
    }
}

}  // namespace
}  // namespace velmor::test
