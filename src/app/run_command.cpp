/*
 * Builds the shell's options from command-line flags and an optional JSON file, then boots and
 * runs it. Both sources are reduced to the same map from setting key to text, so one table of
 * settings can apply either of them. ResolveRunOptions merges the maps, with flags ahead of the
 * file, and the callback keeps the order of Boot, Run and the closing report.
 */
#include "app/run_command.h"

#include "app/run_settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

namespace velmor {

namespace {

namespace fs = std::filesystem;

// Turns a JSON value into the text the same setting would have on the command line, after checking
// its JSON type. A quoted "true" for a flag or 2.0 for a count is refused.
std::string SettingText(const nlohmann::json& value, const RunSetting& setting,
                        const fs::path& folder, const std::string& where) {
    switch (setting.kind) {
        case SettingKind::Flag:
            if (!value.is_boolean())
                throw ShellConfigurationError(where + ": \"" + setting.key +
                                              "\" must be true or false");
            return value.get<bool>() ? "true" : "false";
        case SettingKind::Count:
            if (!value.is_number_integer())
                throw ShellConfigurationError(where + ": \"" + setting.key +
                                              "\" must be a whole number");
            return std::to_string(value.get<int64_t>());
        case SettingKind::Path:
        case SettingKind::Text:
            break;
    }
    if (!value.is_string())
        throw ShellConfigurationError(where + ": \"" + setting.key + "\" must be a string");
    std::string text = value.get<std::string>();
    // Relative paths are taken from the config file's folder: "../save" in /games/velmor.json
    // becomes /save. An empty path stays empty, as joining it would name the folder itself.
    if (setting.kind == SettingKind::Path && !text.empty() && fs::path(text).is_relative())
        return (folder / text).lexically_normal().string();
    return text;
}

// Null means the key was not given, which differs from an empty string given on purpose. The
// pointer is into the map and lasts only as long as its entry.
const std::string* Find(const RunSettings& settings, const std::string& key) {
    auto it = settings.find(key);
    return it == settings.end() ? nullptr : &it->second;
}

}  // namespace

RunSettings ReadRunConfig(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ShellConfigurationError("config file " + file.string() + " cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {  // also a number too large to hold
        throw ShellConfigurationError("config file " + file.string() +
                                      " is not valid JSON: " + e.what());
    }
    std::string where = "config file " + file.string();
    if (!json.is_object())
        throw ShellConfigurationError(where + " must hold a JSON object");
    RunSettings settings;
    // Made absolute first, so that paths joined to it do not depend on the working directory
    // later.
    fs::path folder = fs::absolute(file).parent_path();
    for (const auto& [key, value] : json.items()) {
        const RunSetting* setting = FindRunSetting(key);
        // An unknown key is an error, so a misspelled setting cannot pass unnoticed.
        if (!setting)
            throw ShellConfigurationError(where + ": unknown key \"" + key + "\"");
        settings[key] = SettingText(value, *setting, folder, where);
    }
    return settings;
}

ShellOptions ResolveRunOptions(const RunSettings& flags, const RunSettings& file) {
    ShellOptions options;
    // Settings are applied in table order, whatever order they were given in. A false in the file
    // still counts as given: it is applied as "false", and whenAbsent is not called.
    for (const RunSetting& setting : RunSettingTable()) {
        const std::string* value = Find(flags, setting.key);
        if (!value)
            value = Find(file, setting.key);
        if (value)
            setting.apply(options, *value);
        else if (setting.whenAbsent)
            setting.whenAbsent(options);
    }
    return options;
}

void AddRunCommand(CLI::App& app, const CommandContext& context, int& status) {
    CLI::App* command = app.add_subcommand(
        "run",
        "Boot the shell: patch the content in the data folder, then run the game's scripts.");
    auto values = std::make_shared<RunSettings>();
    auto config = std::make_shared<std::string>();
    command
        ->add_option("--config", *config,
                     "velmor.json with any of these settings (relative paths in it are taken "
                     "from its folder); flags win")
        ->type_name("FILE");
    // The flags are made from the same table that checks the config file, so each setting has one
    // name in both places.
    for (const RunSetting& setting : RunSettingTable()) {
        std::string flag = std::string("--") + setting.key;
        // The lambdas keep this pointer, not a copy of the text, so the table's key must stay
        // alive until parsing ends.
        const char* key = setting.key;
        if (setting.kind == SettingKind::Flag) {
            command->add_flag_function(
                flag, [values, key](int64_t) { (*values)[key] = "true"; }, setting.help);
            continue;
        }
        command
            ->add_option_function<std::string>(
                flag, [values, key](const std::string& value) { (*values)[key] = value; },
                setting.help)
            ->type_name(setting.typeName);
    }

    // The file is read and the settings are resolved before the shell exists, so a configuration
    // error stops the command before Boot.
    command->callback([&context, &status, values, config] {
        RunSettings file = config->empty() ? RunSettings{} : ReadRunConfig(*config);
        Shell shell(ResolveRunOptions(*values, file));
        InterruptHandlers handlers;
        shell.Boot();
        // Set only when Run returns. An exception leaves the earlier value, and the error is
        // reported by whoever runs the parse.
        status = shell.Run();
        context.out.flush();
        shell.ReportEnd(context.err);
    });
}

}  // namespace velmor
