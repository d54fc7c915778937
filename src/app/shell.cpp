/*
 * Builds, runs and takes down one game process from resolved options. The constructor checks
 * folders, reads secrets, opens the log, engine, settings and crash reporter, and attaches the
 * views; Boot then fills the first scene and Run advances frames until a limit, a quit or a
 * signal. Much of the state is process-wide, such as PatchScene's static fields, the log and the
 * settings store, so the order of setting up and closing matters. Signal handlers share only one
 * atomic number with the frame loop.
 */
#include "app/shell.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>

#include "app/script_surface.h"
#include "boot/patch_scene.h"
#include "boot/records/version_config.h"
#include "crypto/content_keys.h"
#include "crypto/encryption_creator.h"
#include "crypto/rsa_helper.h"
#include "crypto/secret_file.h"
#include "devtools/gm.h"
#include "devtools/log_writer.h"
#include "platform/audio/audio_output.h"
#include "platform/base/program_folder.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/base/secret_texts.h"
#include "platform/crash/crash_reporter.h"
#include "platform/engine/camera.h"
#include "platform/engine/json_record.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/gui/debug_gui.h"
#include "platform/lua/lua_env.h"
#include "platform/render/text_cache.h"
#include "platform/render/window_view.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/terminal_view.h"
#include "presentation/game_camera.h"
#include "script/lua_instance.h"

namespace velmor {

namespace {

// The log's file in the data folder when the terminal shows the screen.
constexpr const char* kLogFileName = "velmor.log";
// The shell's convention for a run ended by a signal: 128 + its number.
constexpr int kSignalStatusBase = 128;
// Half the height of the design (11.36 world units) that the scenes are made for.
constexpr float kMainCameraSize = 5.68f;
constexpr float kMainCameraDistance = -10.0f;

// Zero means that no signal has come; otherwise it holds the number of the latest one.
std::atomic<int> interruptSignal{0};

// Has C linkage because its address goes into sigaction; it leaves the work to Shell::Interrupt.
extern "C" void OnInterrupt(int signal) {
    Shell::Interrupt(signal);
}

namespace fs = std::filesystem;

// Uses the error_code overloads, so a path that cannot be examined ends in a
// ShellConfigurationError and not in a filesystem exception.
void RequireFolder(const fs::path& folder, const char* what) {
    std::error_code error;
    if (!fs::exists(folder, error))
        throw ShellConfigurationError(std::string(what) + " " + folder.string() +
                                      " does not exist");
    if (!fs::is_directory(folder, error))
        throw ShellConfigurationError(std::string(what) + " " + folder.string() +
                                      " is not a folder");
}

// A development pack names its servers by the placeholder; without an address to fill in,
// every request of the boot would fail on it.
void RequirePublisherWhereNeeded(const ShellOptions& options) {
    if (!options.publisher.empty())
        return;
    fs::path file = options.package / "version";
    VersionConfig record;
    try {
        record = ParseRecord<VersionConfig>(ReadWholeFile(file), file.string());
    } catch (const std::exception&) {
        return;  // the boot reports a record it cannot read
    }
    // Either address with the placeholder is enough to refuse the run; the message quotes the
    // first one found.
    for (const std::string* address : {&record.versionUrl, &record.hotfixUrl})
        if (address->find(kPublisherPlaceholder) != std::string::npos)
            throw ShellConfigurationError(
                file.string() + " names its servers by {base} (" + *address +
                "): give --publisher URL, the address velmor serve prints, or pack with "
                "--base-url URL");
}

}  // namespace

// Lists the installed folder before the one in the source tree, and DefaultResourcesFolder takes
// the first that exists, so an installation wins over the sources.
std::vector<fs::path> BundledFolderCandidates(const fs::path& installed, const fs::path& inSource) {
    return {(ProgramFolder() / VELMOR_SHARE_FROM_PROGRAM / installed).lexically_normal(),
            fs::path(VELMOR_SOURCE_DIR) / inSource};
}

fs::path DefaultResourcesFolder() {
    auto candidates = BundledFolderCandidates("resources", "resources");
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (fs::is_directory(candidate, error))
            return candidate;
    }
    throw ShellConfigurationError("no shell resources in " + candidates[0].string() + " or " +
                                  candidates[1].string() + ": give --resources DIR");
}

// A variable that is set but empty counts as unset. With neither variable usable, the data goes
// below the current folder.
fs::path UserStateHome() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return fs::path(state);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "state";
    return fs::current_path() / "velmor-data";
}

