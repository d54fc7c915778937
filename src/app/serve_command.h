#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor serve ROOT: the development publisher (and sample game server) until interrupted;
// status then gets 128 + the signal (130 for Ctrl-C, 143 for SIGTERM).
void AddServeCommand(CLI::App& app, const CommandContext& context, int& status);

}  // namespace velmor
