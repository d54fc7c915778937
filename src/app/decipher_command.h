#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor decipher --pass-file F: enciphered script text on standard input, the plain text
// on standard output.
void AddDecipherCommand(CLI::App& app, const CommandContext& context);

}  // namespace velmor
