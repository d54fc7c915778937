#include "app/serve_command.h"

#include <signal.h>

#include <memory>
#include <ostream>

#include "crypto/secret_file.h"
#include "net/sample_game_server.h"
#include "publisher/dev_publisher.h"

namespace velmor {

namespace {

struct ServeOptions {
    std::string root;
    std::string host = "127.0.0.1";
    int port = 8080;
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
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }
    void Wait() {
        int received = 0;
        sigwait(&signals_, &received);
    }

  private:
    sigset_t signals_;
};

}  // namespace

void AddServeCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command = app.add_subcommand(
        "serve",
        "Serve a server folder written by velmor pack, for development, until interrupted.");
    auto options = std::make_shared<ServeOptions>();
    command->add_option("ROOT", options->root, "Server folder (records, manifest/, res/)")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("--host", options->host, "Address to listen on")->capture_default_str();
    command->add_option("--port", options->port, "Port to listen on (0: any free port)")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    command
        ->add_option(
            "--game-port", options->gamePort,
            "Also run the sample game server on this port (0: any free port); {game} names it")
        ->check(CLI::Range(0, 65535));
    command
        ->add_option("--sign-key", options->signKey,
                     "Ed25519 key (mode 0600) that signs the records again as served, "
                     "{base} and {game} filled in")
        ->type_name("FILE");
    command->callback([&context, options] {
        std::optional<Ed25519PrivateKey> signKey;
        if (!options->signKey.empty())
            signKey = SecretFile::ReadSigningKey(options->signKey);
        InterruptWait interrupt;
        std::unique_ptr<SampleGameServer> game;
        std::optional<std::string> gameAddress;
        if (options->gamePort >= 0) {
            game = std::make_unique<SampleGameServer>(
                SampleGameServer::Options{options->host, static_cast<uint16_t>(options->gamePort)});
            game->Start();
            gameAddress = options->host + ":" + std::to_string(game->port());
            context.out << "sample game server at " << *gameAddress << "\n";
        }
        DevPublisher publisher(
            {options->root, options->host, options->port, gameAddress, std::move(signKey)});
        publisher.Start();
        context.out << "serving " << options->root << " at " << publisher.baseUrl()
                    << " (Ctrl-C stops)\n";
        context.out.flush();
        interrupt.Wait();
        publisher.Stop();
        if (game)
            game->Stop();
        context.out << "stopped\n";
    });
}

}  // namespace velmor
