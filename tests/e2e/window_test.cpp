// `velmor demo --window` in a real window under Xvfb, answered by a synthetic click.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/velmor_program.h"
#include "support/poll.h"
#include "support/temp_dir.h"

extern char** environ;

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Relies on the exit status of the shell's `command -v`, which is not 0 for an unknown name. The
// name goes into the command line unquoted, so it has to be a plain word.
bool OnPath(const std::string& program) {
    return RunInShell(fs::temp_directory_path(), "command -v " + program + " >/dev/null").status ==
           0;
}

pid_t Spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions) {
    // The pointers borrow the strings in arguments, which must stay alive and unchanged until the
    // spawn call returns; the cast is there because argv wants char*.
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp looks argv[0] up on PATH and returns an error number instead of setting errno,
    // so 0 is the success value. Callers recognise failure by a pid that is not positive.
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// An X server of its own on a display number it picks itself, stopped with the object.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 3 in the child becomes the pipe's write end, matching the "-displayfd 3"
        // below.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
                     &actions);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent kept its own write end open, the read loop would see no end of file if
        // Xvfb died, and would sit out the full poll time instead.
        close(fds[1]);
        // Xvfb writes the display number once it accepts clients.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        // The 20 s limit applies to each byte. A newline, the end of the pipe or a time-out ends
        // the loop: "99" and a newline give ":99", while no digits leave the name empty, which the
        // test takes as a failed start.
        while (pid_ > 0 && poll(&ready, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number.push_back(c);
        close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// With the error code, a folder that does not exist yet counts as empty instead of throwing, which
// matters because the test polls before the program has made it.
bool HasPicture(const fs::path& folder, const std::string& page) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().find(page) != std::string::npos)
            return true;
    return false;
}

TEST(DemoWindow, AClickOnTheConfirmButtonStartsTheDownload) {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup installs them)";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TempDir dir;
    const fs::path shots = dir / "shots";
    const std::string env = "DISPLAY=" + display.name() + " ";
    const std::string demo = env + "timeout 60 " + Quoted(VELMOR_PROGRAM) +
                             " demo --window --fast --data " + Quoted(dir / "data") +
                             " --screenshots " + Quoted(shots) + " > " + Quoted(dir / "out") +
                             " 2>&1";
    pid_t pid = Spawn({"/bin/sh", "-c", demo}, nullptr);
    ASSERT_GT(pid, 0);
    int status = -1;
    // True just once: the waitpid call that sees the exit also reaps the child and fills status,
    // and a later call would return -1.
    auto ended = [&] { return waitpid(pid, &status, WNOHANG) == pid; };

    // Also stops on an early exit, so a crash does not cost the full 40 s; the assertion after it
    // tells the two outcomes apart.
    ASSERT_TRUE(PollUntil([&] { return HasPicture(shots, "get_version") || ended(); },
                          std::chrono::milliseconds(40000)))
        << Excerpt(ReadFile(dir / "out"));
    ASSERT_TRUE(HasPicture(shots, "get_version")) << Excerpt(ReadFile(dir / "out"));
    EXPECT_FALSE(HasPicture(shots, "download")) << "waits for the click";
    // The design is 1136 x 640 on a screen of that size: the button's centre in the window.
    Outcome click =
        RunInShell(dir.path(), env +
                                   "xdotool search --sync --name '^com\\.velmor\\.game$' "
                                   "mousemove --window %1 568 372 click 1");
    EXPECT_EQ(click.status, 0) << click.out << click.err;

    // status holds the real exit status only once ended() has returned true, so this has to come
    // before the WIFEXITED check.
    ASSERT_TRUE(PollUntil(ended, std::chrono::milliseconds(50000)));
    const std::string out = ReadFile(dir / "out");
    ASSERT_TRUE(WIFEXITED(status)) << Excerpt(out);
    EXPECT_EQ(WEXITSTATUS(status), 0) << Excerpt(out);
    EXPECT_TRUE(AppearInOrder(out, {"all file loaded.", "demo: echo came back"})) << Excerpt(out);
    EXPECT_TRUE(HasPicture(shots, "download"));
    EXPECT_TRUE(HasPicture(shots, "last"));
    EXPECT_EQ(out.find("Downloading the update..."), std::string::npos)
        << "with a window the terminal shows the log lines only";
}

}  // namespace
}  // namespace velmor::test
