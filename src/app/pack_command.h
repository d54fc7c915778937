#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor pack: turns a source folder of Lua scripts and content files into a
// package folder and a server folder.
void AddPackCommand(CLI::App& app, const CommandContext& context);

}  // namespace velmor
