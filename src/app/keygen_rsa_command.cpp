/*
 * Generates an RSA key pair and writes both halves as XML files into a chosen folder. The
 * subcommand's callback passes the folder to WriteKeyPair, which leaves the file rules to
 * WriteNewKeyPair.
 */
#include "app/keygen_rsa_command.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/new_key_pair.h"
#include "crypto/rsa_key.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// The command's help text states this size and both file names in words, so change them together.
constexpr int kKeyBits = 1024;
constexpr const char* kPublicName = "public_key.xml";
constexpr const char* kPrivateName = "private_key.xml";

void WriteKeyPair(const fs::path& folder, const CommandContext& context) {
    const RsaKey key = RsaKey::Generate(kKeyBits);
    // The fields are filled by position, private half first. Swapping the halves would still
    // compile, but would write the private key with the public file's mode 0644.
    const KeyPairFiles files{folder / kPrivateName, key.ToXml(RsaKey::Part::Private),
                             folder / kPublicName, key.ToXml(RsaKey::Part::Public)};
    WriteNewKeyPair(files, "keygen-rsa");
    context.WriteOutput("wrote " + files.publicPath.string() + " and " +
                        files.privatePath.string() + "\n");
}

}  // namespace

void AddKeygenRsaCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command = app.add_subcommand(
        "keygen-rsa", "Write a fresh 1024-bit RSA key pair as XML key text, for development.");
    auto folder = std::make_shared<std::string>();
    command
        ->add_option("--out", *folder,
                     "Folder for public_key.xml and private_key.xml (mode 0600); created if "
                     "missing")
        ->type_name("DIR")
        ->required();
    command->callback([&context, folder] { WriteKeyPair(*folder, context); });
}

}  // namespace velmor
