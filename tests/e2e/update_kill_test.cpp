// Updates cut short by SIGKILL: the shell runs as a child process (`velmor run`)
// against the test's loopback server, stops itself at a pause point of the boot
// (velmor_paused), is killed there, and is started again.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/update_fixture.h"
#include "platform/base/replace_file.h"
#include "platform/settings/settings_store.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the child gets
// the test's environment.
extern char** environ;

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// The kill test splits these into the first 8, which are finished before the kill, and the last 4,
// which the server holds back.
constexpr int kFileCount = 12;

std::string FileName(int index) {
    return "f" + std::to_string(index) + ".ab";
}

// Each index gives its own length and letter, so swapped files show up in a comparison: index 0 is
// 2000 times 'a', index 11 is 2011 times 'l'.
std::string FileBody(int index) {
    return std::string(2000 + index, static_cast<char>('a' + index));
}

// The indices that a resume record names.
std::set<int> RecordedIndices(const std::string& record) {
    // Empty pieces are skipped because stoi throws on them: "0,3,,5" gives {0, 3, 5}. Repeated
    // indices collapse in the set.
    std::set<int> indices;
    std::stringstream pieces(record);
    std::string piece;
    while (std::getline(pieces, piece, ','))
        if (!piece.empty())
            indices.insert(std::stoi(piece));
    return indices;
}

// The shell as a child process on the test's package, data folder and server.
class ShellProcessTest : public UpdateTest {
  protected:
    // The main script quits at once, so each run of the shell ends when its boot is done.
    static std::string QuittingMain() {
        return ReportingMain() + "\nfunction update() Application.Quit() end\n";
    }
    ~ShellProcessTest() override {
        // A failed ASSERT can leave a child running or stopped, and SIGKILL ends both. The check
        // for a positive pid matters: kill with -1 would signal every process the user may signal.
        // This runs before the base destructor, so the child is gone when the server's handlers
        // are wound up.
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }

    // Starts `velmor run` on the test's package and data folder; with a pause point
    // ("NAME[=N]") the shell stops itself there.
    void StartShell(const std::string& pauseAt = "") {
        std::vector<std::string> arguments = {VELMOR_PROGRAM};
        // Pausing needs another executable, whose own option comes before the "run" arguments that
        // both programs share.
        if (!pauseAt.empty())
            arguments = {VELMOR_PAUSED_PROGRAM, "--pause-at", pauseAt};
        arguments.insert(
            arguments.end(),
            {"run", "--package", package.string(), "--data", data.string(), "--pass-file",
             (dir / "pass.txt").string(), "--resources", options.resources.string(), "--fast",
             "--yes", "--log", (dir / "shell.log").string()});

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        std::string output = (dir / "shell.out").string();
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        // File actions run in the order they were added: output must already point at the file
        // when the error stream is copied from it. O_APPEND above keeps the first run's output
        // when a test starts the shell again.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        auto argv = Pointers(arguments);
        // argv points into the strings of arguments, which must stay unchanged until this call
        // returns. The error number is the return value, not errno.
        int error = posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(error, 0) << std::strerror(error);
    }

