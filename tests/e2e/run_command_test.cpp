/*
 * Checks `velmor run` mostly from outside: the tests start the built program in a temporary folder
 * and judge its exit status, standard output and standard error. Pages are expected on standard
 * output, log lines and errors on standard error; status 2 means a bad configuration and 3 a run
 * that gave up. The precedence of flags over the file is tested in-process instead, by passing the
 * result of ReadRunConfig to ResolveRunOptions. Tests that boot a game must call WriteGame()
 * before they run the program with Arguments().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/run_command.h"
#include "e2e/boot_fixture.h"
#include "e2e/velmor_program.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RunCommand, HelpListsEveryFlag) {
    TempDir dir;
    auto help = RunVelmor(dir.path(), "run --help");
    EXPECT_EQ(help.status, 0);
    // The list is kept by hand: a new flag is checked only once it is added here.
    for (const char* flag :
         {"--config", "--package", "--data", "--resources", "--pass-file", "--screen", "--app-id",
          "--zuzavi-app-id", "--editor", "--fast", "--yes", "--frames", "--log",
          "--peer-public-key", "--game-private-key", "--content-key"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

// The window, sound and video libraries, with the display and sound servers' libraries
// they bring, are loaded by the first window, sound or video: linked, they made up half of
// every start, though an update in a terminal uses none of them.
TEST(RunCommand, StartsWithoutTheWindowSoundOrVideoLibraries) {
    TempDir dir;
    // With this variable set, the dynamic loader prints the libraries it would load and exits
    // without running the program, as ldd does.
    auto loaded = RunInShell(dir.path(), "LD_TRACE_LOADED_OBJECTS=1 " + Quoted(VELMOR_PROGRAM));
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    // A control: without a library known to be linked, an empty listing would pass the checks
    // below.
    ASSERT_NE(loaded.out.find("libcurl"), std::string::npos) << loaded.out;
    for (const char* library : {"libSDL2", "libasound", "libavcodec", "libX11", "libwayland"})
        EXPECT_EQ(loaded.out.find(library), std::string::npos) << library << " in\n" << loaded.out;
}

TEST(RunCommand, ConfigurationErrorsAreOneLineAndStatusTwo) {
    TempDir dir;
    fs::create_directories(dir / "package");
    std::ofstream(dir / "pass.txt") << "a pass phrase\n";
    std::ofstream(dir / "bad.json") << R"({"package": "package", "colour": "red"})";
    // 1e400 is beyond the range of a double, so the JSON parser itself rejects the file before its
    // keys are looked at.
    std::ofstream(dir / "huge.json") << R"({"frames": 1e400})";
    std::ofstream(dir / "keys.txt") << "ed25519 AAAA\n";
    const std::pair<const char*, const char*> cases[] = {
        {"run --pass-file pass.txt --data d", "no package folder"},
        {"run --package missing --pass-file pass.txt --data d", "missing does not exist"},
        {"run --package pass.txt --pass-file pass.txt --data d", "pass.txt is not a folder"},
        {"run --package package --pass-file nowhere.txt --data d", "nowhere.txt"},
        {"run --package package --data d", "no pass file"},
        {"run --package package --pass-file pass.txt --data d --screen big", "screen"},
        {"run --config bad.json --pass-file pass.txt", "unknown key \"colour\""},
        {"run --config none.json", "none.json"},
        {"run --config huge.json", "huge.json is not valid JSON"},
        {"run --package package --pass-file pass.txt --data d --content-key keys.txt",
         "content key file \"keys.txt\": line 1"},
    };
    for (const auto& [arguments, named] : cases) {
        auto outcome = RunVelmor(dir.path(), arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        // Exactly one newline: the message must end its line, and no usage text or second error
        // may follow it.
        EXPECT_EQ(Lines(outcome.err), 1) << arguments << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(named), std::string::npos) << arguments << ": " << outcome.err;
        EXPECT_EQ(outcome.out, "") << arguments;
    }
}

TEST(RunCommand, FlagsWinOverTheFileWhosePathsAreItsOwn) {
    TempDir dir;
    fs::create_directories(dir / "conf");
    std::ofstream(dir / "conf" / "velmor.json")
        << R"({"package": "pkg", "data": "/abs/data", "screen": "800x600", "fast": true,)"
           R"( "frames": 12, "app-id": "from.file", "sdk-answers": "answers.json",)"
           R"( "umeng-android-key": "from.file", "analytics-host": "http://file.test"})";
    auto file = ReadRunConfig(dir / "conf" / "velmor.json");
    // The three flags are also in the file with other values, so each shows which side wins:
    // frames is 12 in the file and 5 here, and 5 is expected.
    auto options = ResolveRunOptions(
        {{"app-id", "from.flag"}, {"frames", "5"}, {"analytics-host", "http://flag.test"}}, file);
    // A relative path in the file starts from the file's folder, conf, not from the working
    // directory; the absolute data path stays as written.
    EXPECT_EQ(options.package, dir.path() / "conf" / "pkg");
    EXPECT_EQ(options.data, "/abs/data");
    EXPECT_EQ(options.screenWidth, 800);
    EXPECT_EQ(options.screenHeight, 600);
    EXPECT_TRUE(options.fast);
    // Set by neither the flags nor the file, so this is the default.
    EXPECT_FALSE(options.yes);
    EXPECT_EQ(options.frames, 5);
    EXPECT_EQ(options.appId, "from.flag");
    EXPECT_EQ(options.sdk.simulatedAnswers, dir.path() / "conf" / "answers.json");
    EXPECT_EQ(options.sdk.umengAndroidKey, "from.file");
    EXPECT_EQ(options.sdk.analyticsHost, "http://flag.test");
}

// A boot through the program: the pages and the extraction progress reach the
// output, and the scripts end the run.
class ProgramBoot : public BootTest {
  protected:
    void WriteGame() {
        Scripts scripts{{"Main.lua.txt", R"(
SettingsStore.SetInt("showLoad", 2)
local frames = 0
function update()
    frames = frames + 1
    if frames == 5 then
        Log.Info("the game quits")
        Application.Quit()
    end
end
)"}};
        // The many small modules give the extraction steps to report, since the tests look for a
        // percentage between 1 and 99.
        for (int i = 0; i < 300; ++i)
            scripts["data/m" + std::to_string(i) + ".lua.txt"] = "return " + std::to_string(i);
        WritePackage("1.0.0", scripts);
    }
    // A shell parses these words, hence the single quotes; no path may contain one itself. The
    // frame limit only bounds a game that fails to quit, as the script ends the run at its fifth
    // update.
    std::string Arguments() const {
        return "run --package '" + package.string() + "' --data '" + data.string() +
               "' --pass-file '" + (dir / "pass.txt").string() + "' --resources '" +
               options.resources.string() + "' --fast --yes --frames 1000000";
    }
};

TEST_F(ProgramBoot, ShowsThePagesAndTheExtractionProgress) {
    WriteGame();
    auto outcome = RunVelmor(dir.path(), Arguments());
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    size_t unpacking = outcome.out.find("Unpacking the game files");
    size_t checking = outcome.out.find("Checking for updates");
    size_t loading = outcome.out.find("Loading the game");
    EXPECT_NE(unpacking, std::string::npos) << outcome.out;
    EXPECT_LT(unpacking, checking);
    EXPECT_LT(checking, loading);
    std::smatch percent;
    // Searching only between the two page titles keeps a percentage shown by a later page from
    // passing for extraction progress.
    std::string unpackPart = outcome.out.substr(unpacking, checking - unpacking);
    // Matches 1% to 99% but neither 0% nor 100%, so the output must show a stage in between.
    EXPECT_TRUE(std::regex_search(unpackPart, percent, std::regex(R"(\b([1-9][0-9]?)%)")))
        << unpackPart;
    EXPECT_NE(outcome.err.find("This is the latest version."), std::string::npos);
    EXPECT_NE(outcome.err.find("the game quits"), std::string::npos);
}

// A publisher that stays down: each retry waits longer (on the virtual clock, so the test
// does not wait), and the sixth showing of the failure page ends the run with its reason.
TEST_F(ProgramBoot, AYesRunGivesUpOnAServerThatStaysDown) {
    WriteGame();
    AnswerHotfix({500, "down"});
    auto outcome = RunVelmor(dir.path(), Arguments());
    EXPECT_EQ(outcome.status, 3) << outcome.err;
    const std::string reason =
        "velmor: gave up after 5 automatic confirmations in a row of: The update server could "
        "not be reached. Confirm to try again.\n";
    // The log shares standard error, so the reason is matched at its end: it must be the last
    // thing printed.
    EXPECT_TRUE(outcome.err.ends_with(reason)) << Excerpt(outcome.err);
    // The first request plus five confirmed retries. The boot asks for the version only after a
    // hot-fix answer, so that count stays at zero.
    EXPECT_EQ(RequestsTo("/hotfix"), 6u);
    EXPECT_EQ(RequestsTo("/version"), 0u);
}

TEST_F(ProgramBoot, DrawsInPlaceOnATerminal) {
    if (std::system("command -v script >/dev/null") != 0)
        GTEST_SKIP() << "no script(1) for a pseudo-terminal";
    WriteGame();
    // The -e option passes on the program's exit status, without which the check for 0 would see
    // that of script itself. The single-quoted paths sit inside the double-quoted -c argument, and
    // the typescript goes to /dev/null.
    std::string command = "script -qefc \"'" VELMOR_PROGRAM "' " + Arguments() + "\" /dev/null";
    auto outcome = RunInShell(dir.path(), command);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // On the pseudo-terminal the program's output and error streams merge, so everything is looked
    // for in outcome.out.
    EXPECT_NE(outcome.out.find("Unpacking the game files"), std::string::npos);
    EXPECT_NE(outcome.out.find("Loading the game"), std::string::npos);
    // Escape followed by [ opens a terminal control sequence, which plain line-by-line output
    // would not contain.
    EXPECT_NE(outcome.out.find("\x1b["), std::string::npos) << "no in-place drawing";
    std::smatch percent;
    EXPECT_TRUE(std::regex_search(outcome.out, percent, std::regex(R"(\b([1-9][0-9]?)%)")));
}

}  // namespace
}  // namespace velmor::test
