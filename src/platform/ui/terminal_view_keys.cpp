#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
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

// The key of a printable character, if it is one the engine tells apart.
std::optional<KeyCode> CharacterKey(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (c - '0'));
    switch (c) {
        case ' ':
            return KeyCode::Space;
        case '\t':
            return KeyCode::Tab;
        case '\x7f':
        case '\b':
            return KeyCode::Backspace;
        default:
            return std::nullopt;
    }
}

// "ESC [ n ~" keys.
std::optional<KeyCode> TildeKey(std::string_view number) {
    static const std::pair<std::string_view, KeyCode> keys[] = {
        {"1", KeyCode::Home}, {"2", KeyCode::Insert}, {"3", KeyCode::Delete},
        {"4", KeyCode::End},  {"5", KeyCode::PageUp}, {"6", KeyCode::PageDown},
        {"7", KeyCode::Home}, {"8", KeyCode::End},    {"11", KeyCode::F1},
        {"12", KeyCode::F2},  {"13", KeyCode::F3},    {"14", KeyCode::F4},
        {"15", KeyCode::F5},  {"17", KeyCode::F6},    {"18", KeyCode::F7},
        {"19", KeyCode::F8},  {"20", KeyCode::F9},    {"21", KeyCode::F10},
        {"23", KeyCode::F11}, {"24", KeyCode::F12},
    };
    for (const auto& [text, key] : keys)
        if (number == text)
            return key;
    return std::nullopt;
}

// Keys named by the last letter of a sequence (CSI or SS3): arrows, Home, End, F1 to F4.
std::optional<KeyCode> LetterKey(char final) {
    switch (final) {
        case 'A':
            return KeyCode::Up;
        case 'B':
            return KeyCode::Down;
        case 'C':
            return KeyCode::Right;
        case 'D':
            return KeyCode::Left;
        case 'H':
            return KeyCode::Home;
        case 'F':
            return KeyCode::End;
        case 'P':
            return KeyCode::F1;
        case 'Q':
            return KeyCode::F2;
        case 'R':
            return KeyCode::F3;
        case 'S':
            return KeyCode::F4;
        default:
            return std::nullopt;
    }
}

// Reads one key at bytes[i] and moves past it. Sequences of keys the engine does not know
// are skipped.
std::optional<KeyCode> NextKey(std::string_view bytes, size_t& i) {
    char c = bytes[i++];
    if (c == '\r') {
        if (i < bytes.size() && bytes[i] == '\n')
            ++i;
        return KeyCode::Enter;
    }
    if (c == '\n')
        return KeyCode::Enter;
    if (c != '\x1b')
        return CharacterKey(c);
    if (i >= bytes.size() || bytes[i] == '\x1b')
        return KeyCode::Escape;
    char kind = bytes[i];
    if (kind == 'O') {
        // SS3: "ESC O P" is F1, "ESC O A" the up arrow.
        i = std::min(i + 2, bytes.size());
        return LetterKey(bytes[i - 1]);
    }
    if (kind != '[')
        return KeyCode::Escape;
    ++i;
    if (i < bytes.size() && bytes[i] == '[') {
        // The Linux console: "ESC [ [ A" to "ESC [ [ E" are F1 to F5.
        i = std::min(i + 2, bytes.size());
        char which = bytes[i - 1];
        if (which < 'A' || which > 'E')
            return std::nullopt;
        return which == 'E' ? KeyCode::F5 : LetterKey(static_cast<char>('P' + (which - 'A')));
    }
    size_t start = i;
    while (i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E))
        ++i;
    if (i >= bytes.size())
        return std::nullopt;
    std::string_view parameters = bytes.substr(start, i - start);
    char final = bytes[i++];
    if (final == '~')
        return TildeKey(parameters.substr(0, parameters.find(';')));
    return LetterKey(final);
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
        std::optional<KeyCode> key = NextKey(bytes, i);
        if (!key)
            continue;
        input.Tap(*key);
        if (*key == KeyCode::Enter)
            ClickIfShown(visibleConfirm_);
    }
}

}  // namespace velmor
