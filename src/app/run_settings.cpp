#include "app/run_settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace velmor {

namespace {

namespace fs = std::filesystem;

void Assign(std::string& target, const std::string& value) {
    target = value;
}
void Assign(fs::path& target, const std::string& value) {
    target = value;
}
void Assign(std::optional<fs::path>& target, const std::string& value) {
    target = value;
}
void Assign(bool& target, const std::string& value) {
    target = value == "true";
}

template <auto member>
void Set(ShellOptions& options, const std::string& value) {
    Assign(options.*member, value);
}

template <auto member>
void SetSdk(ShellOptions& options, const std::string& value) {
    Assign(options.sdk.*member, value);
}

[[noreturn]] void NoPackage() {
    throw ShellConfigurationError("no package folder: give --package DIR");
}

void SetPackage(ShellOptions& options, const std::string& value) {
    if (value.empty())
        NoPackage();
    options.package = value;
}

void SetScreen(ShellOptions& options, const std::string& text) {
    size_t x = text.find('x');
    try {
        size_t widthEnd = 0, heightEnd = 0;
        if (x == std::string::npos)
            throw std::invalid_argument(text);
        int width = std::stoi(text.substr(0, x), &widthEnd);
        int height = std::stoi(text.substr(x + 1), &heightEnd);
        if (widthEnd != x || heightEnd != text.size() - x - 1 || width <= 0 || height <= 0)
            throw std::invalid_argument(text);
        options.screenWidth = width;
        options.screenHeight = height;
    } catch (const std::logic_error&) {
        throw ShellConfigurationError("screen \"" + text + "\" is not WIDTHxHEIGHT, e.g. 1136x640");
    }
}

void SetFrames(ShellOptions& options, const std::string& text) {
    try {
        size_t end = 0;
        long long frames = std::stoll(text, &end);
        if (end == text.size() && frames >= 0) {
            options.frames = frames;
            return;
        }
    } catch (const std::logic_error&) {
    }
    throw ShellConfigurationError("frames \"" + text + "\" is not a whole number of frames");
}

// An empty answers file stands for none: the simulators keep their defaults.
void SetSdkAnswers(ShellOptions& options, const std::string& value) {
    if (!value.empty())
        options.sdk.simulatedAnswers = value;
}

constexpr RunSetting kRunSettings[] = {
    {"package", SettingKind::Path, "DIR",
     "Package folder: \"version\", \"manifest\", \"LuaPath.zip\"", SetPackage,
     [](ShellOptions&) { NoPackage(); }},
    {"data", SettingKind::Path, "DIR", "Persistent storage and data folder (created when missing)",
     Set<&ShellOptions::data>, [](ShellOptions& options) { options.data = UserStateFolder(); }},
    {"resources", SettingKind::Path, "DIR",
     "The shell's own resources (default: resources beside the program)",
     Set<&ShellOptions::resources>,
     [](ShellOptions& options) { options.resources = ProgramFolder() / "resources"; }},
    {"pass-file", SettingKind::Path, "FILE", "File whose first line is the script-code pass phrase",
     Set<&ShellOptions::passFile>},
    {"screen", SettingKind::Text, "WxH", "Screen size in pixels (default 1136x640)", SetScreen},
    {"app-id", SettingKind::Text, "ID", "Application identifier", Set<&ShellOptions::appId>},
    {"zuzavi-app-id", SettingKind::Text, "ID", "Application identifier of the ZuZavi edition",
     Set<&ShellOptions::zuzaviAppId>},
    {"editor", SettingKind::Flag, nullptr, "Development platform: scripts are plain text",
     Set<&ShellOptions::editor>},
    {"fast", SettingKind::Flag, nullptr, "Virtual clock: frames as fast as they run, no pacing",
     Set<&ShellOptions::fast>},
    {"yes", SettingKind::Flag, nullptr, "Answer every prompt with its confirm button",
     Set<&ShellOptions::yes>},
    {"window", SettingKind::Flag, nullptr,
     "Show the debug GUI (F1: battle-event editor) in a window", Set<&ShellOptions::window>},
    {"frames", SettingKind::Count, "N", "Stop after N frames", SetFrames},
    {"log", SettingKind::Path, "FILE", "Write the log to FILE instead of standard error",
     Set<&ShellOptions::log>},
    {"peer-public-key", SettingKind::Path, "FILE", "The peer's RSA public key (XML key text)",
     Set<&ShellOptions::peerPublicKey>},
    {"game-private-key", SettingKind::Path, "FILE",
     "The game's RSA private key (XML key text, mode 0600)", Set<&ShellOptions::gamePrivateKey>},
    {"content-key", SettingKind::Path, "FILE",
     "The publisher's content keys, one \"ed25519 ...\" line each: only signed content is taken",
     Set<&ShellOptions::contentKey>},
    {"umeng-ios-key", SettingKind::Text, "KEY",
     "Umeng application key of the iOS build (24 hex digits)",
     SetSdk<&SdkConfiguration::umengIosKey>},
    {"umeng-android-key", SettingKind::Text, "KEY",
     "Umeng application key of the Android build (24 hex digits)",
     SetSdk<&SdkConfiguration::umengAndroidKey>},
    {"analytics-host", SettingKind::Text, "URL",
     "Custom analytics collection address (http(s)://host[:port])",
     SetSdk<&SdkConfiguration::analyticsHost>},
    {"analytics-overseas-host", SettingKind::Text, "URL",
     "Custom analytics address of the overseas editions",
     SetSdk<&SdkConfiguration::analyticsOverseasHost>},
    {"sdk-answers", SettingKind::Path, "FILE", "JSON answers of the desktop SDK simulators",
     SetSdkAnswers},
    {"gui-font", SettingKind::Path, "FILE",
     "TrueType font of the debug GUI (Chinese captions need one)", Set<&ShellOptions::guiFont>},
};

}  // namespace

std::span<const RunSetting> RunSettingTable() {
    return kRunSettings;
}

const RunSetting* FindRunSetting(std::string_view key) {
    for (const auto& setting : kRunSettings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}

}  // namespace velmor
