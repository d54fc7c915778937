#include "app/keygen_sign_command.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "crypto/ed25519_private_key.h"
#include "platform/base/replace_file.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrivateName = "sign_key.pem";
constexpr const char* kPublicName = "content_key.txt";

void RequireFree(const fs::path& path) {
    if (fs::exists(fs::symlink_status(path)))
        throw std::runtime_error("\"" + path.string() +
                                 "\" already exists; keygen-sign never replaces a key");
}

void WriteKeyPair(const fs::path& folder, const CommandContext& context) {
    fs::create_directories(folder);
    const fs::path privatePath = folder / kPrivateName;
    const fs::path publicPath = folder / kPublicName;
    RequireFree(privatePath);
    RequireFree(publicPath);
    const auto key = Ed25519PrivateKey::Generate();
    PendingFile privateFile(privatePath, key.ToPem(),
                            {.durability = Durability::Data, .mode = 0600});
    PendingFile publicFile(publicPath, key.PublicKey().ToText() + "\n",
                           {.durability = Durability::Data, .mode = 0644});
    privateFile.CreateNew();
    try {
        publicFile.CreateNew();
    } catch (const std::exception&) {
        ::unlink(privatePath.c_str());
        throw;
    }
    context.WriteOutput("wrote " + privatePath.string() + " (pack --sign-key) and " +
                        publicPath.string() + " (run --content-key)\n");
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
