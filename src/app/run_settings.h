#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/shell.h"

namespace velmor {

// How a setting's value is written in velmor.json and on the command line.
enum class SettingKind {
    Path,   // a string; relative in velmor.json: taken from the file's folder
    Text,   // a string
    Flag,   // true or false in velmor.json; a flag without a value on the command line
    Count,  // a whole number in velmor.json
};

// One setting of `velmor run`: the flag "--" + key, the velmor.json key, its line
// in --help, and how its value goes into the options of the run.
struct RunSetting {
    const char* key;
    SettingKind kind;
    const char* typeName;  // the value's placeholder in --help; nullptr for a Flag
    const char* help;
    // Puts the value (as text; "true" or "false" for a Flag) into the options.
    // Throws ShellConfigurationError naming the setting when it cannot be used.
    void (*apply)(ShellOptions& options, const std::string& value);
    // What a run given no value does (a computed default, or an error); nullptr:
    // the default of ShellOptions stands.
    void (*whenAbsent)(ShellOptions& options) = nullptr;
};

// Every setting of `velmor run`, in the order of --help and of their resolution.
std::span<const RunSetting> RunSettingTable();

// The setting with that key; nullptr when there is none.
const RunSetting* FindRunSetting(std::string_view key);

}  // namespace velmor
