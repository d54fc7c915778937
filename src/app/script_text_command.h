#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "app/command_context.h"

namespace velmor {

// What a script-text command is: its name and help, what to say when standard
// input holds nothing to work on, and the transform of the whole input.
struct ScriptTextCommand {
    const char* name;
    const char* description;
    const char* emptyInput;
    std::function<std::string(const std::string&)> transform;
};

// A command with --pass-file that reads script text on standard input and writes
// the transformed text on standard output, all at once.
void AddScriptTextCommand(CLI::App& app, const CommandContext& context,
                          ScriptTextCommand definition);

}  // namespace velmor
