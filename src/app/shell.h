#pragma once

#include <signal.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "sdk/sdk_configuration.h"

namespace velmor {

class TerminalView;
class WindowView;

// What `velmor run` is told (flags and velmor.json).
struct ShellOptions {
    std::filesystem::path package;    // packaged files: "version", "manifest", "LuaPath.zip"
    std::filesystem::path data;       // persistent storage root and writable data directory
    std::filesystem::path resources;  // the shell's own resources (patch screen, pictures)
    std::optional<std::filesystem::path> passFile;  // the script-code pass phrase
    // The log file: instead of standard error, or on a terminal instead of velmor.log in
    // the data folder.
    std::optional<std::filesystem::path> log;
    std::optional<std::filesystem::path> peerPublicKey;   // RSA key the scripts encipher with
    std::optional<std::filesystem::path> gamePrivateKey;  // RSA key the scripts decipher with
    // The publisher's public keys (one a line); with them only signed content is taken.
    std::optional<std::filesystem::path> contentKey;
    int screenWidth = 1136;
    int screenHeight = 640;
    std::string appId = "com.velmor.game";
    std::string zuzaviAppId;  // identifier of the ZuZavi edition; empty: none
    // The publisher's address ("http://host:port"), filled in for "{base}" in the
    // package's records; empty: the records must name their servers themselves.
    std::string publisher;
    bool editor = false;     // development platform: plain-text scripts
    bool fast = false;       // virtual clock, no frame pacing
    bool yes = false;        // answer prompts with confirm
    bool view = true;        // draw the UI in the terminal
    bool verbose = false;    // on a terminal: the log lines above the screen too
    bool gameLog = false;    // copy the log into gameLog.log in the data folder (LogWriter)
    int64_t frames = -1;     // stop after this many frames; -1: until quit
    SdkConfiguration sdk;    // keys, analytics hosts and simulated SDK answers
    bool window = false;     // show the game (and the debug GUI) in a window
    bool offscreen = false;  // draw the frames without a window
    std::optional<std::filesystem::path> screenshots;  // pictures of the patch screen's pages
    std::optional<std::filesystem::path> font;         // TrueType font of the UI's texts
    std::optional<std::filesystem::path> guiFont;      // TrueType font of the debug GUI
    std::string crashReports;  // collection address of the crash reports; empty: none sent
    // Whether the frames are drawn (in a window or offscreen); the terminal then keeps the
    // log on standard error, as it does when it is not a terminal.
    bool draws() const { return window || offscreen || screenshots.has_value(); }
};

// Where a folder that ships with the program may be, in the order to look: installed
// (PREFIX/share/velmor/<installed>, found from the program's own folder), then the
// source tree the program was built from (<inSource>), for a build that is not installed.
std::vector<std::filesystem::path> BundledFolderCandidates(const std::filesystem::path& installed,
                                                           const std::filesystem::path& inSource);
// The shell's own resources: the first of BundledFolderCandidates that exists.
// Throws ShellConfigurationError naming the places and --resources when there is none.
std::filesystem::path DefaultResourcesFolder();
// The user's state folder: $XDG_STATE_HOME, or ~/.local/state.
std::filesystem::path UserStateHome();
// velmor's own folder in it: UserStateHome()/velmor.
std::filesystem::path UserStateFolder();
// A game's data folder unless one is given: UserStateHome()/<application identifier>, so
// each game keeps its own content, settings and keys apart. Throws ShellConfigurationError
// for an identifier that cannot be a folder name.
std::filesystem::path DefaultDataFolder(const std::string& appId);

// A configuration that cannot be used; its text names what is wrong.
class ShellConfigurationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The running shell: the engine with its screen, clock, settings, log, terminal
// view and input, the main camera with its fitting, and the boot controller.
class Shell {
  public:
    // Checks the configuration and builds the engine; no frame runs yet.
    // Throws ShellConfigurationError.
    explicit Shell(ShellOptions options);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    Engine& engine() { return *engine_; }
    // The window (or offscreen) view, or null when the run draws no frames.
    WindowView* windowView() { return windowView_.get(); }
    const ShellOptions& options() const { return options_; }

    // Places the main camera (its fitting starts first) and the boot controller.
    void Boot();
    // Runs frames until the scripts quit, the frame limit is reached, `--yes` gives up
    // or Interrupt() is called; returns the exit status (0; kGaveUpStatus or
    // PatchScene::kScriptFailedStatus, with endReason(); 128 + the signal after an interrupt).
    int Run();
    // Ends Run() at the end of the current frame; safe from a signal handler.
    static void Interrupt(int signal);
    // Why the run ended when the game did not end it (one line: `--yes` gave up, the
    // game's script failed to start), or empty.
    const std::string& endReason() const { return engine_->quitReason(); }
    // What a run tells at its end: where the log is when the terminal showed the screen,
    // then endReason() as the last line.
    void ReportEnd(std::ostream& err) const;

    static constexpr int kGaveUpStatus = 3;

  private:
    void ConfigureEngine();
    void OpenSettings();
    void ReadSecrets();
    void RemoveStaleTemporaryFiles();
    void StartGameLog();
    void StartCrashReporter();
    void PlaceDeveloperTools();
    void OpenWindowView();
    int RunFrames();

    ShellOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<TerminalView> view_;
    std::unique_ptr<WindowView> windowView_;
    bool screenInTerminal_ = false;
};

// While it lives, SIGINT and SIGTERM call Shell::Interrupt, so a run ends at the end of
// its frame and leaves the terminal and the settings in order.
class InterruptHandlers {
  public:
    InterruptHandlers();
    ~InterruptHandlers();
    InterruptHandlers(const InterruptHandlers&) = delete;
    InterruptHandlers& operator=(const InterruptHandlers&) = delete;

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace velmor
