#include "app/shell.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>

#include "app/script_surface.h"
#include "boot/patch_scene.h"
#include "crypto/content_keys.h"
#include "crypto/encryption_creator.h"
#include "crypto/rsa_helper.h"
#include "crypto/secret_file.h"
#include "devtools/gm.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/gui/debug_gui.h"
#include "platform/lua/lua_env.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/terminal_view.h"
#include "presentation/game_camera.h"
#include "script/lua_instance.h"

namespace velmor {

namespace {

// The shell's convention for a run ended by a signal: 128 + its number.
constexpr int kSignalStatusBase = 128;
// Half the height of the design (11.36 world units) that the scenes are made for.
constexpr float kMainCameraSize = 5.68f;
constexpr float kMainCameraDistance = -10.0f;

std::atomic<int> interruptedBy{0};

namespace fs = std::filesystem;

void RequireFolder(const fs::path& folder, const char* what) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw ShellConfigurationError(std::string(what) + " " + folder.string() +
                                      " is not a folder");
}

}  // namespace

fs::path ProgramFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

fs::path UserStateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return fs::path(state) / "velmor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "state" / "velmor";
    return fs::current_path() / "velmor-data";
}

Shell::Shell(ShellOptions options) : options_(std::move(options)) {
    RequireFolder(options_.package, "package folder");
    RequireFolder(options_.resources, "resources folder");
    std::error_code error;
    fs::create_directories(options_.data, error);
    if (error)
        throw ShellConfigurationError("data folder " + options_.data.string() +
                                      " cannot be created: " + error.message());
    if (options_.screenWidth <= 0 || options_.screenHeight <= 0)
        throw ShellConfigurationError("screen size must be positive");
    ReadSecrets();
    try {
        SdkConfiguration::Install(options_.sdk);
    } catch (const std::exception& e) {
        throw ShellConfigurationError(e.what());
    }
    if (options_.log) {
        try {
            Log::SetFile(options_.log->string());
        } catch (const std::exception& e) {
            throw ShellConfigurationError(std::string("log file: ") + e.what());
        }
    }
    engine_ = std::make_unique<Engine>(options_.fast ? ClockMode::Virtual : ClockMode::Real);
    ConfigureEngine();
    OpenSettings();
    PatchScene::zuzaviIdentifier = options_.zuzaviAppId;
    LuaEnv::SetStateInitializer(RegisterScriptSurface);
    LuaInstance::SetBootControllerFactory(
        [](SceneObject& object) { object.AddComponent<PatchScene>(); });
    if (options_.view) {
        TerminalViewOptions viewOptions;
        viewOptions.autoConfirm = options_.yes;
        viewOptions.routeLog = !options_.log;
        viewOptions.onGiveUp = [this](const std::string& reason) {
            giveUpReason_ = reason;
            engine_->RequestQuit(kGaveUpStatus);
        };
        view_ = std::make_unique<TerminalView>(viewOptions);
        view_->Attach(*engine_);
    }
}

Shell::~Shell() {
    PatchScene::StopExtraction();
    if (view_)
        view_->Detach();
    engine_.reset();
    if (SettingsStore::IsOpen())
        SettingsStore::Close();
    if (options_.log)
        Log::SetSink(nullptr);
}

void Shell::ReadSecrets() {
    if (!options_.passFile && !options_.editor)
        throw ShellConfigurationError(
            "no pass file: enciphered scripts need --pass-file (or --editor for plain ones)");
    try {
        if (options_.passFile)
            EncryptionCreator::SetPassPhrase(SecretFile::ReadPassPhrase(*options_.passFile));
        if (options_.peerPublicKey)
            RSAHelper::SetSendKey(SecretFile::ReadPublicKey(*options_.peerPublicKey));
        if (options_.gamePrivateKey)
            RSAHelper::SetReciveKey(SecretFile::ReadPrivateKey(*options_.gamePrivateKey));
        PatchScene::contentKeys = options_.contentKey
                                      ? std::make_shared<const ContentKeys>(
                                            SecretFile::ReadContentKeys(*options_.contentKey))
                                      : nullptr;
    } catch (const std::exception& e) {
        throw ShellConfigurationError(e.what());
    }
}

void Shell::ConfigureEngine() {
    engine_->screen() = {options_.screenWidth, options_.screenHeight};
    auto& app = engine_->app();
    std::string data = fs::absolute(options_.data).lexically_normal().string();
    app.persistentDataPath = data;
    app.dataPath = data;
    app.streamingAssetsPath = fs::absolute(options_.package).lexically_normal().string();
    app.resourcesPath = fs::absolute(options_.resources).lexically_normal().string();
    app.identifier = options_.appId;
    app.platform = options_.editor ? RuntimePlatform::DevelopmentEditor : RuntimePlatform::Desktop;
}

void Shell::OpenSettings() {
    try {
        SettingsStore::Open(options_.data / SettingsStore::kFileName);
    } catch (const std::exception& e) {
        throw ShellConfigurationError(e.what());
    }
}

void Shell::Boot() {
    auto cameraObject = SceneObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform().localPosition = {0, 0, kMainCameraDistance};
    cameraObject->AddComponent<Camera>()->orthographicSize = kMainCameraSize;
    // Added first, so its start step measures the view before the controller needs it.
    cameraObject->AddComponent<GameCamera>();
    PlaceDeveloperTools();
    SceneObject::Create("Patch")->AddComponent<PatchScene>();
}

// The battle-event editor (F1) on the debug GUI; it calls the running game's scripts.
void Shell::PlaceDeveloperTools() {
    DebugGuiOptions gui;
    gui.window = options_.window;
    if (options_.guiFont)
        gui.fontFile = options_.guiFont->string();
    try {
        DebugGui::Attach(*engine_, gui);
    } catch (const DebugGuiError& e) {
        throw ShellConfigurationError(std::string("debug GUI: ") + e.what());
    }
    GM::SetScriptCaller([](const std::string& func, const std::string& param) {
        if (PatchScene::main && !PatchScene::main->destroyed())
            PatchScene::main->CallFunc(func, param);
    });
    GM::Instance()->sceneObject().MarkSurviveSceneLoad();
}

int Shell::Run() {
    interruptedBy = 0;
    for (int64_t frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        if (int signal = interruptedBy)
            return kSignalStatusBase + signal;
        engine_->RunFrame();
        if (auto status = engine_->quitStatus())
            return *status;
    }
    return 0;
}

void Shell::Interrupt(int signal) {
    interruptedBy = signal;
}

}  // namespace velmor
