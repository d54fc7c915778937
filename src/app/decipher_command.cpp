/*
 * Registers the decipher subcommand by handing the shared script-text command its name, help,
 * empty-input message and the EncryptionCreator call that turns input into output.
 */
#include "app/decipher_command.h"

#include "app/script_text_command.h"
#include "crypto/encryption_creator.h"

namespace velmor {

void AddDecipherCommand(CLI::App& app, const CommandContext& context) {
    AddScriptTextCommand(
        app, context,
        {"decipher", "Decipher enciphered script text read on standard input.",
         "standard input holds no Base64 text to decipher",
         [](const std::string& secret) { return EncryptionCreator::DeEncryptCode(secret); }});
}

}  // namespace velmor
