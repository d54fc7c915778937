/*
 * Produces the Lua API reference by registering the script surface in a fresh Lua environment and
 * describing what was registered, so the text follows the registrations themselves. The command
 * prints that text or writes it to a file; the pack command uses the file path too.
 */
#include "app/lua_api_command.h"

#include <map>
#include <memory>

#include "app/script_surface.h"
#include "platform/base/file_error.h"
#include "platform/base/replace_file.h"
#include "platform/lua/api_luals.h"
#include "platform/lua/api_markdown.h"
#include "platform/lua/api_reference.h"
#include "platform/lua/lua_env.h"

namespace velmor {

std::string LuaApiText(LuaApiFormat format) {
    auto env = LuaEnv::Create();
    RegisterScriptSurface(*env);
    const ApiReference api = DescribeApi(*env);
    return format == LuaApiFormat::Markdown ? WriteMarkdownReference(api)
                                            : WriteLualsReference(api);
}

void WriteLuaApiFile(LuaApiFormat format, const std::filesystem::path& path) {
    // Built before the try block, so only a failure to write the file gets the advice about its
    // folder, and a failed build leaves an existing file untouched.
    const std::string text = LuaApiText(format);
    try {
        ReplaceFile(path, text);
    } catch (const FileError& error) {
        // Rethrown as the same type with the original error code, so callers can still tell the
        // causes apart.
        throw FileError(
            std::string(error.what()) + "; check that its folder exists and is writable",
            error.code());
    }
}

void AddLuaApiCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command =
        app.add_subcommand("lua-api",
                           "Print the Lua API reference of the script surface, generated from its "
                           "registrations.");
    auto format = std::make_shared<LuaApiFormat>(LuaApiFormat::Markdown);
    auto out = std::make_shared<std::string>();
    const std::map<std::string, LuaApiFormat> formats{{"markdown", LuaApiFormat::Markdown},
                                                      {"luals", LuaApiFormat::Luals}};
    command
        ->add_option("--format", *format,
                     "markdown (docs/lua-api.md) or luals (annotations for the Lua language "
                     "server: ---@class, ---@field, ---@param)")
        ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case).description(""))
        ->type_name("markdown|luals")
        ->default_str("markdown");
    command->add_option("--out", *out, "File to write instead of printing; replaced whole")
        ->type_name("FILE");
    command->callback([&context, format, out] {
        if (out->empty())
            context.WriteOutput(LuaApiText(*format));
        else
            WriteLuaApiFile(*format, *out);
    });
}

}  // namespace velmor
