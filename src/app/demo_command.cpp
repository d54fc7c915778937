/*
 * Runs a whole publisher, game server and shell on one machine from bundled sources. RunDemo packs
 * the update, starts both servers, then packs the installed package with the publisher's real
 * address and boots the shell against it. State that must survive between runs (signing pair, pass
 * phrase, publisher port) lives in a config folder beside the data folder, while packed outputs
 * live in a scratch folder removed at the end. AddDemoCommand only binds options; the work starts
 * in its callback during parsing.
 */
#include "app/demo_command.h"

#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <utility>

#include "app/run_settings.h"
#include "app/shell.h"
#include "content/content_packer.h"
#include "crypto/ed25519_private_key.h"
#include "crypto/secret_file.h"
#include "net/sample_game_server.h"
#include "platform/base/replace_file.h"
#include "publisher/dev_publisher.h"

namespace fs = std::filesystem;

namespace velmor {

namespace {

struct DemoOptions {
    std::string data;
    std::string content;
    std::string resources;
    bool fast = false;
    bool yes = false;
    bool fresh = false;
    bool window = false;
    bool offscreen = false;
    bool verbose = false;
    std::string screenshots;
    std::string screen;
    std::string frames;
    std::string font;
};

// The settings the demo shares with `velmor run`, given as they are on its command line.
void ApplyRunSetting(ShellOptions& shell, const char* key, const std::string& value) {
    // An empty value means the option was not given, so the shell's own default stands. The key
    // must be a known run setting, because the lookup result is used without a null check.
    if (!value.empty())
        FindRunSetting(key)->apply(shell, value);
}

// The demo game that ships with the program: installed, or in the source tree.
fs::path DefaultContentFolder() {
    auto candidates = BundledFolderCandidates("demo", fs::path("content") / "demo");
    for (const auto& candidate : candidates) {
        // The error_code overload makes a folder that cannot be examined count as absent, so the
        // next candidate is still tried instead of an exception ending the search.
        std::error_code error;
        if (fs::is_directory(candidate, error))
            return candidate;
    }
    // The message reads the first two entries, so the candidate list must hold at least two.
    throw ShellConfigurationError("no demo content in " + candidates[0].string() + " or " +
                                  candidates[1].string() +
                                  ": give --content DIR (and --resources DIR for the shell's own)");
}

// A scratch folder for the packed outputs of one run, removed with it.
class ScratchFolder {
  public:
    ScratchFolder() {
        // mkdtemp overwrites the six X characters in place with a unique suffix, so the pattern
        // must be a writable string, and it holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "velmor-demo-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a folder under " +
                                     fs::temp_directory_path().string());
        path_ = pattern;
    }
    ~ScratchFolder() {
        // A destructor must not throw while another exception unwinds, so a failed removal is
        // ignored and merely leaves the folder behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The port of an earlier run, or 0 (any free port) when there was none.
int ReadPort(const fs::path& file) {
    std::ifstream in(file);
    int port = 0;
    // Text that is no number, or one outside 1 to 65535, falls through to 0: "8080" gives 8080,
    // while "70000" and "abc" give 0.
    if (in >> port && port > 0 && port < 65536)
        return port;
    return 0;
}

void WritePort(const fs::path& file, int port) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << port << "\n";
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

// The demo's content signing pair, made on the first run and kept with the pass phrase.
void EnsureSigningKeys(const fs::path& config) {
    // The pair is kept only when both halves exist. If either is missing, a new pair replaces
    // both, since a public key cannot verify what another private key signed.
    fs::path signKey = config / "sign_key.pem", contentKey = config / "content_key.txt";
    if (fs::exists(signKey) && fs::exists(contentKey))
        return;
    fs::create_directories(config);
    auto key = Ed25519PrivateKey::Generate();
    ReplaceFile(signKey, key.ToPem(), {.mode = 0600});
    ReplaceFile(contentKey, key.PublicKey().ToText() + "\n");
}

// Both packs of a run go through here with the same config folder, so they share one signing key
// and one script configuration, which the shell later reads from that folder too.
PackOptions DemoPack(const fs::path& source, const fs::path& out, const std::string& version,
                     const fs::path& config) {
    PackOptions pack;
    pack.sourceDir = source;
    pack.packageOut = out / "package";
    pack.serverOut = out / "server";
    pack.version = version;
    pack.configOut = config;
    pack.signKey = config / "sign_key.pem";
    // The update's hot-fix is for the installed package.
    pack.hotfixFor = {"1.0.0"};
    return pack;
}

int RunDemo(const DemoOptions& options, const CommandContext& context) {
    // Declared first and so destroyed last, after the shell, both servers and the scratch folder.
    InterruptHandlers interrupts;
    fs::path content = options.content.empty() ? DefaultContentFolder() : fs::path(options.content);
    if (!fs::is_directory(content / "package") || !fs::is_directory(content / "update"))
        throw ShellConfigurationError("no demo content at " + content.string() +
                                      " (expected package/ and update/): give --content DIR");
    fs::path resources =
        options.resources.empty() ? DefaultResourcesFolder() : fs::path(options.resources);
    fs::path data =
        fs::absolute(options.data.empty() ? UserStateFolder() / "demo" : fs::path(options.data));
    // The pass phrase must outlive the run: the stored scripts are enciphered with it.
    fs::path config = data;
    // Appends to the last path element instead of adding a child: /home/u/demo becomes
    // /home/u/demo-config. As a sibling it survives the removal of the data folder under --fresh.
    config += "-config";
    // Forgets the data and the remembered port together, because the stored version record names
    // that port. The signing pair stays and is used again.
    if (options.fresh) {
        fs::remove_all(data);
        fs::remove(config / "publisher-port");
    }
    fs::create_directories(data);
    context.out << "demo content: " << content.string()
                << "\nshell resources: " << resources.string()
                << "\ndemo data directory: " << data.string()
                << "\n  (a second run finds the content current; --fresh starts over)\n";
    context.out.flush();

    EnsureSigningKeys(config);
    // Must be declared before the publisher, which is given a folder inside it: destruction runs
    // in reverse, so the files outlast their server.
    ScratchFolder scratch;
    // The update goes on the server first, so the publisher can start and give
    // the installed package its real address.
    PackContent(DemoPack(content / "update", scratch.path() / "v1.0.1", "1.0.1", config));
    SampleGameServer game;
    game.Start();
    // The stored version record keeps the publisher's address, so later runs
    // must find the publisher where the first one put it.
    fs::path portFile = config / "publisher-port";
    // The records hold {base} and {game}: the publisher signs them again as it fills them in.
    DevPublisher publisher({scratch.path() / "v1.0.1" / "server", "127.0.0.1", ReadPort(portFile),
                            "127.0.0.1:" + std::to_string(game.port()),
                            SecretFile::ReadSigningKey(config / "sign_key.pem")});
    try {
        publisher.Start();
    } catch (const std::runtime_error& e) {
        throw ShellConfigurationError(std::string(e.what()) +
                                      "; the demo's data names that port: free it, or start "
                                      "over with --fresh");
    }
    // Saved only after a successful start, when a requested port 0 has become a real number that
    // the next run can ask for again.
    WritePort(portFile, publisher.port());
    PackOptions installed =
        DemoPack(content / "package", scratch.path() / "v1.0.0", "1.0.0", config);
    // Only the installed package gets the address here. The update was packed before the publisher
    // had one, and its records are filled in as they are served.
    installed.baseUrl = publisher.baseUrl();
    PackContent(installed);
    context.out << "publisher at " << publisher.baseUrl()
                << ", game server at 127.0.0.1:" << game.port() << "\n";
    context.out.flush();

    ShellOptions shell;
    shell.package = installed.packageOut;
    shell.data = data;
    shell.passFile = config / "script.pass";
    shell.peerPublicKey = config / "peer_public.xml";
    shell.gamePrivateKey = config / "game_private.xml";
    shell.contentKey = config / "content_key.txt";
    shell.resources = resources;
    shell.fast = options.fast;
    shell.yes = options.yes;
    shell.window = options.window;
    shell.offscreen = options.offscreen;
    shell.verbose = options.verbose;
    ApplyRunSetting(shell, "screenshots", options.screenshots);
    ApplyRunSetting(shell, "screen", options.screen);
    ApplyRunSetting(shell, "frames", options.frames);
    ApplyRunSetting(shell, "font", options.font);
    Shell running(shell);
    // Boot comes before Run. If either throws, the servers and the scratch folder are still
    // cleaned up by unwinding, and the caller's status keeps its earlier value.
    running.Boot();
    int status = running.Run();
    // Stopped while the log still goes where the run's went.
    publisher.Stop();
    game.Stop();
    // Flushed before the closing report so that buffered output appears ahead of what goes to the
    // error stream.
    context.out.flush();
    running.ReportEnd(context.err);
    return status;
}

}  // namespace

void AddDemoCommand(CLI::App& app, const CommandContext& context, int& status) {
    CLI::App* command = app.add_subcommand(
        "demo",
        "Pack the demo game, publish it on a free loopback port and run the shell against it.");
    // Parsing happens after this function has returned, so the options live in a shared pointer
    // that the callback keeps alive; the bound references point into it.
    auto options = std::make_shared<DemoOptions>();
    command->add_flag("--fast", options->fast, "Virtual clock: no frame pacing");
    command->add_flag("--yes", options->yes, "Answer every prompt with its confirm button");
    command->add_flag("--fresh", options->fresh,
                      "Clear the demo's data directory first (first-run path again)");
    command->add_flag("--window", options->window, FindRunSetting("window")->help);
    command->add_flag("--offscreen", options->offscreen, FindRunSetting("offscreen")->help);
    command->add_flag("--verbose", options->verbose, FindRunSetting("verbose")->help);
    // Each pair couples a run setting's key with the string that receives it. Help and type name
    // come from the settings table, so they match those of the run command.
    for (auto [key, target] :
         {std::pair{"screenshots", &options->screenshots}, std::pair{"screen", &options->screen},
          std::pair{"frames", &options->frames}, std::pair{"font", &options->font}})
        command->add_option(std::string("--") + key, *target, FindRunSetting(key)->help)
            ->type_name(FindRunSetting(key)->typeName);
    command
        ->add_option("--data", options->data,
                     "The demo's data directory (default: velmor/demo in the user's state folder)")
        ->type_name("DIR");
    command
        ->add_option("--content", options->content,
                     "Demo sources: package/ and update/ (default: share/velmor/demo of the "
                     "installation, or content/demo of the source tree)")
        ->type_name("DIR");
    command
        ->add_option("--resources", options->resources,
                     "The shell's own resources (default: share/velmor/resources of the "
                     "installation, or resources/ of the source tree)")
        ->type_name("DIR");
    // The context and status are held by reference and must outlive parsing.
    command->callback([&context, &status, options] { status = RunDemo(*options, context); });
}

}  // namespace velmor
