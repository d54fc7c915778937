/*
 * Runs whole boots of the patch scene against a test server and checks the pages shown, the
 * requests made and what ends up in the data folder. A typical test installs local content, adds
 * remote files and then calls Boot; RunUntil and its relatives wait for a condition, and Confirm
 * answers the page on screen. When bytes have to be fetched the boot waits at GET_VERSION, so a
 * test that reaches the game without confirming also shows that no prompt held it up. Remote
 * content and failures are set up before Boot, because the boot asks for the manifest without
 * further prompting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "boot/free_space.h"
#include "boot/patch_scene.h"
#include "boot/pause_points.h"
#include "e2e/update_fixture.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_progress_bar.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Manifest paths separate folders with '#', while request paths and stored files use '/', so
// "ui#skin#bg.png" becomes "ui/skin/bg.png". The argument is taken by value, and the replacement
// works on that copy.
std::string AssetPathOf(std::string manifestPath) {
    std::replace(manifestPath.begin(), manifestPath.end(), '#', '/');
    return manifestPath;
}

// Searches the recorded history and not the current page, so a page that was shown briefly and
// left again still counts. The second value of each pair plays no part.
bool SawPage(const std::vector<std::pair<int, double>>& pages, int page) {
    return std::any_of(pages.begin(), pages.end(), [&](const auto& p) { return p.first == page; });
}

// The result of the lookup is dereferenced unchecked, so the panel must exist and hold a
// "download_bar"; call this after the boot has built its UI.
UiProgressBar& Bar(PatchScene& controller) {
    return *controller.uiPanel->ui()->GetChildAs<UiProgressBar>("download_bar");
}

TEST_F(UpdateTest, NestedFilesArePromptedFetchedFourAtATimeAndSavedBeforeTheGameStarts) {
    // "same.ab" is identical on both sides and must not be fetched, while "old#gone.ab" is missing
    // from the remote manifest and must be deleted.
    InstallContent({{"same.ab", "unchanged"}, {"old#gone.ab", "obsolete"}});
    AddRemoteFile("same.ab", "unchanged");
    AddRemoteFile("ui#login#bg.ab", std::string(512, 'b'));
    // Four files of 256 bytes and the one of 512 make 1536 bytes, which is the 1.5KB of the title
    // and the maximum of the bar. Five files to fetch are one more than the four allowed at a
    // time, so a missing limit could show up in maxConcurrentFiles().
    for (int i = 0; i < 4; ++i)
        AddRemoteFile("pack#p" + std::to_string(i) + ".ab", std::string(256, 'a' + i));
    GatherRequests(4);
    Boot();

    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    EXPECT_EQ(TitleText(), "Update size: 1.5KB");
    EXPECT_TRUE(Logged("need download size is 1.5KB"));
    EXPECT_EQ(RequestsTo("/res/ui/login/bg.ab"), 0u) << "nothing is fetched before the confirm";

    Confirm();
    EXPECT_EQ(Page(), PatchScene::DOWN_LOAD_TIP);
    EXPECT_EQ(Bar(*Controller()).max(), 1536);
    EXPECT_EQ(Bar(*Controller()).value(), 0);
    Confirm();  // a second click starts no second download

    // Collects each change of the label while the download page is up. At least two different
    // labels mean that progress was shown along the way and not just the final state.
    std::vector<std::string> labels;
    ASSERT_TRUE(RunUntil([&] {
        if (Page() == PatchScene::DOWN_LOAD_TIP && (labels.empty() || labels.back() != LabelText()))
            labels.push_back(LabelText());
        return Logged("all file loaded.");
    }));
    EXPECT_EQ(LabelText(), "1.5KB/1.5KB(100%)");
    EXPECT_EQ(Bar(*Controller()).value(), 1536);
    EXPECT_GE(labels.size(), 2u);
    ASSERT_TRUE(RunUntilGameStarted());

    EXPECT_EQ(maxConcurrentFiles(), 4);
    EXPECT_EQ(StoredFile("ui/login/bg.ab"), std::string(512, 'b'));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(StoredFile("pack/p" + std::to_string(i) + ".ab"), std::string(256, 'a' + i));
    EXPECT_EQ(RequestsTo("/res/same.ab"), 0u);
    EXPECT_EQ(RequestsTo("/res/ui/login/bg.ab"), 1u);
    EXPECT_EQ(ReadWholeFile(data / "manifest"), RemoteManifestText());
    EXPECT_NE(ReadWholeFile(data / "version").find(R"("version":"1.0.1")"), std::string::npos);
    EXPECT_EQ(TextSetting("seen.version"), kNewVersion);
    // Polled instead of checked once, because the start of the game does not promise that the
    // obsolete file has already gone.
    EXPECT_TRUE(RunUntil([&] { return !fs::exists(data / "old" / "gone.ab"); }));
    EXPECT_TRUE(RunUntil(
        [&] { return Logged("removed obsolete file " + (data / "old/gone.ab").string()); }));
    EXPECT_EQ(StoredFile("same.ab"), "unchanged");
}

// What the storage held when the boot reached a pause point.
struct Reached {
    PausePoint point;
    size_t count;
    bool newManifest;
    bool newVersion;
    bool obsoleteFileThere;
    bool removalRecorded;
    // Lets a whole snapshot be compared with a row of the expected table in one step.
    bool operator==(const Reached&) const = default;
};

TEST_F(UpdateTest, ThePausePointsComeInBootOrderWithTheStorageTheyName) {
    InstallContent({{"old#gone.ab", "obsolete"}});
    for (int i = 0; i < 3; ++i)
        AddRemoteFile("f" + std::to_string(i) + ".ab", "file " + std::to_string(i));
    std::mutex mutex;
    std::vector<Reached> reached;
    // The hook takes its snapshot at the moment the boot reports the point, before later steps can
    // change the folder. The lock is shared with the polling lambda below, so the hook may run on
    // another thread than the test.
    SetPauseHook([&](PausePoint point, size_t count) {
        std::lock_guard lock(mutex);
        reached.push_back(
            {point, count, ReadWholeFile(data / "manifest") == RemoteManifestText(),
             ReadWholeFile(data / "version").find(R"("version":"1.0.1")") != std::string::npos,
             fs::exists(data / "old" / "gone.ab"), fs::exists(data / "obsolete_files.json")});
    });
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    Confirm();
    bool removed = RunUntil([&] {
        std::lock_guard lock(mutex);
        return !reached.empty() && reached.back().point == PausePoint::AfterObsoleteRemoval;
    });
    // Taken out before the assertion, which returns from the test on failure: the hook refers to
    // the local mutex and vector and must not outlive them.
    SetPauseHook({});
    ASSERT_TRUE(removed);

    // The columns after the count are new manifest, new version, obsolete file present and removal
    // recorded. The removal is recorded before the manifest changes, and the record goes last,
    // after the file itself. A boot killed anywhere in between therefore leaves a note of what
    // still has to be deleted.
    const Reached saves[] = {
        {PausePoint::BeforeSaves, 0, false, false, true, false},
        {PausePoint::RemovalRecorded, 0, false, false, true, true},
        {PausePoint::BetweenSaves, 0, true, false, true, true},
        {PausePoint::BeforeObsoleteRemoval, 0, true, true, true, true},
        {PausePoint::ObsoleteFileRemoved, 1, true, true, false, true},
        {PausePoint::AfterObsoleteRemoval, 0, true, true, false, false},
    };
    // The last six snapshots belong to the saves and whatever came earlier to the download. With
    // fewer than six the unsigned subtraction would wrap, but the next assertion ends the test
    // before the value is used.
    const size_t download = reached.size() - std::size(saves);
    ASSERT_GT(reached.size(), std::size(saves));
    std::vector<size_t> commits;
    std::vector<size_t> pending;
    // During the download neither the manifest, the version nor the removal record may have
    // changed; an interrupted download must still look like the old version.
    for (size_t i = 0; i < download; ++i) {
        EXPECT_FALSE(reached[i].newManifest || reached[i].newVersion || reached[i].removalRecorded)
            << i;
        if (reached[i].point == PausePoint::FilesCommitted)
            commits.push_back(reached[i].count);
        else if (reached[i].point == PausePoint::AssetPending)
            pending.push_back(reached[i].count);
        else
            ADD_FAILURE() << "pause point " << i << " is neither a commit nor a file written";
    }
    // Commit counts may repeat but not fall, and the last one has to cover the three files. How
    // many commits it takes to get there is left open.
    EXPECT_TRUE(std::is_sorted(commits.begin(), commits.end()));
    ASSERT_FALSE(commits.empty());
    EXPECT_EQ(commits.back(), 3u);
    EXPECT_EQ(pending, (std::vector<size_t>{0, 1, 2})) << "each file is written once";
    for (size_t i = 0; i < std::size(saves); ++i)
        EXPECT_TRUE(reached[download + i] == saves[i]) << "pause point " << i << " of the saves";
}

// Remote manifests that need no bytes: the same one, and changes of size zero only.
class NothingToFetchTest
    : public UpdateTest,
      public ::testing::WithParamInterface<std::map<std::string, std::string>> {};

TEST_P(NothingToFetchTest, SavesTheUpdateAndStartsWithoutAPrompt) {
    // The installed "empty.ab" has content, so the second parameter set turns it into a file of
    // size zero: a real change that still needs no bytes from the server.
    InstallContent({{"a.ab", "aaa"}, {"empty.ab", "was not empty"}});
    for (const auto& [path, body] : GetParam())
        AddRemoteFile(path, body);
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_FALSE(SawPage(pages(), PatchScene::GET_VERSION));
    EXPECT_FALSE(SawPage(pages(), PatchScene::DOWN_LOAD_TIP));
    EXPECT_EQ(ReadWholeFile(data / "manifest"), RemoteManifestText());
    EXPECT_EQ(TextSetting("seen.version"), kNewVersion);
    // Files of size zero have to be created without asking the server, so even the changed and the
    // new entry count no request.
    for (const auto& [path, body] : GetParam())
        EXPECT_EQ(RequestsTo("/res/" + path), 0u) << path;
}

// The first set equals the installed content. The second empties one file and adds another empty
// one, so the update has changes to save but a download size of 0.
INSTANTIATE_TEST_SUITE_P(Manifests, NothingToFetchTest,
                         ::testing::Values(std::map<std::string, std::string>{{"a.ab", "aaa"},
                                                                              {"empty.ab",
                                                                               "was not empty"}},
                                           std::map<std::string, std::string>{
                                               {"a.ab", "aaa"}, {"empty.ab", ""}, {"new.ab", ""}}));

TEST_F(UpdateTest, AFileThatFailsThreeTimesAndThenSucceedsShowsNoErrorPage) {
    InstallContent({});
    // The third argument is the number of requests that fail first. Three failures and one success
    // make the four requests expected below, so the fourth attempt still belongs to the same
    // series.
    AddRemoteFile("flaky.ab", "flaky content", 3);
    AddRemoteFile("steady.ab", "steady content");
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    Confirm();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_FALSE(SawPage(pages(), PatchScene::DOWN_LOAD_FAILED));
    EXPECT_EQ(RequestsTo("/res/flaky.ab"), 4u);
    EXPECT_EQ(StoredFile("flaky.ab"), "flaky content");
    EXPECT_EQ(TextSetting("seen.version"), kNewVersion);
}

TEST_F(UpdateTest, FourFailuresShowPageSevenAndConfirmResumesKeepingFinishedFiles) {
    InstallContent({});
    // Four failures use up the whole first series, which brings up the error page; the fifth
    // request, made after the confirm, succeeds.
    AddRemoteFile("bad.ab", "finally", 4);
    for (int i = 0; i < 5; ++i)
        AddRemoteFile("ok" + std::to_string(i) + ".ab", "ok " + std::to_string(i));
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    Confirm();
    ASSERT_TRUE(RunUntilPage(PatchScene::DOWN_LOAD_FAILED));
    EXPECT_TRUE(Logged("down load assets failed ~"));
    EXPECT_TRUE(Logged("Loading assets failed " + server.Url("/res/bad.ab")));
    EXPECT_EQ(RequestsTo("/res/bad.ab"), 4u);
    // Lets 60 frames pass to show that the page waits for the user and that no retry starts by
    // itself. The failed file must not have left anything under its final name either.
    RunFrames(60);
    EXPECT_EQ(Page(), PatchScene::DOWN_LOAD_FAILED);
    EXPECT_FALSE(fs::exists(data / "bad.ab"));

    Confirm();
    EXPECT_EQ(Page(), PatchScene::DOWN_LOAD_TIP);
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_EQ(RequestsTo("/res/bad.ab"), 5u);
    EXPECT_EQ(StoredFile("bad.ab"), "finally");
    // One request per file over both rounds: resuming must not fetch again what the first round
    // had already completed.
    for (int i = 0; i < 5; ++i) {
        std::string name = "ok" + std::to_string(i) + ".ab";
        EXPECT_EQ(RequestsTo("/res/" + name), 1u) << name;
        EXPECT_EQ(StoredFile(name), "ok " + std::to_string(i));
    }
    EXPECT_EQ(TextSetting("seen.version"), kNewVersion);
}

// The title with the download size belongs to the download prompt; the tip window
// serves the error pages too.
TEST_F(UpdateTest, TheDownloadSizeShowsOnTheDownloadPromptOnly) {
    InstallContent({});
    AddRemoteFile("a.ab", std::string(1536, 'a'));
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    auto title =
        Controller()->uiPanel->ui()->GetChildAs<UiComponent>("tip_window")->GetChild("title");
    // Sets the page index directly instead of provoking each error, so this covers the link
    // between page and title and not the way to each page.
    for (int page :
         {PatchScene::GET_VERSION, PatchScene::NEW_PAKCAGE, PatchScene::CHECK_VERSION_ERROR,
          PatchScene::DOWN_LOAD_FAILED, PatchScene::CHECK_MANIFEST_ERROR, PatchScene::BOOT_ERROR}) {
        Controller()->tipController->set_selectedIndex(page);
        EXPECT_EQ(title->shown(), page == PatchScene::GET_VERSION) << page;
    }
}

// Stands in for the data folder's free space while a test runs.
class FreeSpace {
  public:
    // The query captures this object, so the destructor has to remove it before the object goes
    // away. The path it is asked about is ignored: the same number is returned for any folder.
    explicit FreeSpace(uint64_t bytes) : bytes_(bytes) {
        SetFreeSpaceQuery([this](const fs::path&) { return bytes_.load(); });
    }
    ~FreeSpace() { SetFreeSpaceQuery(nullptr); }
    void Set(uint64_t bytes) { bytes_ = bytes; }

  private:
    // Atomic because Set is called while the shell is running and the query may read the value
    // from another thread.
    std::atomic<uint64_t> bytes_;
};

TEST_F(UpdateTest, AnUpdateThatDoesNotFitSaysWhatItNeedsAndStartsOnlyOnceItFits) {
    InstallContent({});
    // 3 << 20 is 3145728 bytes, shown as 3MB. The free space starts at 1MB and goes to 2MB and
    // then 3MB, so the first two steps are too small and the last one fits exactly.
    AddRemoteFile("big.ab", std::string(3 << 20, 'b'));
    FreeSpace free(1 << 20);
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    EXPECT_EQ(Controller()->tipController->selectedCaption(),
              "The update needs 3MB, but only 1MB is free on this device. Free some space, then "
              "confirm.");
    EXPECT_EQ(TitleText(), "Update size: 3MB");

    // The free space is measured again on each confirm: the page stays, but its text now names
    // 2MB, and no request goes out during the next 30 frames.
    free.Set(2 << 20);
    Confirm();
    EXPECT_EQ(Page(), PatchScene::GET_VERSION);
    EXPECT_NE(Controller()->tipController->selectedCaption().find("only 2MB is free"),
              std::string::npos);
    RunFrames(30);
    EXPECT_EQ(RequestsTo("/res/big.ab"), 0u);

    // Exactly as much free space as the update needs is enough; no reserve is asked for.
    free.Set(3 << 20);
    Confirm();
    EXPECT_EQ(Page(), PatchScene::DOWN_LOAD_TIP);
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_EQ(RequestsTo("/res/big.ab"), 1u);
}

// A manifest that is a whole JSON document and still not a list of updates: the error page,
// and confirm asks for the manifest again.
TEST_F(UpdateTest, AManifestThatIsNotValidShowsTheErrorPageAndConfirmAsksAgain) {
    // The field why holds the part of the logged reason that tells this case from the others; the
    // page shows the same text for each of them.
    struct Case {
        const char* name;
        std::string entries;
        std::string why;
    } cases[] = {
        {"negative size", R"({"path":"a.ab","size":-1,"md5":"x"})", "a negative size for \"a.ab\""},
        {"path twice", R"({"path":"a.ab","size":1,"md5":"x"},{"path":"a.ab","size":1,"md5":"y"})",
         "names the path \"a.ab\" twice"},
        {"size not a number", R"({"path":"a.ab","size":"12","md5":"x"})",
         "field \"size\" has the wrong type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder. The shell of the previous case is destroyed
        // first, so that it no longer works in the folder being deleted.
        shell.reset();
        fs::remove_all(data);
        InstallContent({});
        std::string bad = R"({"assetsList":[)" + c.entries + "]}";
        // Just one answer is bad, so the request after the confirm gets the proper manifest. No
        // remote files were added, and the boot then reaches the game without a download prompt.
        AnswerManifestOnce(bad);
        // Request counts add up over the cases, so each case compares with the count at its start:
        // one request for the bad answer and one for the good one make 2.
        size_t asked = RequestsTo("/manifest/manifest");
        Boot();
        ASSERT_TRUE(RunUntilPage(PatchScene::BOOT_ERROR));
        EXPECT_EQ(Controller()->tipController->selectedCaption(),
                  "The list of updates from the server is not valid. Confirm to try again.");
        std::string logged =
            LineStartingWith("the manifest answer from " + server.Url("/manifest/manifest"));
        EXPECT_NE(logged.find("cannot be used ("), std::string::npos) << logged;
        EXPECT_NE(logged.find(c.why), std::string::npos) << logged;
        // The log has to carry the length and the complete answer. For the negative size that is
        // 15 + 35 + 2 characters, so "52 bytes: " followed by the document.
        EXPECT_NE(logged.find(std::to_string(bad.size()) + " bytes: " + bad), std::string::npos)
            << logged;
        Confirm();
        EXPECT_EQ(Page(), PatchScene::CHECK_VERSION);
        ASSERT_TRUE(RunUntilGameStarted());
        EXPECT_EQ(RequestsTo("/manifest/manifest") - asked, 2u);
    }
}

TEST_F(UpdateTest, ThreeManifestFailuresAreRetriedAtOnceWithoutAPage) {
    InstallContent({});
    AddRemoteFile("a.ab", "a");
    // Three failures are still within one series, so the fourth request succeeds with no error
    // page in between. The failure counter must be back at 0 afterwards, or later failures would
    // start with part of their attempts used up.
    FailManifest(3);
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    EXPECT_FALSE(SawPage(pages(), PatchScene::CHECK_MANIFEST_ERROR));
    EXPECT_EQ(RequestsTo("/manifest/manifest"), 4u);
    EXPECT_TRUE(Logged("failed num 3"));
    EXPECT_EQ(Controller()->currentDownloadFailedNum, 0);
}

TEST_F(UpdateTest, FourManifestFailuresShowPageEightAndConfirmStartsAnotherSeries) {
    InstallContent({});
    AddRemoteFile("a.ab", "a");
    // The first four failures end the first series. The other two fall into the series after the
    // confirm, whose third request succeeds: 4 + 3 = 7 requests altogether.
    FailManifest(4 + 2);
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::CHECK_MANIFEST_ERROR));
    EXPECT_TRUE(Logged("on load remote manifest error"));
    EXPECT_EQ(RequestsTo("/manifest/manifest"), 4u);
    RunFrames(30);
    EXPECT_EQ(RequestsTo("/manifest/manifest"), 4u);

    Confirm();
    EXPECT_EQ(Page(), PatchScene::CHECK_VERSION);
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    EXPECT_EQ(RequestsTo("/manifest/manifest"), 4u + 3u);
    Confirm();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_EQ(StoredFile("a.ab"), "a");
}

TEST_F(UpdateTest, APathThatLeavesTheStorageRootIsRefused) {
    InstallContent({});
    AddRemoteFile("fine.ab", "fine");
    // The path turns into "../../evil.ab", which would land two levels above the data folder; that
    // is the place checked at the end.
    AddRemoteEntry({"..#..#evil.ab", 4, "e"});
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    Confirm();
    ASSERT_TRUE(RunUntilPage(PatchScene::DOWN_LOAD_FAILED));
    // Confirming cannot help here, since the entry is refused again in the next round. The boot
    // has to come back to the error page and keep version 1.0.0, although "fine.ab" is a valid
    // file.
    Confirm();
    RunFrames(30);
    EXPECT_EQ(Page(), PatchScene::DOWN_LOAD_FAILED);
    for (const auto& request : server.requests())
        EXPECT_EQ(request.path.find("evil"), std::string::npos) << request.path;
    EXPECT_FALSE(fs::exists(data.parent_path().parent_path() / "evil.ab"));
    EXPECT_NE(ReadWholeFile(data / "version").find(R"("version":"1.0.0")"), std::string::npos);
}

TEST_F(UpdateTest, AnUpdateThatTurnsAFileIntoAFolderAndAFolderIntoAFileFinishes) {
    // "ui" changes from a file to a folder and "pics" from a folder with a subfolder to a file. In
    // both directions the old content is in the way of the new, so it has to give way before the
    // new files can take their places.
    InstallContent({{"ui", "the old ui file"}, {"pics#a.png", "a"}, {"pics#deep#b.png", "b"}});
    AddRemoteFile("ui#login.png", "login");
    AddRemoteFile("ui#skin#bg.png", "background");
    AddRemoteFile("pics", "pics is a file now");
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    Confirm();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_FALSE(SawPage(pages(), PatchScene::DOWN_LOAD_FAILED));
    EXPECT_EQ(StoredFile("ui/login.png"), "login");
    EXPECT_EQ(StoredFile("ui/skin/bg.png"), "background");
    EXPECT_EQ(StoredFile("pics"), "pics is a file now");
    for (const char* path : {"ui#login.png", "ui#skin#bg.png", "pics"})
        EXPECT_EQ(RequestsTo("/res/" + AssetPathOf(path)), 1u) << path;
    EXPECT_EQ(ReadWholeFile(data / "manifest"), RemoteManifestText());
    EXPECT_EQ(TextSetting("seen.version"), kNewVersion);
    // The old paths are obsolete entries too, but by now they lie under a file or have become a
    // folder. Removing them must neither log an error nor damage the new content.
    EXPECT_FALSE(LoggedStartingWith("cannot remove obsolete file"));
    EXPECT_FALSE(LoggedStartingWith("Loading assets failed"));
}

// As a path out of the storage root is: no request, failed attempts, page 7.
TEST_F(UpdateTest, AnEntryNamingOneOfTheShellsOwnFilesIsNeverFetchedNorWritten) {
    InstallContent({});
    AddRemoteFile("fine.ab", "fine");
    const char* own[] = {"settings.db",        "settings.db-wal",     "version",    "manifest",
                         "donwload_cache.txt", "obsolete_files.json", "gameLog.log"};
    for (const char* name : own)
        AddRemoteFile(name, "served over the shell's file");
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    Confirm();
    ASSERT_TRUE(RunUntilPage(PatchScene::DOWN_LOAD_FAILED));
    EXPECT_TRUE(
        Logged("the path settings.db names one of the shell's own files; nothing is "
               "fetched"));
    // Some of these files exist with the shell's own content and others may be absent, so the
    // check is that the served text is not there, not what is there instead.
    for (const char* name : own) {
        EXPECT_EQ(RequestsTo(std::string("/res/") + name), 0u) << name;
        EXPECT_NE(StoredFile(name), "served over the shell's file") << name;
    }
    EXPECT_TRUE(RunUntil([&] { return StoredFile("fine.ab") == "fine"; })) << "in flight";
    // rfind with position 0 is a prefix test: a SQLite database starts with this text, so the
    // settings file is still a database.
    EXPECT_EQ(StoredFile("settings.db").rfind("SQLite format 3", 0), 0u);
    EXPECT_NE(ReadWholeFile(data / "version").find(R"("version":"1.0.0")"), std::string::npos);
}

// An earlier run was killed after it saved the manifest, before the dropped files went.
TEST_F(UpdateTest, TheNextBootFinishesARecordedRemovalKeepingWhatTheSavedManifestNames) {
    InstallContent({{"kept.ab", "kept"}});
    AddRemoteFile("kept.ab", "kept");
    // Written straight to the folder, so the installed manifest does not name it, just as after a
    // manifest that dropped the file was saved.
    std::ofstream(data / "gone.ab") << "dropped";
    // The record lists two files, but the saved manifest still names "kept.ab". It has to be
    // spared, which is why the log below speaks of 1 file and not 2.
    std::ofstream(data / "obsolete_files.json")
        << WriteRecord(ManifestList{{{"gone.ab", 7, "g"}, {"kept.ab", 4, "k"}}});
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_TRUE(RunUntil([&] { return !fs::exists(data / "obsolete_files.json"); }));
    EXPECT_FALSE(fs::exists(data / "gone.ab"));
    EXPECT_EQ(StoredFile("kept.ab"), "kept");
    EXPECT_TRUE(Logged("finishing the removal of 1 obsolete files left by an earlier run"));
}

TEST_F(UpdateTest, ADownloadThatJumpsFromEightyFiveToAHundredReportsNinetyAndAHundredTogether) {
    InstallContent({});
    // 85 and 15 bytes add up to 100, so received bytes equal the percentage. Holding the small
    // file stops progress at 85 until it is released, and the rest then comes in one jump.
    AddRemoteFile("big.ab", std::string(85, 'b'));
    AddRemoteFile("small.ab", std::string(15, 's'));
    HoldFile("small.ab");
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return LabelText().ends_with("(85%)"); }));
    const std::string marker = "312002::GAME_CLIENT_UPDATE_BEGIN_DOWN_";
    EXPECT_EQ(Controller()->dic, (std::map<std::string, bool>{{marker + "80", true}}));

    ReleaseFile("small.ab");
    // Notes the number of markers on each poll. It has to go from 1 straight to 3; a 2 would mean
    // that 90 was reported before 100.
    std::vector<size_t> markersPerFrame;
    ASSERT_TRUE(RunUntil([&] {
        markersPerFrame.push_back(Controller()->dic.size());
        return Logged("all file loaded.");
    }));
    EXPECT_EQ(Controller()->dic,
              (std::map<std::string, bool>{
                  {marker + "80", true}, {marker + "90", true}, {marker + "100", true}}));
    EXPECT_EQ(std::count(markersPerFrame.begin(), markersPerFrame.end(), 2u), 0)
        << "90 and 100 arrive in the same frame";
    EXPECT_EQ(Controller()->lastRate, 100);
    EXPECT_EQ(LabelText(), "0.1KB/0.1KB(100%)");
}

TEST_F(UpdateTest, TheLabelFormsTheRatioBeforeThePercentAndShowsTheRateWithoutTheBar) {
    InstallContent({});
    // The sizes are chosen for rounding: in double arithmetic 29 / 100 * 100 ends just below 29
    // and is cut to 28, while 29 * 100 / 100 would give 29.
    AddRemoteFile("first.ab", std::string(29, 'f'));
    AddRemoteFile("second.ab", std::string(71, 's'));
    HoldFile("second.ab");
    Boot();
    ASSERT_TRUE(RunUntilPage(PatchScene::GET_VERSION));
    // Switched off at the prompt, before the download page appears. With the bar hidden the label
    // adds the rate, which the labels of the tests with a bar do not have.
    Controller()->showLoadingBar = false;
    Confirm();
    EXPECT_FALSE(Bar(*Controller()).visible());
    // 29 of 100 bytes is 28 per cent; the rate of the window in which they came, then none.
    ASSERT_TRUE(RunUntil([&] { return LabelText() == "0.03KB/0.1KB(28%)  0.03KB"; }));
    // While the second file is held nothing arrives, so the rate falls to 0KB and the amount and
    // percentage stay as they were.
    ASSERT_TRUE(RunUntil([&] { return LabelText() == "0.03KB/0.1KB(28%)  0KB"; }));
    EXPECT_FALSE(Bar(*Controller()).visible());
    EXPECT_EQ(Controller()->dic,
              (std::map<std::string, bool>{{"312002::GAME_CLIENT_UPDATE_BEGIN_DOWN_20", true}}));
    ReleaseFile("second.ab");
    ASSERT_TRUE(RunUntilGameStarted());
}

}  // namespace
}  // namespace velmor::test
