#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <map>
#include <string>

#include "app/command_context.h"
#include "app/shell.h"

namespace velmor {

// Settings of `velmor run` by key: the flags given on the command line, or the
// keys of velmor.json (the same names without the leading dashes).
using RunSettings = std::map<std::string, std::string>;

// Reads velmor.json: an object whose keys are the flag names; paths in it are
// relative to the file's folder. Throws ShellConfigurationError naming the file.
RunSettings ReadRunConfig(const std::filesystem::path& file);

// The options of a run: the flags win over the file, the file over the defaults.
// Throws ShellConfigurationError naming the setting that is wrong.
ShellOptions ResolveRunOptions(const RunSettings& flags, const RunSettings& file);

// velmor run: boots the shell and runs it until the scripts quit, --frames N
// frames have run, or the user interrupts. The run's exit status goes to status.
void AddRunCommand(CLI::App& app, const CommandContext& context, int& status);

}  // namespace velmor