fs::path UserStateFolder() {
    return UserStateHome() / "velmor";
}

// The identifier becomes one folder name below the state home. "." would name the state home
// itself, ".." its parent, and a "/" would lead into other folders, so all three are refused along
// with empty text.
fs::path DefaultDataFolder(const std::string& appId) {
    if (appId.empty() || appId == "." || appId == ".." || appId.find('/') != std::string::npos)
        throw ShellConfigurationError("application identifier \"" + appId +
                                      "\" cannot name a data folder: give --data DIR");
    return UserStateHome() / appId;
}

// Failures that a user can mend leave here as ShellConfigurationError. The cheap checks of folders
// and the publisher come before anything is created or opened.
Shell::Shell(ShellOptions options) : options_(std::move(options)) {
    RequireFolder(options_.package, "package folder");
    RequireFolder(options_.resources, "resources folder");
    RequirePublisherWhereNeeded(options_);
    std::error_code error;
    fs::create_directories(options_.data, error);
    if (error)
        throw ShellConfigurationError("data folder " + options_.data.string() +
                                      " cannot be created: " + error.message());
    // The patch screen is drawn on the terminal only if there is a view, no frames are drawn as
    // pictures and standard output is a terminal.
    screenInTerminal_ = options_.view && !options_.draws() && isatty(STDOUT_FILENO) == 1;
    // Log lines would run through the screen, so the log gets a file unless one was named.
    // ReportEnd relies on this when it reads options_.log without a test.
    if (screenInTerminal_ && !options_.log)
        options_.log = options_.data / kLogFileName;
    if (options_.screenWidth <= 0 || options_.screenHeight <= 0)
        throw ShellConfigurationError("screen size must be positive");
    ReadSecrets();
    try {
        SdkConfiguration::Install(options_.sdk);
    } catch (const std::exception& e) {
        throw ShellConfigurationError(e.what());
    }
    // Opened before the stale files are swept, so the sweep's messages reach the file.
    if (options_.log) {
        try {
            Log::SetFile(options_.log->string());
        } catch (const std::exception& e) {
            throw ShellConfigurationError(std::string("log file: ") + e.what());
        }
    }
    RemoveStaleTemporaryFiles();
    engine_ = std::make_unique<Engine>(options_.fast ? ClockMode::Virtual : ClockMode::Real);
    // Must precede StartCrashReporter, which reads the identifier and version set here.
    ConfigureEngine();
    // The sound card (or SDL's dummy driver) opens once the game plays its first sound.
    AudioOutput::Current().EnableDevice();
    OpenSettings();
    StartCrashReporter();
    PatchScene::zuzaviIdentifier = options_.zuzaviAppId;
    PatchScene::publisherAddress = options_.publisher;
    // A prompt needs someone to read it and to answer, so both standard input and standard output
    // have to be terminals, and a view has to be on.
    PatchScene::unattended =
        !options_.view || isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1;
    // Installed before Boot, so that states created by the scripts' start are filled by
    // RegisterScriptSurface.
    LuaEnv::SetStateInitializer(RegisterScriptSurface);
    LuaInstance::SetBootControllerFactory(
        [](SceneObject& object) { object.AddComponent<PatchScene>(); });
    if (options_.view) {
        TerminalViewOptions viewOptions;
        viewOptions.autoConfirm = options_.yes;
        // On a terminal the screen is drawn there and the log goes to its file; the view
        // shows the lines above the screen only when asked.
        viewOptions.routeLog = screenInTerminal_ ? options_.verbose : !options_.log;
        // The callback captures this and uses engine_, which is why the destructor detaches the
        // view before it resets the engine.
        viewOptions.onGiveUp = [this](const std::string& reason) {
            engine_->RequestQuit(kGaveUpStatus, reason);
        };
        // A window shows the patch screen; the terminal keeps the log.
        viewOptions.drawUi = !options_.draws();
        view_ = std::make_unique<TerminalView>(viewOptions);
        view_->Attach(*engine_);
    }
    if (options_.draws())
        OpenWindowView();
}

void Shell::OpenWindowView() {
    WindowViewOptions window;
    // --offscreen wins when both options are given: frames are drawn but no window is shown.
    window.visible = options_.window && !options_.offscreen;
    if (options_.font)
        window.fontFile = options_.font->string();
    window.screenshots = options_.screenshots;
    try {
        windowView_ = std::make_unique<WindowView>(*engine_, window);
    } catch (const std::exception& e) {
        throw ShellConfigurationError(std::string(window.visible ? "window: " : "offscreen: ") +
                                      e.what());
    }
    windowView_->Attach();
}