    // Waits for the child to end (or, with WUNTRACED, to stop); returns its status.
    int WaitForShell(int options = 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        // WNOHANG makes waitpid return 0 while nothing has changed, which leaves room for the
        // deadline check; a blocking wait could hang the test. After a timeout the status is that
        // of the SIGKILL, so a caller's check for a stop or a normal exit fails too.
        while (waitpid(child_, &status, options | WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the shell did not end; its log:\n" << ShellLog();
                kill(child_, SIGKILL);
                waitpid(child_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A stopped child still exists and is needed by KillShell. An ended one has been reaped,
        // and its pid may be given to another process, so it is forgotten.
        if (!WIFSTOPPED(status))
            child_ = -1;
        return status;
    }

    // Needs a child that was started and not yet reaped, normally one stopped at its pause point.
    // SIGKILL gives it no chance to save or tidy up, so the disk stays as it was at that moment.
    void KillShell() {
        kill(child_, SIGKILL);
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    // Adds 1 for each matching path. The server lives in the test process, so the count carries on
    // across a kill and a restart of the shell.
    size_t ContentRequests() const {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path.starts_with("/res/");
        return count;
    }
    std::string ShellLog() const { return ReadWholeFile(dir / "shell.log"); }
    std::string ResumeRecord() const { return ReadWholeFile(data / "donwload_cache.txt"); }
    std::string StoredVersion() const { return ReadWholeFile(data / "version"); }
    // Opens the store file that the child wrote. The tests get here only after the child has
    // exited, so the two processes do not have it open together.
    std::string SeenVersion() const {
        auto& store = SettingsStore::Open(data / SettingsStore::kFileName);
        std::string seen = store.GetString("seen.version");
        SettingsStore::Close();
        return seen;
    }

    void ExpectTheNewManifestAndVersion() {
        EXPECT_EQ(ReadWholeFile(data / "manifest"), RemoteManifestText());
        EXPECT_NE(StoredVersion().find(R"("version":"1.0.1")"), std::string::npos)
            << StoredVersion();
        EXPECT_EQ(SeenVersion(), kNewVersion);
    }

  private:
    // Takes a changeable reference because argv wants char*, and the pointers stay valid only as
    // long as texts is left alone. The final null marks the end of the list for posix_spawn.
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (auto& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t child_ = -1;
};

// A small update in which nothing but the main script is installed, so each of the 12 files has to
// be downloaded.
class UpdateKillTest : public ShellProcessTest {
  protected:
    UpdateKillTest() {
        InstallContent({}, QuittingMain());
        // The order matters: file i becomes entry i of the remote manifest, and the test matches
        // the indices of the resume record to files by that.
        for (int i = 0; i < kFileCount; ++i)
            AddRemoteFile("pack#" + FileName(i), FileBody(i));
    }

    void ExpectTheUpdateComplete() {
        for (int i = 0; i < kFileCount; ++i)
            EXPECT_EQ(StoredFile("pack/" + FileName(i)), FileBody(i)) << FileName(i);
        ExpectTheNewManifestAndVersion();
    }
};

TEST_F(UpdateKillTest, AfterAKillTheFinishedFilesCountFromTheResumeRecordAndTheRestIsFetched) {
    // The last round of files is held, so the kill lands while it is in flight.
    for (int i = kFileCount - 4; i < kFileCount; ++i)
        HoldFile("pack/" + FileName(i));
    // Stops after 8 committed files. The four held ones cannot be among them, so the record should
    // name exactly the first 8.
    StartShell("files-committed=" + std::to_string(kFileCount - 4));
    int status = WaitForShell(WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << ShellLog();
    KillShell();
    std::set<int> recorded = RecordedIndices(ResumeRecord());
    EXPECT_EQ(recorded.size(), static_cast<size_t>(kFileCount - 4));
    EXPECT_NE(StoredVersion().find(R"("version":"1.0.0")"), std::string::npos);
    // A held file may already have been requested before the kill, so the second run is judged by
    // the difference from these counts and not by totals.
    std::vector<size_t> requestsAtKill;
    for (int i = 0; i < kFileCount; ++i)
        requestsAtKill.push_back(FileRequests("pack/" + FileName(i)));

    // Must come before the second start, or its requests for these files would sit in ServeFile
    // until the deadline there.
    for (int i = kFileCount - 4; i < kFileCount; ++i)
        ReleaseFile("pack/" + FileName(i));
    StartShell();
    status = WaitForShell();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ShellLog();

    for (int i = 0; i < kFileCount; ++i) {
        size_t again = FileRequests("pack/" + FileName(i)) - requestsAtKill[i];
        if (recorded.contains(i))
            EXPECT_EQ(again, 0u) << FileName(i) << " was recorded and must not be fetched again";
        else
            EXPECT_EQ(again, 1u) << FileName(i);
    }
    ExpectTheUpdateComplete();
}

TEST_F(UpdateKillTest, AKillBetweenTheSavesStillEndsWithTheNewVersionAndManifest) {
    StartShell("between-saves");
    int status = WaitForShell(WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << ShellLog();
    // The manifest is saved first: the version record still names the old content.
    EXPECT_EQ(ReadWholeFile(data / "manifest"), RemoteManifestText());
    EXPECT_NE(StoredVersion().find(R"("version":"1.0.0")"), std::string::npos);
    KillShell();
    // Taken once the child is dead, so no request of the first run can be added later.
    size_t contentRequests = ContentRequests();
    size_t manifestRequests = RequestsTo("/manifest/manifest");

    StartShell();
    status = WaitForShell();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ShellLog();
    EXPECT_EQ(ContentRequests(), contentRequests) << "the next boot has nothing to fetch";
    // The old version record makes the next boot find the update again and ask for the manifest
    // once; the content is already stored, so only the version is left to save.
    EXPECT_EQ(RequestsTo("/manifest/manifest"), manifestRequests + 1);
    ExpectTheUpdateComplete();
}

// A kill at a moment of an update of a few hundred files, and then a complete run.
struct KillMoment {
    const char* pauseAt;
};

// GoogleTest finds this by the argument's type and shows the pause point as the parameter, not the
// raw bytes of the struct.
void PrintTo(const KillMoment& moment, std::ostream* out) {
    *out << moment.pauseAt;
}

// Runs one update that drops, keeps, changes and adds files, once for each pause point. Kept files
// need no download, which leaves 40 changed, 200 added and the login picture: 241 to fetch, so the
// pause points up to 240 fall within the download.
class KillSweepTest : public ShellProcessTest, public ::testing::WithParamInterface<KillMoment> {
  protected:
    static constexpr int kDropped = 60, kKept = 40, kChanged = 40, kAdded = 200;

    static std::string Name(const char* folder, int index) {
        return std::string(folder) + "#" + std::to_string(index) + ".ab";
    }
    // Versions 1 and 2 of a file have the same length and differ in one digit, so its size cannot
    // reveal the change; the digest can.
    static std::string Body(const std::string& name, int version) {
        return name + " of version " + std::to_string(version) + std::string(300, '.');
    }

    KillSweepTest() {
        // "ui" is installed as a plain file, while the new content has "ui#login.png". The update
        // must therefore put a folder where a file was.
        std::map<std::string, std::string> installed{{"ui", "the ui file of version 1"}};
        for (int i = 0; i < kDropped; ++i)
            installed[Name("old", i)] = Body(Name("old", i), 1);
        for (int i = 0; i < kKept; ++i)
            installed[Name("keep", i)] = Body(Name("keep", i), 1);
        for (int i = 0; i < kChanged; ++i)
            installed[Name("change", i)] = Body(Name("change", i), 1);
        InstallContent(installed, QuittingMain());
        // The same body as installed, so size and digest match the local manifest.
        for (int i = 0; i < kKept; ++i)
            Remote(Name("keep", i), Body(Name("keep", i), 1));
        for (int i = 0; i < kChanged; ++i)
            Remote(Name("change", i), Body(Name("change", i), 2));
        for (int i = 0; i < kAdded; ++i)
            Remote(Name("new", i), Body(Name("new", i), 2));
        Remote("ui#login.png", "the login picture");
    }

    // Also notes the body for the final comparison; a file added through AddRemoteFile directly
    // would not be checked there.
    void Remote(const std::string& path, const std::string& body) {
        AddRemoteFile(path, body);
        remote_[path] = body;
    }

    // Searches all subfolders, since a replacement cut short by the kill may leave its temporary
    // beside any content file.
    static std::vector<fs::path> TemporaryFiles(const fs::path& folder) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (IsReplacementTemporary(entry.path().filename().string()))
                found.push_back(entry.path());
        return found;
    }

    std::map<std::string, std::string> remote_;
};

TEST_P(KillSweepTest, ACompleteRunAfterTheKillLeavesTheUpdateWhole) {
    StartShell(GetParam().pauseAt);
    int status = WaitForShell(WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << ShellLog();
    KillShell();

    StartShell();
    status = WaitForShell();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ShellLog();
    // Covers kept, changed and added files alike, whether the killed run or the second one stored
    // them. "ui/login.png" can be read only if the old "ui" file gave way to a folder.
    for (const auto& [path, body] : remote_) {
        std::string assetPath = path;
        std::replace(assetPath.begin(), assetPath.end(), '#', '/');
        EXPECT_EQ(StoredFile(assetPath), body) << path;
    }
    for (int i = 0; i < kDropped; ++i)
        EXPECT_FALSE(fs::exists(data / "old" / (std::to_string(i) + ".ab"))) << i;
    ExpectTheNewManifestAndVersion();
    // The record of pending removals must be gone too, even when the kill came with part of the
    // dropped files deleted, as at "obsolete-file-removed=30".
    EXPECT_FALSE(fs::exists(data / "obsolete_files.json"));
    EXPECT_EQ(TemporaryFiles(data), std::vector<fs::path>{});
}

// Spread over the download (files written, not yet renamed; a resume record written),
// the saves, and the removal of the dropped files.
INSTANTIATE_TEST_SUITE_P(
    Moments, KillSweepTest,
    ::testing::Values(KillMoment{"asset-pending=0"}, KillMoment{"asset-pending=80"},
                      KillMoment{"files-committed=120"}, KillMoment{"asset-pending=160"},
                      KillMoment{"asset-pending=240"}, KillMoment{"before-saves"},
                      KillMoment{"removal-recorded"}, KillMoment{"between-saves"},
                      KillMoment{"before-obsolete-removal"},
                      KillMoment{"obsolete-file-removed=30"}));

}  // namespace
}  // namespace velmor::test
