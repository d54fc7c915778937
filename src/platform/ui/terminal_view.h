#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/ui/terminal_panel.h"

namespace velmor {

class Engine;
class UiButton;
struct TerminalFrame;

struct TerminalViewOptions {
    std::ostream* out = nullptr;   // the drawing; standard output when null
    std::ostream* log = nullptr;   // engine log lines; standard error when null
    int outputFd = 1;              // asked whether it is a terminal and how large
    int inputFd = 0;               // where keys come from; -1 for none
    std::optional<bool> terminal;  // draw in place; by default when outputFd is a terminal
    // On a terminal: colours and attributes; by default unless NO_COLOR is set (and not
    // empty) or TERM is unset or "dumb".
    std::optional<bool> colour;
    // On a terminal: box-drawing characters; by default when the locale (LC_ALL, LC_CTYPE,
    // LANG) is UTF-8, ASCII otherwise.
    std::optional<bool> unicode;
    int columns = 0, rows = 0;  // terminal size; 0 asks outputFd (80 x 24 when it cannot tell)
    // Click the confirm button of every new showing of a prompt. The first showing is
    // clicked at once; a prompt shown again in a row is clicked after 1, 2, 4 ... (at most
    // 30) seconds of the engine's clock, and its sixth showing in a row is given up on.
    bool autoConfirm = false;
    bool routeLog = true;  // take over the engine log's sink while attached
    bool drawUi = true;    // false while a window shows the UI: log lines only
    // Told why automatic confirmation gave up (one line); the view then clicks no more.
    std::function<void(const std::string& reason)> onGiveUp;
};

// Draws the visible UI of the open panels and shown windows as text, at the
// end of every frame (the engine's View stage).
//
// On a terminal the drawing is a framed panel (the captions, the texts and bars,
// the buttons) redrawn in place whenever it changes; an engine log line that the
// view takes clears the panel, is printed, and the panel is drawn again below it.
// Otherwise each text that changed is printed once, as a line.
//
// Keys are read without blocking at the start of every frame: Enter clicks
// the confirm button on screen at once, Escape and F1 go to the engine's input. A
// terminal used for keys is put in non-canonical, no-echo mode while
// attached; the mode is restored on Detach, at exit, and on SIGINT, SIGTERM,
// SIGHUP and SIGQUIT unless the program handles those itself.
class TerminalView {
  public:
    // Automatic confirmations of one prompt in a row before the view gives up on it.
    static constexpr int kMaxAutoConfirmations = 5;
    static constexpr double kMaxAutoConfirmWait = 30;

    explicit TerminalView(TerminalViewOptions options = {});
    // Detaches; detach before the engine goes if the view outlives it.
    ~TerminalView();
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    void Attach(Engine& engine);
    void Detach();
    bool isTerminal() const { return terminal_; }

    // One drawing pass; the View stage runs it every frame.
    void Draw();
    // Reads the keys typed since the last call; the engine's input source.
    void ReadKeys(Input& input);

  private:
    void DrawInPlace(const TerminalFrame& frame);
    void PrintChangedLines(const TerminalFrame& frame);
    void WriteLogLine(LogType type, std::string_view line);
    void EraseBlock();
    void WriteBlock();
    void TrackConfirm(const TerminalFrame& frame);
    void ScheduleAutoConfirm(const TerminalFrame& frame);
    void RunDueAutoConfirm();
    double Now() const;
    void ClickIfShown(const std::weak_ptr<UiButton>& button);
    void HandleKeys(std::string_view bytes, Input& input);
    void OpenKeys();
    void CloseKeys();

    TerminalViewOptions options_;
    std::ostream& out_;
    std::ostream& log_;
    bool terminal_;
    PanelStyle panelStyle_;
    Engine* engine_ = nullptr;
    int hookId_ = 0;

    // Guards the output streams and the drawn block: log lines may come from any thread.
    std::mutex outputMutex_;
    std::vector<std::string> block_;
    std::map<int, std::string> printed_;

    std::weak_ptr<UiButton> visibleConfirm_;
    // The showing last seen, the prompt clicked in a row and how often, the click to come.
    std::string seenShowing_;
    std::string repeatedPrompt_;
    int autoConfirmations_ = 0;
    bool gaveUp_ = false;
    struct AutoClick {
        std::weak_ptr<UiButton> button;
        double due = 0;
    };
    std::optional<AutoClick> pendingAutoClick_;
    bool inputOpen_ = false;
    bool rawMode_ = false;
};

}  // namespace velmor
