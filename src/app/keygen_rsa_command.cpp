#include "app/keygen_rsa_command.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "crypto/rsa_key.h"
#include "platform/base/replace_file.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr int kKeyBits = 1024;
constexpr const char* kPublicName = "public_key.xml";
constexpr const char* kPrivateName = "private_key.xml";

void RequireFree(const fs::path& path) {
    if (fs::exists(fs::symlink_status(path))) {
        throw std::runtime_error("\"" + path.string() +
                                 "\" already exists; keygen-rsa never replaces a key");
    }
}

void WriteKeyPair(const fs::path& folder, const CommandContext& context) {
    fs::create_directories(folder);
    const fs::path publicPath = folder / kPublicName;
    const fs::path privatePath = folder / kPrivateName;
    RequireFree(publicPath);
    RequireFree(privatePath);
    const RsaKey key = RsaKey::Generate(kKeyBits);
    PendingFile privateFile(privatePath, key.ToXml(RsaKey::Part::Private),
                            {.durability = Durability::Data, .mode = 0600});
    PendingFile publicFile(publicPath, key.ToXml(RsaKey::Part::Public),
                           {.durability = Durability::Data, .mode = 0644});
    privateFile.CreateNew();
    try {
        publicFile.CreateNew();
    } catch (const std::exception&) {
        ::unlink(privatePath.c_str());
        throw;
    }
    context.WriteOutput("wrote " + publicPath.string() + " and " + privatePath.string() + "\n");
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
