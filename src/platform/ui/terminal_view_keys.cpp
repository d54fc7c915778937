#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/ui/terminal_view.h"
#include "platform/ui/ui_button.h"

namespace velmor {

namespace {

// The terminal mode to restore, reachable from atexit and signal handlers.
struct SavedMode {
    int fd = -1;
    termios mode{};
};
SavedMode saved;
volatile sig_atomic_t rawModeActive = 0;
constexpr std::array kRestoringSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
std::array<bool, kRestoringSignals.size()> installedHandler{};

void RestoreSavedMode() {
    if (!rawModeActive)
        return;
    tcsetattr(saved.fd, TCSANOW, &saved.mode);
    rawModeActive = 0;
}

void RestoreAndDie(int signal) {
    RestoreSavedMode();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void InstallSignalHandlers() {
    for (size_t i = 0; i < kRestoringSignals.size(); ++i) {
        struct sigaction current {};
        sigaction(kRestoringSignals[i], nullptr, &current);
        if (current.sa_handler != SIG_DFL)
            continue;
        struct sigaction restoring {};
        restoring.sa_handler = RestoreAndDie;
        sigemptyset(&restoring.sa_mask);
        sigaction(kRestoringSignals[i], &restoring, nullptr);
        installedHandler[i] = true;
    }
}

void RemoveSignalHandlers() {
    for (size_t i = 0; i < kRestoringSignals.size(); ++i) {
        if (!installedHandler[i])
            continue;
        struct sigaction current {};
        sigaction(kRestoringSignals[i], nullptr, &current);
        if (current.sa_handler == RestoreAndDie)
            ::signal(kRestoringSignals[i], SIG_DFL);
        installedHandler[i] = false;
    }
}

// A terminal that is ours to read: a background process would be stopped by reading it.
bool IsForegroundTerminal(int fd) {
    return isatty(fd) == 1 && tcgetpgrp(fd) == getpgrp();
}

enum class Key { None, Enter, Escape, F1 };

// Reads one key at bytes[i] and moves past it. Escape sequences of other keys are skipped.
Key NextKey(std::string_view bytes, size_t& i) {
    char c = bytes[i++];
    if (c == '\r') {
        if (i < bytes.size() && bytes[i] == '\n')
            ++i;
        return Key::Enter;
    }
    if (c == '\n')
        return Key::Enter;
    if (c != '\x1b')
        return Key::None;
    if (i >= bytes.size() || bytes[i] == '\x1b')
        return Key::Escape;
    char kind = bytes[i];
    if (kind == 'O') {
        // SS3: "ESC O P" is F1.
        i = std::min(i + 2, bytes.size());
        return bytes[i - 1] == 'P' ? Key::F1 : Key::None;
    }
    if (kind != '[')
        return Key::Escape;
    ++i;
    if (i < bytes.size() && bytes[i] == '[') {
        // The Linux console: "ESC [ [ A" is F1.
        i = std::min(i + 2, bytes.size());
        return bytes[i - 1] == 'A' ? Key::F1 : Key::None;
    }
    size_t start = i;
    while (i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E))
        ++i;
    if (i >= bytes.size())
        return Key::None;
    std::string_view parameters = bytes.substr(start, i - start);
    char final = bytes[i++];
    if (final == 'P' || (final == '~' && parameters == "11"))
        return Key::F1;
    return Key::None;
}

}  // namespace

void TerminalView::OpenKeys() {
    int fd = options_.inputFd;
    // A terminal of another process group stops whoever reads it: leave it alone.
    inputOpen_ = fd >= 0 && (isatty(fd) != 1 || IsForegroundTerminal(fd));
    if (!inputOpen_ || rawModeActive || isatty(fd) != 1)
        return;
    termios mode{};
    if (tcgetattr(fd, &mode) != 0)
        return;
    saved = {fd, mode};
    // Keys arrive one by one without echo; Ctrl-C still interrupts.
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    mode.c_cc[VMIN] = 0;
    mode.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &mode) != 0)
        return;
    rawModeActive = 1;
    rawMode_ = true;
    static bool atExitRegistered = false;
    if (!atExitRegistered)
        atExitRegistered = std::atexit(RestoreSavedMode) == 0;
    InstallSignalHandlers();
}

void TerminalView::CloseKeys() {
    inputOpen_ = false;
    if (!rawMode_)
        return;
    RestoreSavedMode();
    RemoveSignalHandlers();
    rawMode_ = false;
}

void TerminalView::ReadKeys(Input& input) {
    RunDueAutoConfirm();
    std::array<char, 256> buffer{};
    // Bounded: keys typed while this runs wait for the next frame.
    for (int reads = 0; inputOpen_ && reads < 16; ++reads) {
        pollfd ready{options_.inputFd, POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0)
            return;
        ssize_t count = read(options_.inputFd, buffer.data(), buffer.size());
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count <= 0) {
            inputOpen_ = false;
            return;
        }
        HandleKeys(std::string_view(buffer.data(), static_cast<size_t>(count)), input);
    }
}

void TerminalView::HandleKeys(std::string_view bytes, Input& input) {
    for (size_t i = 0; i < bytes.size();) {
        switch (NextKey(bytes, i)) {
            case Key::Enter:
                input.Tap(KeyCode::Enter);
                ClickIfShown(visibleConfirm_);
                break;
            case Key::Escape:
                input.Tap(KeyCode::Escape);
                break;
            case Key::F1:
                input.Tap(KeyCode::F1);
                break;
            case Key::None:
                break;
        }
    }
}

}  // namespace velmor
