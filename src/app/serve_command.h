#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor serve ROOT: the development publisher (and sample game server) until interrupted.
void AddServeCommand(CLI::App& app, const CommandContext& context);

}  // namespace velmor
