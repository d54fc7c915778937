#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "app/command_context.h"

namespace velmor {

enum class LuaApiFormat { Markdown, Luals };

// The reference of the whole script surface, registered in a Lua state of its own (no
// window, no network, nothing written).
std::string LuaApiText(LuaApiFormat format);
// Writes it to `path` whole or not at all; the error names the file and what to do.
void WriteLuaApiFile(LuaApiFormat format, const std::filesystem::path& path);

// velmor lua-api: prints or writes the Lua API reference.
void AddLuaApiCommand(CLI::App& app, const CommandContext& context);

}  // namespace velmor
