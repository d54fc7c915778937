/*
 * Turns the text of each `velmor run` setting into a field of ShellOptions. One constant table
 * ties a key to its help line, to the function that checks and stores its value and, for some
 * keys, to a function that deals with a missing value. Values arrive as text whatever their kind,
 * and a setter that refuses one throws ShellConfigurationError. Rows depend on their order,
 * because a computed default may read an option that an earlier row has set.
 */
#include "app/run_settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace velmor {

namespace {

namespace fs = std::filesystem;

// The Assign overload is picked at compile time from the type of the member, so Set and SetSdk
// need no switch over the setting's kind.
void Assign(std::string& target, const std::string& value) {
    target = value;
}
void Assign(fs::path& target, const std::string& value) {
    target = value;
}
// Any value engages the optional, so the option then counts as given; an option stays unset only
// when this is not called.
void Assign(std::optional<fs::path>& target, const std::string& value) {
    target = value;
}
// Only the exact text "true" gives true. Other text gives false without an error, so the caller
// has to pass one of the two words.
void Assign(bool& target, const std::string& value) {
    target = value == "true";
}

// The member is a template argument rather than a captured value, so each instantiation is an
// ordinary function whose address fits RunSetting::apply. Set<&ShellOptions::fast> with "true"
// reaches the bool overload of Assign and stores true.
template <auto member>
void Set(ShellOptions& options, const std::string& value) {
    Assign(options.*member, value);
}

// Works as Set does, one level down: the member belongs to options.sdk, which the shell later
// installs as one SdkConfiguration.
template <auto member>
void SetSdk(ShellOptions& options, const std::string& value) {
    Assign(options.sdk.*member, value);
}

// Shared by SetPackage and the package row's whenAbsent, so an empty folder and a missing one end
// with the same message.
[[noreturn]] void NoPackage() {
    throw ShellConfigurationError("no package folder: give --package DIR");
}

// The empty test comes first because the package has no default to fall back on. Whether the
// folder exists is checked later, by the Shell constructor.
void SetPackage(ShellOptions& options, const std::string& value) {
    if (value.empty())
        NoPackage();
    options.package = value;
}

// Both numbers are parsed before either is stored, so a refused text leaves the old size in place.
// For "1136x640", x is 4, widthEnd is 4 and heightEnd is 3, which equals 8 - 4 - 1, so both parts
// were read to their ends.
void SetScreen(ShellOptions& options, const std::string& text) {
    size_t x = text.find('x');
    try {
        size_t widthEnd = 0, heightEnd = 0;
        if (x == std::string::npos)
            throw std::invalid_argument(text);
        int width = std::stoi(text.substr(0, x), &widthEnd);
        int height = std::stoi(text.substr(x + 1), &heightEnd);
        // std::stoi stops quietly at the first character it cannot use, hence the comparison of
        // the end positions: "1136x640px" gives heightEnd 3 where 5 is needed and is refused. Zero
        // and negative sizes are refused here too.
        if (widthEnd != x || heightEnd != text.size() - x - 1 || width <= 0 || height <= 0)
            throw std::invalid_argument(text);
        options.screenWidth = width;
        options.screenHeight = height;
    } catch (const std::logic_error&) {
        throw ShellConfigurationError("screen \"" + text + "\" is not WIDTHxHEIGHT, e.g. 1136x640");
    }
}

// Accepts zero, which lets a run end before its first frame. "12a" stops at position 1 + 1 = 2 of
// 3 and is refused, and so is "-1"; a negative count means no limit to Shell::RunFrames and cannot
// be asked for here.
void SetFrames(ShellOptions& options, const std::string& text) {
    try {
        size_t end = 0;
        // Throws a std::logic_error for text without a number or one beyond long long; the empty
        // handler below lets both fall through to the common error.
        long long frames = std::stoll(text, &end);
        if (end == text.size() && frames >= 0) {
            options.frames = frames;
            return;
        }
    } catch (const std::logic_error&) {
    }
    throw ShellConfigurationError("frames \"" + text + "\" is not a whole number of frames");
}

// The address goes in front of "/version" and "/hotfix": no trailing "/".
void SetPublisher(ShellOptions& options, const std::string& value) {
    std::string address = value;
    while (address.ends_with('/'))
        address.pop_back();
    bool web = address.starts_with("http://") || address.starts_with("https://");
    if (!web || address.find("://") + 3 == address.size())
        throw ShellConfigurationError("publisher \"" + value +
                                      "\" is not an http:// or https:// address, e.g. "
                                      "http://127.0.0.1:8080");
    options.publisher = address;
}

// An empty answers file stands for none: the simulators keep their defaults.
void SetSdkAnswers(ShellOptions& options, const std::string& value) {
    if (!value.empty())
        options.sdk.simulatedAnswers = value;
}

// Empty text is accepted and stored as it is. Unlike SetPublisher, this keeps a trailing slash,
// since the address is stored exactly as given.
void SetCrashReports(ShellOptions& options, const std::string& value) {
    if (!value.empty() && !value.starts_with("http://") && !value.starts_with("https://"))
        throw ShellConfigurationError("crash-reports \"" + value +
                                      "\" is not an http:// or https:// address");
    options.crashReports = value;
}

// A row without a last entry has a null whenAbsent through the member's default initializer, so
// the value already in ShellOptions stands. The lambdas capture nothing, which lets them convert
// to plain function pointers. A new row whose default reads another option has to come after that
// option's row.
constexpr RunSetting kRunSettings[] = {
    {"package", SettingKind::Path, "DIR",
     "Package folder: \"version\", \"manifest\", \"LuaPath.zip\"", SetPackage,
     [](ShellOptions&) { NoPackage(); }},
    // Before "data": the default data folder is named by the application identifier.
    {"app-id", SettingKind::Text, "ID",
     "Application identifier; names the default data folder (default com.velmor.game)",
     Set<&ShellOptions::appId>},
    {"data", SettingKind::Path, "DIR",
     "Persistent storage and data folder, created when missing (default: "
     "$XDG_STATE_HOME/<app-id>, or ~/.local/state/<app-id>)",
     Set<&ShellOptions::data>,
     [](ShellOptions& options) { options.data = DefaultDataFolder(options.appId); }},
    {"resources", SettingKind::Path, "DIR",
     "The shell's own resources (default: share/velmor/resources of the installation, or "
     "resources/ of the source tree)",
     Set<&ShellOptions::resources>,
     [](ShellOptions& options) { options.resources = DefaultResourcesFolder(); }},
    {"publisher", SettingKind::Text, "URL",
     "The publisher's address, filled in for {base} in the package's records (velmor serve "
     "prints it)",
     SetPublisher},
    {"pass-file", SettingKind::Path, "FILE", "File whose first line is the script-code pass phrase",
     Set<&ShellOptions::passFile>},
    {"screen", SettingKind::Text, "WxH", "Screen size in pixels (default 1136x640)", SetScreen},
    {"zuzavi-app-id", SettingKind::Text, "ID", "Application identifier of the ZuZavi edition",
     Set<&ShellOptions::zuzaviAppId>},
    {"editor", SettingKind::Flag, nullptr, "Development platform: scripts are plain text",
     Set<&ShellOptions::editor>},
    {"fast", SettingKind::Flag, nullptr, "Virtual clock: frames as fast as they run, no pacing",
     Set<&ShellOptions::fast>},
    {"yes", SettingKind::Flag, nullptr, "Answer every prompt with its confirm button",
     Set<&ShellOptions::yes>},
    {"window", SettingKind::Flag, nullptr,
     "Show the game in a window of --screen size (F1: battle-event editor, F11: full screen)",
     Set<&ShellOptions::window>},
    {"offscreen", SettingKind::Flag, nullptr,
     "Draw the frames without a window (for --screenshots on a machine without a display)",
     Set<&ShellOptions::offscreen>},
    {"screenshots", SettingKind::Path, "DIR",
     "Write a PNG of the frame each time the patch screen's page or caption changes, and of "
     "the last frame",
     Set<&ShellOptions::screenshots>},
    {"font", SettingKind::Path, "FILE",
     "TrueType font of the UI's texts (default: WenQuanYi Micro Hei, found by fontconfig)",
     Set<&ShellOptions::font>},
    {"frames", SettingKind::Count, "N", "Stop after N frames", SetFrames},
    {"log", SettingKind::Path, "FILE",
     "Append the log to FILE: instead of standard error, or on a terminal instead of "
     "velmor.log in the data folder",
     Set<&ShellOptions::log>},
    {"verbose", SettingKind::Flag, nullptr,
     "On a terminal, show the log above the patch screen too (it goes to its file anyway)",
     Set<&ShellOptions::verbose>},
    {"game-log", SettingKind::Flag, nullptr,
     "Copy the game's log, one message a line, into gameLog.log in the data folder, "
     "emptied at each start (apart from --log)",
     Set<&ShellOptions::gameLog>},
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
    {"crash-reports", SettingKind::Text, "URL",
     "Send the crash reports (written to <data>/CrashReports) to this address with POST",
     SetCrashReports},
};

}  // namespace

// The span points at the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const RunSetting> RunSettingTable() {
    return kRunSettings;
}

// Searches the table from the top, comparing characters and not pointers. The key comes without
// its leading dashes: "screen" finds a row, "--screen" gives nullptr. The pointer returned stays
// valid for the whole program.
const RunSetting* FindRunSetting(std::string_view key) {
    for (const auto& setting : kRunSettings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}

}  // namespace velmor
