/*
 * Runs a real nginx for a test, from a filled-in configuration template to a reaped process.
 * Construction writes the configuration, spawns the child and polls until it accepts connections
 * and its pid file names it. The child's pid is the state that ties the steps together: it is -1
 * whenever there is no process to signal or reap, which makes stopping repeatable. Logs land in
 * the prefix folder, where both the request list and the texts of start errors are read from.
 */
#include "e2e/nginx_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "e2e/velmor_program.h"
#include "support/poll.h"

// POSIX leaves this declaration to the program; the child gets the test's own environment through
// it.
extern char** environ;

namespace velmor::test {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kStartDeadline = std::chrono::seconds(10);
constexpr std::chrono::milliseconds kStopDeadline = std::chrono::seconds(10);

// The search resumes behind the inserted text, so a replacement that contains the marker is not
// replaced again. The marker must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Connects and closes at once, sending nothing. Each probe uses a new socket, and failing to get
// one counts as not accepting.
bool Accepts(int port) {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// Takes a raw waitpid status, in which the exit code is packed: exit code 1 reads "status 1", a
// kill by SIGKILL "signal 9".
std::string EndDescription(int status) {
    if (WIFEXITED(status))
        return "status " + std::to_string(WEXITSTATUS(status));
    return "signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

// The order is fixed: the folder must exist for the configuration, and the configuration for the
// spawn. When a constructor throws, the destructor does not run, so the later steps clean up the
// child themselves before they throw.
NginxServer::NginxServer(fs::path prefix, const fs::path& root, int port)
    : prefix_(std::move(prefix)) {
    if (::access(kProgram, X_OK) != 0)
        throw std::runtime_error(std::string("nginx is not installed at ") + kProgram +
                                 ": run scripts/setup, which installs it");
    fs::create_directories(prefix_);
    WriteConfiguration(root, port);
    Spawn();
    WaitUntilListening(port);
}

NginxServer::~NginxServer() {
    Stop();
}

void NginxServer::WriteConfiguration(const fs::path& root, int port) const {
    fs::path source = fs::path(VELMOR_SOURCE_DIR) / "tests" / "e2e" / "nginx.conf.in";
    std::string text = ReadFile(source);
    if (text.empty())
        throw std::runtime_error("cannot read " + source.string());
    ReplaceAll(text, "@PREFIX@", prefix_.string());
    ReplaceAll(text, "@PORT@", std::to_string(port));
    // Made absolute because nginx resolves a relative root against its prefix, not against the
    // test's working folder.
    ReplaceAll(text, "@ROOT@", fs::absolute(root).string());
    std::ofstream(prefix_ / "nginx.conf", std::ios::binary | std::ios::trunc) << text;
}

void NginxServer::Spawn() {
    std::string prefix = prefix_.string() + "/";
    std::string configuration = (prefix_ / "nginx.conf").string();
    std::string errorLog = (prefix_ / "error.log").string();
    std::string stderrLog = (prefix_ / "stderr.log").string();
    // Startup errors come before the configured log is open; -e moves even those
    // out of the system's log folder.
    std::vector<std::string> arguments = {kProgram,      "-p", prefix,  "-c",
                                          configuration, "-e", errorLog};
    // argv points into the strings of arguments, which must stay unchanged until the spawn. The
    // closing null pointer marks the end of the list.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stderrLog.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of stdout: stderr copies whatever stdout is at that moment, so both
    // end up in stderr.log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    int error = posix_spawn(&pid_, kProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error instead of setting errno. The pid is unspecified then, so it
    // is reset.
    if (error != 0) {
        pid_ = -1;
        throw std::runtime_error(std::string("cannot start ") + kProgram + ": " +
                                 std::strerror(error));
    }
}

void NginxServer::WaitUntilListening(int port) {
    int status = 0;
    bool exited = false;
    bool listening = PollUntil(
        [&] {
            // The result is latched because waitpid reports an ended child only once. Matching the
            // pid file with this child's pid keeps another server on the same port from passing
            // for it.
            exited = exited || ::waitpid(pid_, &status, WNOHANG) == pid_;
            // The pid file comes last in nginx's start.
            return exited || (Accepts(port) && ReadFile(pidFile()) == std::to_string(pid_) + "\n");
        },
        kStartDeadline);
    if (exited) {
        // The child is already reaped and its pid may be reused, so nothing may signal it any
        // more.
        pid_ = -1;
        throw std::runtime_error("nginx ended at start (" + EndDescription(status) + ")" +
                                 Diagnostics());
    }
    if (!listening) {
        Stop();
        throw std::runtime_error("nginx does not answer on 127.0.0.1:" + std::to_string(port) +
                                 " with its pid in " + pidFile().string() + Diagnostics());
    }
}

void NginxServer::Stop() {
    // Covers a second call, such as the destructor's after an explicit Stop. It also matters that
    // kill would take 0 or -1 as a group of processes.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGQUIT);
    bool ended =
        PollUntil([&] { return ::waitpid(pid_, nullptr, WNOHANG) == pid_; }, kStopDeadline);
    // SIGKILL cannot be caught, so the blocking wait that follows it comes to an end.
    if (!ended) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

std::vector<std::string> NginxServer::Requests() const {
    std::vector<std::string> lines;
    std::istringstream log(ReadFile(prefix_ / "access.log"));
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

std::string NginxServer::Diagnostics() const {
    return "\n--- nginx's output:\n" + ReadFile(prefix_ / "stderr.log") + "--- error.log:\n" +
           ReadFile(prefix_ / "error.log");
}

}  // namespace velmor::test
