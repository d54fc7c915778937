#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor demo: packs the bundled demo game, publishes it on a free loopback
// port beside the sample game server, and runs the shell against it.
void AddDemoCommand(CLI::App& app, const CommandContext& context, int& status);

}  // namespace velmor
