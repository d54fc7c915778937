#pragma once

#include <CLI/CLI.hpp>

#include "app/command_context.h"

namespace velmor {

// velmor keygen-sign --out DIR: a fresh Ed25519 key pair that signs content, the private key
// as PEM in DIR/sign_key.pem (mode 0600) and the public key as one line of text in
// DIR/content_key.txt. Existing files are never replaced.
void AddKeygenSignCommand(CLI::App& app, const CommandContext& context);

}  // namespace velmor
