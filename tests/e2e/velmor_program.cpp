/*
 * Starts the velmor program for tests and examines what it prints. VelmorChild runs it in the
 * background with both output streams joined in one pipe; WaitForOutput and Wait collect that text
 * through ReadSome, and Wait also reaps the process. RunInShell and RunVelmor instead block until
 * a command line has finished and return its exit code and separate streams. The last functions
 * check collected text and put an excerpt into their failure messages.
 */
#include "e2e/velmor_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

extern char** environ;

namespace velmor::test {

namespace fs = std::filesystem;

namespace {

// Counted anew for each WaitForOutput or Wait call, not for the life of the child.
constexpr auto kChildDeadline = std::chrono::seconds(60);

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn.
// The closing null is the end mark that argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

VelmorChild::VelmorChild(const fs::path& dir, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const fs::path& program) {
    int pipe[2];
    // Close-on-exec keeps the original pipe ends out of started programs. The copies made by dup2
    // for streams 1 and 2 lack the flag and survive.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp(environment);
    for (char** variable = environ; *variable; ++variable) {
        std::string_view entry(*variable);
        bool overridden = std::any_of(environment.begin(), environment.end(), [&](auto& given) {
            // Compares the name including '=', so a given "HOME=/x" replaces an inherited
            // "HOME=/root" but leaves "HOMEPAGE=1" alone. Each given entry must contain '='.
            return entry.starts_with(given.substr(0, given.find('=') + 1));
        });
        if (!overridden)
            envp.emplace_back(entry);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 2);
    auto args = Pointers(argv);
    auto env = Pointers(envp);
    int error = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), env.data());
    // The parent then closes its write end too; while it stayed open, reading would not reach end
    // of file after the child's exit.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    out_ = pipe[0];
    if (error != 0)
        throw std::runtime_error(std::string("cannot start velmor: ") + std::strerror(error));
}

// After Wait the pid is -1 and must not be passed to kill, where it would address a whole range of
// processes.
VelmorChild::~VelmorChild() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
}

// Appends one chunk of at most 4096 bytes. False can mean deadline, end of output or an error;
// callers that care have to check the clock.
bool VelmorChild::ReadSome(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{out_, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
        return false;
    char buffer[4096];
    ssize_t got = ::read(out_, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    output_.append(buffer, static_cast<size_t>(got));
    return true;
}

// Searches the whole output so far, so text that was read earlier counts at once.
bool VelmorChild::WaitForOutput(const std::string& text) {
    auto deadline = std::chrono::steady_clock::now() + kChildDeadline;
    while (output_.find(text) == std::string::npos)
        if (!ReadSome(deadline))
            return false;
    return true;
}

void VelmorChild::Signal(int signal) {
    ::kill(pid_, signal);
}

// Drains the pipe before waiting, since a child blocked on a full pipe would not exit. Returns -1
// if a signal ended the child.
int VelmorChild::Wait() {
    auto deadline = std::chrono::steady_clock::now() + kChildDeadline;
    while (ReadSome(deadline)) {
    }
    if (std::chrono::steady_clock::now() >= deadline)
        ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Outcome RunInShell(const fs::path& dir, const std::string& commandLine) {
    // The braces make the redirections cover the whole command line, even several commands.
    std::string command =
        "cd " + Quoted(dir) + " && { " + commandLine + "; } >.stdout 2>.stderr </dev/null";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / ".stdout"),
            ReadFile(dir / ".stderr")};
}

Outcome RunVelmor(const fs::path& dir, const std::string& arguments) {
    return RunInShell(dir, Quoted(VELMOR_PROGRAM) + " " + arguments);
}

// Keeps spaces and '$' from the shell; the path itself must not contain a single quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Up to 12000 characters stay whole; of 15000 the middle 3000 are left out.
std::string Excerpt(const std::string& text) {
    constexpr size_t kEnd = 6000;
    if (text.size() <= 2 * kEnd)
        return text;
    return text.substr(0, kEnd) + "\n[... " + std::to_string(text.size() - 2 * kEnd) +
           " characters ...]\n" + text.substr(text.size() - kEnd);
}

::testing::AssertionResult AppearInOrder(const std::string& text,
                                         const std::vector<std::string>& pieces) {
    size_t from = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        size_t at = text.find(pieces[i], from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure()
                   << "\"" << pieces[i] << "\" does not follow "
                   << (i == 0 ? std::string("the start") : "\"" + pieces[i - 1] + "\"") << " in:\n"
                   << Excerpt(text);
        // Continues behind the match, so pieces cannot overlap: "ab" followed by "b" is not found
        // in "ab".
        from = at + pieces[i].size();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BarsStopAtTheirMaximum(const std::string& output) {
    const std::regex bar(R"(\] ([0-9.]+)/([0-9.]+))");
    int bars = 0;
    for (std::sregex_iterator it(output.begin(), output.end(), bar), end; it != end; ++it) {
        ++bars;
        if (std::stod((*it)[1]) > std::stod((*it)[2]))
            return ::testing::AssertionFailure() << "the bar " << it->str() << " overflows";
    }
    // Without this, output that has no bar at all would pass.
    if (bars == 0)
        return ::testing::AssertionFailure() << "no progress bar in:\n" << Excerpt(output);
    return ::testing::AssertionSuccess();
}

}  // namespace velmor::test
