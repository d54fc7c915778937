/*
 * Registers the encipher subcommand through the shared script-text command, supplying its name,
 * help, empty-input message and the EncryptionCreator call that produces the enciphered text.
 */
#include "app/encipher_command.h"

#include "app/script_text_command.h"
#include "crypto/encryption_creator.h"

namespace velmor {

void AddEncipherCommand(CLI::App& app, const CommandContext& context) {
    AddScriptTextCommand(app, context,
                         {"encipher", "Encipher plain script text read on standard input.",
                          "standard input holds no text to encipher", [](const std::string& plain) {
                              return EncryptionCreator::GetEncryptBytes(plain);
                          }});
}

}  // namespace velmor
