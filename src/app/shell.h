#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "sdk/sdk_configuration.h"

namespace velmor {

class TerminalView;

// What `velmor run` is told (flags and velmor.json).
struct ShellOptions {
    std::filesystem::path package;    // packaged files: "version", "manifest", "LuaPath.zip"
    std::filesystem::path data;       // persistent storage root and writable data directory
    std::filesystem::path resources;  // the shell's own resources (patch screen, pictures)
    std::optional<std::filesystem::path> passFile;        // the script-code pass phrase
    std::optional<std::filesystem::path> log;             // log file instead of standard error
    std::optional<std::filesystem::path> peerPublicKey;   // RSA key the scripts encipher with
    std::optional<std::filesystem::path> gamePrivateKey;  // RSA key the scripts decipher with
    // The publisher's public keys (one a line); with them only signed content is taken.
    std::optional<std::filesystem::path> contentKey;
    int screenWidth = 1136;
    int screenHeight = 640;
    std::string appId = "com.velmor.game";
    std::string zuzaviAppId;  // identifier of the ZuZavi edition; empty: none
    bool editor = false;      // development platform: plain-text scripts
    bool fast = false;        // virtual clock, no frame pacing
    bool yes = false;         // answer prompts with confirm
    bool view = true;         // draw the UI in the terminal
    int64_t frames = -1;      // stop after this many frames; -1: until quit
    SdkConfiguration sdk;     // keys, analytics hosts and simulated SDK answers
    bool window = false;      // show the debug GUI in a window (otherwise headless)
    std::optional<std::filesystem::path> guiFont;  // TrueType font of the debug GUI
};

// The folder of the running program (its resources are installed beside it).
std::filesystem::path ProgramFolder();
// The user's state folder for velmor: $XDG_STATE_HOME/velmor or ~/.local/state/velmor.
std::filesystem::path UserStateFolder();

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
    const ShellOptions& options() const { return options_; }

    // Places the main camera (its fitting starts first) and the boot controller.
    void Boot();
    // Runs frames until the scripts quit, the frame limit is reached, `--yes` gives up
    // or Interrupt() is called; returns the exit status (0; kGaveUpStatus, with
    // giveUpReason(); 128 + the signal after an interrupt).
    int Run();
    // Ends Run() at the end of the current frame; safe from a signal handler.
    static void Interrupt(int signal);
    // Why `--yes` gave up (one line), or empty.
    const std::string& giveUpReason() const { return giveUpReason_; }

    static constexpr int kGaveUpStatus = 3;

  private:
    void ConfigureEngine();
    void OpenSettings();
    void ReadSecrets();
    void PlaceDeveloperTools();

    ShellOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<TerminalView> view_;
    std::string giveUpReason_;
};

}  // namespace velmor
