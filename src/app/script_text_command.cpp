/*
 * Builds a subcommand that sets the pass phrase from a file, reads the whole input, applies the
 * given transform and writes the result.
 */
#include "app/script_text_command.h"

#include <memory>
#include <stdexcept>

#include "crypto/crypto_errors.h"
#include "crypto/encryption_creator.h"
#include "crypto/secret_file.h"

namespace velmor {

void AddScriptTextCommand(CLI::App& app, const CommandContext& context,
                          ScriptTextCommand definition) {
    CLI::App* command = app.add_subcommand(definition.name, definition.description);
    // Shared with the callback, which runs during parsing, after this function has returned;
    // context is captured by reference and must outlive the app's parsing.
    auto passFile = std::make_shared<std::string>();
    command
        ->add_option("--pass-file", *passFile,
                     "File whose first line is the script-code pass phrase")
        ->type_name("FILE")
        ->required();
    command->callback([&context, passFile, definition] {
        EncryptionCreator::SetPassPhrase(SecretFile::ReadPassPhrase(*passFile));
        const std::string input = context.ReadInput();
        std::string output;
        try {
            output = definition.transform(input);
        } catch (const ArgumentNullError& error) {
            // Only the transform's "data" argument stands for empty input; another null argument
            // is passed on unchanged.
            if (error.paramName() != "data")
                throw;
            throw std::runtime_error(definition.emptyInput);
        }
        context.WriteOutput(output);
    });
}

}  // namespace velmor
