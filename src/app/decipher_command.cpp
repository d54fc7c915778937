#include "app/decipher_command.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "crypto/crypto_errors.h"
#include "crypto/encryption_creator.h"
#include "crypto/secret_file.h"

namespace velmor {
namespace {

std::string Decipher(const std::string& secret) {
    try {
        return EncryptionCreator::DeEncryptCode(secret);
    } catch (const ArgumentNullError& error) {
        if (error.paramName() != "data")
            throw;
        throw std::runtime_error("standard input holds no Base64 text to decipher");
    }
}

}  // namespace

void AddDecipherCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command =
        app.add_subcommand("decipher", "Decipher enciphered script text read on standard input.");
    auto passFile = std::make_shared<std::string>();
    command
        ->add_option("--pass-file", *passFile,
                     "File whose first line is the script-code pass phrase")
        ->type_name("FILE")
        ->required();
    command->callback([&context, passFile] {
        EncryptionCreator::SetPassPhrase(SecretFile::ReadPassPhrase(*passFile));
        const std::string secret = context.ReadInput();
        context.WriteOutput(Decipher(secret));
    });
}

}  // namespace velmor
