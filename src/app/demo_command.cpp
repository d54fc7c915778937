#include "app/demo_command.h"

#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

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
    bool fast = false;
    bool yes = false;
    bool fresh = false;
};

// The checkout's content/demo, found upwards from the program's build folder.
fs::path DefaultContentFolder() {
    for (fs::path dir = ProgramFolder(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "content" / "demo"))
            return dir / "content" / "demo";
        if (dir == dir.parent_path())
            break;
    }
    return fs::current_path() / "content" / "demo";
}

// A scratch folder for the packed outputs of one run, removed with it.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmor-demo-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a folder under " +
                                     fs::temp_directory_path().string());
        path_ = pattern;
    }
    ~ScratchFolder() {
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
    fs::path signKey = config / "sign_key.pem", contentKey = config / "content_key.txt";
    if (fs::exists(signKey) && fs::exists(contentKey))
        return;
    fs::create_directories(config);
    auto key = Ed25519PrivateKey::Generate();
    ReplaceFile(signKey, key.ToPem(), {.mode = 0600});
    ReplaceFile(contentKey, key.PublicKey().ToText() + "\n");
}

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
    fs::path content = options.content.empty() ? DefaultContentFolder() : fs::path(options.content);
    if (!fs::is_directory(content / "package") || !fs::is_directory(content / "update"))
        throw ShellConfigurationError("no demo content at " + content.string() +
                                      " (expected package/ and update/)");
    fs::path data =
        fs::absolute(options.data.empty() ? UserStateFolder() / "demo" : fs::path(options.data));
    // The pass phrase must outlive the run: the stored scripts are enciphered with it.
    fs::path config = data;
    config += "-config";
    if (options.fresh) {
        fs::remove_all(data);
        fs::remove(config / "publisher-port");
    }
    fs::create_directories(data);
    context.out << "demo data directory: " << data.string()
                << "\n  (a second run finds the content current; --fresh starts over)\n";
    context.out.flush();

    EnsureSigningKeys(config);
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
    WritePort(portFile, publisher.port());
    PackOptions installed =
        DemoPack(content / "package", scratch.path() / "v1.0.0", "1.0.0", config);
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
    shell.resources = ProgramFolder() / "resources";
    shell.fast = options.fast;
    shell.yes = options.yes;
    Shell running(shell);
    running.Boot();
    int status = running.Run();
    if (!running.giveUpReason().empty())
        context.err << "velmor: " << running.giveUpReason() << std::endl;
    return status;
}

}  // namespace

void AddDemoCommand(CLI::App& app, const CommandContext& context, int& status) {
    CLI::App* command = app.add_subcommand(
        "demo",
        "Pack the demo game, publish it on a free loopback port and run the shell against it.");
    auto options = std::make_shared<DemoOptions>();
    command->add_flag("--fast", options->fast, "Virtual clock: no frame pacing");
    command->add_flag("--yes", options->yes, "Answer every prompt with its confirm button");
    command->add_flag("--fresh", options->fresh,
                      "Clear the demo's data directory first (first-run path again)");
    command
        ->add_option("--data", options->data,
                     "The demo's data directory (default: velmor/demo in the user's state folder)")
        ->type_name("DIR");
    command
        ->add_option("--content", options->content,
                     "Demo sources (default: content/demo of the checkout)")
        ->type_name("DIR");
    command->callback([&context, &status, options] { status = RunDemo(*options, context); });
}

}  // namespace velmor
