/*
 * Registers the pack subcommand, which gathers its options into a PackOptions, lets PackContent do
 * the packing and then reports the result. Option values live in shared pointers because the
 * callback runs during parsing, after the registering function has returned. The Lua annotations
 * are an optional last step that writes into the source folder.
 */
#include "app/pack_command.h"

#include <memory>
#include <ostream>

#include "app/lua_api_command.h"
#include "content/content_packer.h"

namespace velmor {

namespace {
// The help text of --api-stubs names this file as well, so keep the two alike.
constexpr const char* kApiStubsName = "velmor.d.lua";
}  // namespace

void AddPackCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command = app.add_subcommand(
        "pack", "Pack Lua sources and content files into a package folder and a server folder.");
    auto options = std::make_shared<PackOptions>();
    // These paths are held apart from PackOptions, so that an option not given leaves its field
    // exactly as PackOptions set it up.
    auto passFile = std::make_shared<std::string>();
    auto configOut = std::make_shared<std::string>();
    auto signKey = std::make_shared<std::string>();
    auto apiStubs = std::make_shared<bool>(false);
    command
        ->add_option("--src", options->sourceDir,
                     "Source folder: scripts/, assets/, hotfix.lua, luahotfix.txt, server.json")
        ->required()
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
        ->type_name("DIR");
    // capture_default_str reads the variable at this moment to show its default in the help, so
    // the PackOptions defaults must be in place before the options are registered.
    command->add_option("--version", options->version, "Content version written into the records")
        ->capture_default_str()
        ->type_name("V");
    command->add_option("--platform", options->platformId, "Platform id of the build")
        ->capture_default_str()
        ->type_name("ID");
    command->add_option("--sdk", options->sdkSystem, "Channel SDK family (0 to 13)")
        ->capture_default_str()
        ->check(CLI::Validator(CLI::Range(0, 13)).description(""))
        ->type_name("N");
    // An option with a value, not a flag, so that a release build can be turned off with --release
    // false. default_str is help text only; the working default comes from PackOptions.
    command->add_option("--release", options->isRelease, "Release build")
        ->type_name("true|false")
        ->default_str("true");
    command
        ->add_option(
            "--base-url", options->baseUrl,
            "Publisher address written into the records; {base} is filled in by velmor serve "
            "and velmor run --publisher")
        ->capture_default_str()
        ->type_name("URL");
    command
        ->add_option("--package-out", options->packageOut,
                     "Package folder to write (version, manifest, LuaPath.zip)")
        ->type_name("DIR")
        ->required();
    command
        ->add_option("--server-out", options->serverOut,
                     "Server folder to write (records, manifest, res/)")
        ->type_name("DIR")
        ->required();
    command
        ->add_option("--pass-file", *passFile,
                     "Script pass phrase file; without it a development configuration is written")
        ->type_name("FILE");
    command
        ->add_option(
            "--config-out", *configOut,
            "Folder of the development configuration (default: dev-config beside the package)")
        ->type_name("DIR");
    command
        ->add_option("--app-id", options->appId,
                     "Application identifier written into the development configuration; "
                     "velmor run keeps each game's data in a folder named by it")
        ->type_name("ID")
        ->capture_default_str();
    command
        ->add_option("--sign-key", *signKey,
                     "Ed25519 key (keygen-sign, mode 0600) that signs the records and the manifest")
        ->type_name("FILE");
    // The delimiter splits one argument into several entries: 1.0.0,1.0.1 becomes two versions.
    // Left out, the list stays empty when it reaches PackContent.
    command
        ->add_option("--hotfix-for", options->hotfixFor,
                     "Installed versions the signed hot-fix answer is for, comma-separated "
                     "(default: --version)")
        ->type_name("V,...")
        ->delimiter(',');
    command->add_flag("--api-stubs", *apiStubs,
                      "Also write velmor.d.lua, the Lua language-server annotations of the script "
                      "surface, into the --src folder (only with this flag)");
    // The context is held by reference and must outlive parsing, while the shared pointers are
    // copied and keep the option values alive.
    command->callback([&context, options, passFile, configOut, signKey, apiStubs] {
        if (!passFile->empty())
            options->passFile = *passFile;
        if (!configOut->empty())
            options->configOut = *configOut;
        if (!signKey->empty())
            options->signKey = *signKey;
        // Nothing is reported until packing has succeeded, because an exception here skips all the
        // output below.
        PackResult result = PackContent(*options);
        // The package's version can differ from the requested one, and both branches close the
        // bracket. With --version 1.0.1 and a package version of 1.0.0, the line ends "(version
        // 1.0.0: its content files come with the first update)".
        context.out << "packed " << result.scripts << " scripts and " << result.assets
                    << " content files\n"
                    << "package: " << options->packageOut.string() << " (version "
                    << result.packageVersion
                    << (result.packageVersion == options->version
                            ? ")"
                            : ": its content files come with the first update)")
                    << "\n"
                    << "server:  " << options->serverOut.string() << "\n";
        if (result.configFile)
            context.out << "development configuration: " << result.configFile->string() << "\n";
        // The list is empty when there is no signed hot-fix to report, and then the whole line is
        // left out.
        if (!result.hotfixSignedFor.empty()) {
            context.out << "signed; the hot-fix answer is for shells installed at";
            for (const auto& version : result.hotfixSignedFor)
                context.out << " " << version;
            context.out << "\n";
        }
        // Done after packing, so a failed pack adds no stub file to the source folder. If writing
        // the stubs fails instead, the package and server folders are already written.
        if (*apiStubs) {
            const auto stubs = options->sourceDir / kApiStubsName;
            WriteLuaApiFile(LuaApiFormat::Luals, stubs);
            context.out << "API stubs: " << stubs.string() << "\n";
        }
        context.out.flush();
    });
}

}  // namespace velmor
