#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor keygen-rsa --out DIR: a fresh 1024-bit key pair for development, as XML key text in
// DIR/public_key.xml and DIR/private_key.xml (mode 0600). Existing files are never replaced.
void AddKeygenRsaCommand(CLI::App& app, const CommandContext& context);

}  // namespace velmor