// Takes things down in a fixed order: extraction stops, the views detach while the engine still
// exists, then the engine goes, then the Lua states. The log file closes last, so the earlier
// steps can still write to it.
Shell::~Shell() {
    PatchScene::StopExtraction();
    // The window view writes its last picture while the scene is still there.
    if (windowView_)
        windowView_->Detach();
    if (view_)
        view_->Detach();
    engine_.reset();
    LuaEnv::CloseAll();
    windowView_.reset();
    // The store is process-wide and may not be open, hence the test before closing it.
    if (SettingsStore::IsOpen())
        SettingsStore::Close();
    if (options_.log)
        Log::CloseFile();
}

// Meant for after Run, which has given the terminal back. The log's path is printed in absolute
// form, so it can be opened from another folder.
void Shell::ReportEnd(std::ostream& err) const {
    if (screenInTerminal_)
        err << "log: " << fs::absolute(*options_.log).lexically_normal().string() << "\n";
    if (!endReason().empty())
        err << "velmor: " << endReason() << "\n";
    err.flush();
}

// A process killed while it replaced a file leaves the temporary file behind; nothing
// of this process writes in the data folder yet.
void Shell::RemoveStaleTemporaryFiles() {
    // Runs before the settings store opens; a later sweep could meet temporary files of this
    // process itself.
    StaleTemporarySweep sweep = RemoveStaleTemporaries(options_.data);
    for (const auto& file : sweep.removed)
        Log::Info("removed the stale temporary file " + file.string());
    for (const auto& failure : sweep.failures)
        Log::Warning("cannot remove stale temporary files: " + failure);
}

namespace {

// Every secret, and each value of a key text, is kept out of crash reports.
void KeepOutOfReports(const std::string& secret) {
    SecretTexts::Add(secret);
    // Adds each text between a ">" and the next "<". In "<A>xy</A>" the first ">" is at 2 and the
    // next "<" at 5, so "xy" is added; the ">" at 8 has no "<" after it and ends the loop. A pass
    // phrase without ">" is added only as a whole.
    for (size_t open = secret.find('>'); open != std::string::npos;
         open = secret.find('>', open + 1)) {
        size_t close = secret.find('<', open);
        if (close == std::string::npos)
            break;
        SecretTexts::Add(secret.substr(open + 1, close - open - 1));
    }
}

}  // namespace

// Each secret is given to KeepOutOfReports before it is put to use, so a report made from then on
// already leaves it out. Errors from the readers are rethrown as ShellConfigurationError.
void Shell::ReadSecrets() {
    if (!options_.passFile && !options_.editor)
        throw ShellConfigurationError(
            "no pass file: enciphered scripts need --pass-file (or --editor for plain ones)");
    try {
        if (options_.passFile) {
            std::string phrase = SecretFile::ReadPassPhrase(*options_.passFile);
            KeepOutOfReports(phrase);
            EncryptionCreator::SetPassPhrase(phrase);
        }
        if (options_.peerPublicKey) {
            std::string key = SecretFile::ReadPublicKey(*options_.peerPublicKey);
            KeepOutOfReports(key);
            RSAHelper::SetSendKey(key);
        }
        if (options_.gamePrivateKey) {
            std::string key = SecretFile::ReadPrivateKey(*options_.gamePrivateKey);
            KeepOutOfReports(key);
            RSAHelper::SetReciveKey(key);
        }
        // Assigned in both cases, so keys left by an earlier Shell in the same process do not stay
        // in force.
        PatchScene::contentKeys = options_.contentKey
                                      ? std::make_shared<const ContentKeys>(
                                            SecretFile::ReadContentKeys(*options_.contentKey))
                                      : nullptr;
    } catch (const std::exception& e) {
        throw ShellConfigurationError(e.what());
    }
}

// Needs the engine, configured, for the application's identifier and version. The reports go below
// the data folder, which the constructor has created.
void Shell::StartCrashReporter() {
    CrashReporterSettings settings;
    settings.folder = options_.data / "CrashReports";
    settings.collectUrl = options_.crashReports;
    const auto& app = engine_->app();
    settings.application = {{"identifier", app.identifier},
                            {"version", app.version},
                            {"platform", options_.editor ? "DevelopmentEditor" : "Desktop"}};
    try {
        CrashReporter::Current().Configure(std::move(settings));
    } catch (const std::exception& e) {
        throw ShellConfigurationError(std::string("crash reports: ") + e.what());
    }
}

