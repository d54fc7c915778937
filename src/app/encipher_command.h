#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor encipher --pass-file F: plain script text on standard input, its enciphered text
// on standard output.
void AddEncipherCommand(CLI::App& app, const CommandContext& context);

}  // namespace velmor
