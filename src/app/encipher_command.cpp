#include "app/encipher_command.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "crypto/crypto_errors.h"
#include "crypto/encryption_creator.h"
#include "crypto/secret_file.h"

namespace velmor {
namespace {

std::string Encipher(const std::string& plain) {
    try {
        return EncryptionCreator::GetEncryptBytes(plain);
    } catch (const ArgumentNullError& error) {
        if (error.paramName() != "data")
            throw;
        throw std::runtime_error("standard input holds no text to encipher");
    }
}

}  // namespace

void AddEncipherCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command =
        app.add_subcommand("encipher", "Encipher plain script text read on standard input.");
    auto passFile = std::make_shared<std::string>();
    command
        ->add_option("--pass-file", *passFile,
                     "File whose first line is the script-code pass phrase")
        ->type_name("FILE")
        ->required();
    command->callback([&context, passFile] {
        EncryptionCreator::SetPassPhrase(SecretFile::ReadPassPhrase(*passFile));
        const std::string plain = context.ReadInput();
        context.WriteOutput(Encipher(plain));
    });
}

}  // namespace velmor
