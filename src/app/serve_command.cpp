/*
 * Runs the development publisher, and on request a sample game server, until a signal ends the
 * command. AddServeCommand only declares the options; its callback does the work once they are
 * parsed. It blocks the signals, starts the servers, prints how to reach them, then waits in the
 * main thread and stops them. The printed `velmor run` line is put together by RunLine, with
 * ShellWord quoting the path.
 */
#include "app/serve_command.h"

#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>

#include "boot/records/version_config.h"
#include "crypto/secret_file.h"
#include "net/sample_game_server.h"
#include "publisher/dev_publisher.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

constexpr int kSignalStatusBase = 128;

struct ServeOptions {
    std::string root;
    std::string host = kDevelopmentPublisherHost;
    int port = kDevelopmentPublisherPort;
    int gamePort = -1;  // -1: no sample game server
    std::string signKey;
};

// Blocks until SIGINT or SIGTERM; the signals are blocked first so that the
// server threads never receive them.
class InterruptWait {
  public:
    InterruptWait() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        // A thread inherits the signal mask of the thread that creates it, so this object has to
        // exist before any server thread starts.
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }
    // Returns the signal that came.
    int Wait() {
        int received = 0;
        // sigwait needs the signals blocked, as the constructor left them. One that arrives before
        // this call stays pending and is taken here at once.
        sigwait(&signals_, &received);
        return received;
    }

  private:
    sigset_t signals_;
};

// A word of a shell command line: quoted unless it holds only plain characters.
std::string ShellWord(const std::string& text) {
    // Empty text is not plain: it has to become '' or the shell would see no word at all.
    bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_./-:", c);
    });
    if (plain)
        return text;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The `velmor run` line that boots against this publisher. `velmor pack` writes velmor.json
// into dev-config beside the package; a server folder that is the package's sibling finds it.
std::string RunLine(const std::string& root, const std::string& baseUrl) {
    // A root given as "out/server/" has an empty file name after normalizing; dropping it gives
    // "out/server", so the next parent is "out" and the file looked for is
    // "out/dev-config/velmor.json".
    fs::path folder = fs::path(root).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    fs::path config = folder.parent_path() / "dev-config" / "velmor.json";
    std::error_code error;
    // The error_code overload keeps a folder that cannot be read from throwing; the line then
    // shows the placeholder CONFIG.
    std::string configWord =
        fs::is_regular_file(config, error) ? ShellWord(config.string()) : "CONFIG";
    std::string line = "velmor run --config " + configWord + " --publisher " + baseUrl;
    if (configWord == "CONFIG")
        line += "   (CONFIG: the velmor.json that velmor pack wrote)";
    return line;
}

}  // namespace

void AddServeCommand(CLI::App& app, const CommandContext& context, int& status) {
    CLI::App* command = app.add_subcommand(
        "serve",
        "Serve a server folder written by velmor pack, for development, until interrupted.");
    // Shared with the callback, because the option bindings and the callback are used after this
    // function returns.
    auto options = std::make_shared<ServeOptions>();
    command->add_option("ROOT", options->root, "Server folder (records, manifest/, res/)")
        ->required()
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
        ->type_name("DIR");
    command->add_option("--host", options->host, "Address to listen on")->capture_default_str();
    command->add_option("--port", options->port, "Port to listen on (0: any free port)")
        ->capture_default_str()
        ->check(CLI::Validator(CLI::Range(0, 65535)).description(""))
        ->type_name("PORT");
    command
        ->add_option(
            "--game-port", options->gamePort,
            "Also run the sample game server on this port (0: any free port); {game} names it")
        ->check(CLI::Validator(CLI::Range(0, 65535)).description(""))
        ->type_name("PORT");
    command
        ->add_option("--sign-key", options->signKey,
                     "Ed25519 key (mode 0600) that signs the records again as served, "
                     "{base} and {game} filled in")
        ->type_name("FILE");
    command->callback([&context, &status, options] {
        std::optional<Ed25519PrivateKey> signKey;
        if (!options->signKey.empty())
            signKey = SecretFile::ReadSigningKey(options->signKey);
        // Stands before both servers for the sake of their threads' signal masks.
        InterruptWait interrupt;
        std::unique_ptr<SampleGameServer> game;
        std::optional<std::string> gameAddress;
        if (options->gamePort >= 0) {
            game = std::make_unique<SampleGameServer>(
                SampleGameServer::Options{options->host, static_cast<uint16_t>(options->gamePort)});
            game->Start();
            // Asks the started server for its port, since the option may be 0 and name none.
            gameAddress = options->host + ":" + std::to_string(game->port());
            context.out << "sample game server at " << *gameAddress << "\n";
        }
        DevPublisher publisher(
            {options->root, options->host, options->port, gameAddress, std::move(signKey)});
        // Started before baseUrl is printed, so the address shown is that of a running server.
        publisher.Start();
        context.out << "serving " << options->root << " at " << publisher.baseUrl()
                    << " (Ctrl-C stops)\n"
                    << "run the game with: " << RunLine(options->root, publisher.baseUrl()) << "\n";
        // The wait below may last for hours; without the flush, buffered output would hide the
        // address until the end.
        context.out.flush();
        int signal = interrupt.Wait();
        // Stops the servers in the reverse of their starting order, so the publisher that names
        // the game server goes first.
        publisher.Stop();
        if (game)
            game->Stop();
        context.out << "stopped\n";
        // As a shell reports a program that the signal ended: 130 for Ctrl-C, 143 for SIGTERM.
        status = kSignalStatusBase + signal;
    });
}

}  // namespace velmor
