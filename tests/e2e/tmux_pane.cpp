/*
 * Runs a shell command in a private tmux session, and reads or types into its screen by starting a
 * short tmux client for each request. The constructor writes the configuration and starts the
 * server; later calls find that server by its socket path. Both waits poll: one searches the
 * captured screen, the other reads a status file that the pane's shell writes after the command.
 */
#include "e2e/tmux_pane.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "e2e/velmor_program.h"
#include "support/poll.h"

namespace velmor::test {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kDeadline = std::chrono::seconds(60);
constexpr const char* kSession = "velmor";

// A word of a shell command line, quoted.
std::string Word(const std::string& text) {
    std::string quoted = "'";
    // A quote cannot be escaped inside single quotes, so it closes the word, adds an escaped quote
    // and opens the word again: it's becomes 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

TmuxPane::TmuxPane(const fs::path& dir, const std::string& commandLine, int columns, int rows)
    : socket_(dir / "tmux.socket"), statusFile_(dir / "tmux.status") {
    if (::access(kProgram, X_OK) != 0)
        throw std::runtime_error(std::string("tmux is not installed at ") + kProgram +
                                 ": run scripts/setup, which installs it");
    // Read when the server starts, before the session's command can end.
    fs::path configuration = dir / "tmux.conf";
    std::ofstream(configuration) << "set -g remain-on-exit on\nset -g status off\n";
    // The pane's command is one quoted word for the outer shell, with the status path quoted once
    // more for the pane's shell. "started" is printed only when tmux succeeds; pclose's result is
    // not looked at.
    std::string started =
        Tmux("-f " + Word(configuration.string()) + " new-session -d -s " + kSession + " -x " +
             std::to_string(columns) + " -y " + std::to_string(rows) + " " +
             Word(commandLine + "; echo $? >" + Word(statusFile_.string())) + " && echo started");
    if (started.find("started") == std::string::npos)
        throw std::runtime_error("tmux did not start a session: " + started);
}

TmuxPane::~TmuxPane() {
    Tmux("kill-server");
}

std::string TmuxPane::Tmux(const std::string& arguments) const {
    std::string command =
        std::string(kProgram) + " -S " + Word(socket_.string()) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer{};
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        output.append(buffer.data(), got);
    return output;
}

std::string TmuxPane::Capture(bool withEscapes) const {
    return Tmux(std::string("capture-pane -p ") + (withEscapes ? "-e " : "") + "-t " + kSession);
}

bool TmuxPane::WaitFor(const std::string& text) const {
    return PollUntil([&] { return Capture().find(text) != std::string::npos; }, kDeadline);
}

void TmuxPane::SendKeys(const std::string& keys) const {
    Tmux(std::string("send-keys -t ") + kSession + " " + Word(keys));
}

int TmuxPane::WaitForExit() const {
    std::string status;
    bool ended = PollUntil(
        [&] {
            status = ReadFile(statusFile_);
            // echo writes the newline last, so text without it is not complete yet. stoi stops
            // there: "3\n" gives 3.
            return status.ends_with("\n");
        },
        kDeadline);
    return ended ? std::stoi(status) : -1;
}

}  // namespace velmor::test
