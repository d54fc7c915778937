#include "app/run_command.h"

#include "sdk/sdk_configuration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

namespace velmor {

namespace {

namespace fs = std::filesystem;

struct Setting {
    const char* key;
    const char* kind;  // "path", "text", "flag", "count"
};

// Every setting of a run; each is a flag ("--" + key) and a key of velmor.json.
constexpr Setting kSettings[] = {
    {"package", "path"},
    {"data", "path"},
    {"resources", "path"},
    {"pass-file", "path"},
    {"screen", "text"},
    {"app-id", "text"},
    {"zuzavi-app-id", "text"},
    {"editor", "flag"},
    {"fast", "flag"},
    {"yes", "flag"},
    {"frames", "count"},
    {"log", "path"},
    {"peer-public-key", "path"},
    {"game-private-key", "path"},
    {"umeng-ios-key", "text"},
    {"umeng-android-key", "text"},
    {"analytics-host", "text"},
    {"analytics-overseas-host", "text"},
    {"sdk-answers", "path"},
    {"window", "flag"},
    {"gui-font", "path"},
};

const Setting* FindSetting(const std::string& key) {
    for (const auto& setting : kSettings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}

std::string SettingText(const nlohmann::json& value, const Setting& setting, const fs::path& folder,
                        const std::string& where) {
    std::string kind = setting.kind;
    if (kind == "flag") {
        if (!value.is_boolean())
            throw ShellConfigurationError(where + ": \"" + setting.key +
                                          "\" must be true or false");
        return value.get<bool>() ? "true" : "false";
    }
    if (kind == "count") {
        if (!value.is_number_integer())
            throw ShellConfigurationError(where + ": \"" + setting.key +
                                          "\" must be a whole number");
        return std::to_string(value.get<int64_t>());
    }
    if (!value.is_string())
        throw ShellConfigurationError(where + ": \"" + setting.key + "\" must be a string");
    std::string text = value.get<std::string>();
    if (kind == "path" && !text.empty() && fs::path(text).is_relative())
        return (folder / text).lexically_normal().string();
    return text;
}

const std::string* Find(const RunSettings& settings, const std::string& key) {
    auto it = settings.find(key);
    return it == settings.end() ? nullptr : &it->second;
}

void ParseScreen(const std::string& text, ShellOptions& options) {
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

int64_t ParseFrames(const std::string& text) {
    try {
        size_t end = 0;
        long long frames = std::stoll(text, &end);
        if (end == text.size() && frames >= 0)
            return frames;
    } catch (const std::logic_error&) {
    }
    throw ShellConfigurationError("frames \"" + text + "\" is not a whole number of frames");
}

}  // namespace

RunSettings ReadRunConfig(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ShellConfigurationError("config file " + file.string() + " cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw ShellConfigurationError("config file " + file.string() +
                                      " is not valid JSON: " + e.what());
    }
    std::string where = "config file " + file.string();
    if (!json.is_object())
        throw ShellConfigurationError(where + " must hold a JSON object");
    RunSettings settings;
    fs::path folder = fs::absolute(file).parent_path();
    for (const auto& [key, value] : json.items()) {
        const Setting* setting = FindSetting(key);
        if (!setting)
            throw ShellConfigurationError(where + ": unknown key \"" + key + "\"");
        settings[key] = SettingText(value, *setting, folder, where);
    }
    return settings;
}

ShellOptions ResolveRunOptions(const RunSettings& flags, const RunSettings& file) {
    auto get = [&](const std::string& key) -> const std::string* {
        if (auto value = Find(flags, key))
            return value;
        return Find(file, key);
    };
    auto flag = [&](const std::string& key) {
        auto value = get(key);
        return value && *value == "true";
    };
    ShellOptions options;
    auto package = get("package");
    if (!package || package->empty())
        throw ShellConfigurationError("no package folder: give --package DIR");
    options.package = *package;
    options.resources = get("resources") ? fs::path(*get("resources")) : DefaultResourcesFolder();
    if (auto passFile = get("pass-file"))
        options.passFile = *passFile;
    if (auto log = get("log"))
        options.log = *log;
    if (auto key = get("peer-public-key"))
        options.peerPublicKey = *key;
    if (auto key = get("game-private-key"))
        options.gamePrivateKey = *key;
    if (auto screen = get("screen"))
        ParseScreen(*screen, options);
    if (auto appId = get("app-id"))
        options.appId = *appId;
    options.data = get("data") ? fs::path(*get("data")) : DefaultDataFolder(options.appId);
    if (auto zuzavi = get("zuzavi-app-id"))
        options.zuzaviAppId = *zuzavi;
    if (auto frames = get("frames"))
        options.frames = ParseFrames(*frames);
    options.editor = flag("editor");
    options.fast = flag("fast");
    options.yes = flag("yes");
    options.window = flag("window");
    if (auto font = get("gui-font"))
        options.guiFont = *font;
    RunSettings merged = file;
    for (const auto& [key, value] : flags)
        merged[key] = value;
    options.sdk = SdkConfigurationFromSettings(merged);
    return options;
}

void AddRunCommand(CLI::App& app, const CommandContext& context, int& status) {
    CLI::App* command = app.add_subcommand(
        "run",
        "Boot the shell: patch the content in the data folder, then run the game's scripts.");
    auto values = std::make_shared<RunSettings>();
    auto config = std::make_shared<std::string>();
    auto text = [&](const char* name, const char* help, const char* type) {
        command
            ->add_option_function<std::string>(
                std::string("--") + name,
                [values, name](const std::string& value) { (*values)[name] = value; }, help)
            ->type_name(type);
    };
    auto toggle = [&](const char* name, const char* help) {
        command->add_flag_function(
            std::string("--") + name, [values, name](int64_t) { (*values)[name] = "true"; }, help);
    };
    command
        ->add_option("--config", *config,
                     "velmor.json with any of these settings (relative paths in it are taken "
                     "from its folder); flags win")
        ->type_name("FILE");
    text("package", "Package folder: \"version\", \"manifest\", \"LuaPath.zip\"", "DIR");
    text("data",
         "Persistent storage and data folder, created when missing (default: "
         "$XDG_STATE_HOME/<app-id>, or ~/.local/state/<app-id>)",
         "DIR");
    text("resources",
         "The shell's own resources (default: share/velmor/resources of the installation, or "
         "resources/ of the source tree)",
         "DIR");
    text("pass-file", "File whose first line is the script-code pass phrase", "FILE");
    text("screen", "Screen size in pixels (default 1136x640)", "WxH");
    text("app-id",
         "Application identifier; names the default data folder (default com.velmor.game)", "ID");
    text("zuzavi-app-id", "Application identifier of the ZuZavi edition", "ID");
    toggle("editor", "Development platform: scripts are plain text");
    toggle("fast", "Virtual clock: frames as fast as they run, no pacing");
    toggle("yes", "Answer every prompt with its confirm button");
    toggle("window", "Show the debug GUI (F1: battle-event editor) in a window");
    text("frames", "Stop after N frames", "N");
    text("log", "Append the log to FILE instead of writing it to standard error", "FILE");
    text("peer-public-key", "The peer's RSA public key (XML key text)", "FILE");
    text("game-private-key", "The game's RSA private key (XML key text, mode 0600)", "FILE");
    text("umeng-ios-key", "Umeng application key of the iOS build (24 hex digits)", "KEY");
    text("umeng-android-key", "Umeng application key of the Android build (24 hex digits)", "KEY");
    text("analytics-host", "Custom analytics collection address (http(s)://host[:port])", "URL");
    text("analytics-overseas-host", "Custom analytics address of the overseas editions", "URL");
    text("sdk-answers", "JSON answers of the desktop SDK simulators", "FILE");
    text("gui-font", "TrueType font of the debug GUI (Chinese captions need one)", "FILE");

    command->callback([&context, &status, values, config] {
        RunSettings file = config->empty() ? RunSettings{} : ReadRunConfig(*config);
        Shell shell(ResolveRunOptions(*values, file));
        InterruptHandlers handlers;
        shell.Boot();
        status = shell.Run();
        context.out.flush();
    });
}

}  // namespace velmor
