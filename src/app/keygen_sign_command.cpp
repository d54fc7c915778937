/*
 * Generates an Ed25519 pair for signing content and writes the private half as PEM and the public
 * half as text. The callback hands the folder to WriteKeyPair, which relies on WriteNewKeyPair to
 * create both files or neither.
 */
#include "app/keygen_sign_command.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/new_key_pair.h"
#include "crypto/ed25519_private_key.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// The demo command spells the same two names itself for its own pair, and the option's help
// repeats them.
constexpr const char* kPrivateName = "sign_key.pem";
constexpr const char* kPublicName = "content_key.txt";

void WriteKeyPair(const fs::path& folder, const CommandContext& context) {
    const auto key = Ed25519PrivateKey::Generate();
    const KeyPairFiles files{folder / kPrivateName, key.ToPem(), folder / kPublicName,
                             key.PublicKey().ToText() + "\n"};
    WriteNewKeyPair(files, "keygen-sign");
    // Reached only when both files were written, since a failure throws first. The message tells
    // which later option takes which file.
    context.WriteOutput("wrote " + files.privatePath.string() + " (pack --sign-key) and " +
                        files.publicPath.string() + " (run --content-key)\n");
}

}  // namespace

void AddKeygenSignCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command = app.add_subcommand(
        "keygen-sign", "Write a fresh Ed25519 key pair that signs the content a publisher serves.");
    auto folder = std::make_shared<std::string>();
    command
        ->add_option("--out", *folder,
                     "Folder for sign_key.pem (mode 0600) and content_key.txt; created if missing")
        ->type_name("DIR")
        ->required();
    command->callback([&context, folder] { WriteKeyPair(*folder, context); });
}

}  // namespace velmor