// Paths are made absolute here, so they no longer depend on the current folder. The persistent and
// the plain data path are the same folder, while the package stands in for the streaming assets.
void Shell::ConfigureEngine() {
    engine_->screen() = {options_.screenWidth, options_.screenHeight};
    auto& app = engine_->app();
    std::string data = fs::absolute(options_.data).lexically_normal().string();
    app.persistentDataPath = data;
    app.dataPath = data;
    app.streamingAssetsPath = fs::absolute(options_.package).lexically_normal().string();
    app.resourcesPath = fs::absolute(options_.resources).lexically_normal().string();
    app.identifier = options_.appId;
    app.version = VELMOR_VERSION;
    app.platform = options_.editor ? RuntimePlatform::DevelopmentEditor : RuntimePlatform::Desktop;
}

void Shell::OpenSettings() {
    try {
        SettingsStore::Open(options_.data / SettingsStore::kFileName);
    } catch (const std::exception& e) {
        throw ShellConfigurationError(e.what());
    }
}

// The order of creation matters: the log first, then the camera and the developer tools, and
// PatchScene last, so the boot finds the rest in place.
void Shell::Boot() {
    if (options_.gameLog)
        StartGameLog();
    auto cameraObject = SceneObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform().localPosition = {0, 0, kMainCameraDistance};
    cameraObject->AddComponent<Camera>()->orthographicSize = kMainCameraSize;
    // Added first, so its start step measures the view before the controller needs it.
    cameraObject->AddComponent<GameCamera>();
    PlaceDeveloperTools();
    SceneObject::Create("Patch")->AddComponent<PatchScene>();
}

// Placed first, so the file holds the whole boot; it lives through every scene load.
void Shell::StartGameLog() {
    auto object = SceneObject::Create("LogWriter");
    // Without this mark the object would go with the first scene, and the log would end there.
    object->MarkSurviveSceneLoad();
    object->AddComponent<LogWriter>()->LogStart();
}

// The battle-event editor (F1) on the debug GUI; it calls the running game's scripts.
void Shell::PlaceDeveloperTools() {
    DebugGuiOptions gui;
    if (options_.guiFont)
        gui.fontFile = options_.guiFont->string();
    else if (options_.window && windowView_)
        // Shown in the window, the editor's Chinese captions need the texts' font.
        gui.fontFile = options_.font ? options_.font->string() : FindTextFont();
    try {
        DebugGui::Attach(*engine_, gui);
    } catch (const DebugGuiError& e) {
        throw ShellConfigurationError(std::string("debug GUI: ") + e.what());
    }
    GM::SetScriptCaller([](const std::string& func, const std::string& param) {
        // The editor can ask for a script call before the patch scene exists or after it is
        // destroyed; such a call is dropped.
        if (PatchScene::main && !PatchScene::main->destroyed())
            PatchScene::main->CallFunc(func, param);
    });
    GM::Instance()->sceneObject().MarkSurviveSceneLoad();
}

// Detaches the view before returning, so that ReportEnd can print on a terminal in its usual
// state. The destructor detaches it again for runs that end otherwise.
int Shell::Run() {
    int status = RunFrames();
    // The run is over: the terminal is the program's again, for what it says at the end.
    if (view_)
        view_->Detach();
    return status;
}

int Shell::RunFrames() {
    // A negative limit runs without end. A limit of 3 runs frames 0, 1 and 2, and a limit of 0
    // runs none; both then return 0 unless a frame asked to quit.
    for (int64_t frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        // Looked at between frames, so a frame under way is finished first. SIGINT, number 2,
        // gives 130.
        if (int signal = interruptSignal.load())
            return kSignalStatusBase + signal;
        engine_->RunFrame();
        // Checked after each frame, so a quit asked for in the last permitted frame still sets the
        // status.
        if (auto status = engine_->quitStatus())
            return *status;
    }
    return 0;
}

// Called from a signal handler, where very little is allowed, so it stores the number and leaves
// the stopping to RunFrames.
void Shell::Interrupt(int signal) {
    interruptSignal = signal;
}

InterruptHandlers::InterruptHandlers() {
    // Cleared before the handlers go in, or a signal from an earlier run would end this one before
    // its first frame.
    interruptSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // The previous actions are kept, so the destructor can hand both signals back as they were.
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

InterruptHandlers::~InterruptHandlers() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

}  // namespace velmor
