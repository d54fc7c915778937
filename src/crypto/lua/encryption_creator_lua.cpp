/*
 * Binds the script-code cipher to Lua as a class of static functions, passing each optional string
 * through TextOf and handing back the cipher's result, so that argument checks stay in the cipher
 * itself.
 */
#include <optional>
#include <string>

#include "crypto/encryption_creator.h"
#include "crypto/lua/crypto_lua.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

namespace {

// nil reaches the cipher as null, so it raises the error named "data" as for any caller.
OptionalText TextOf(const std::optional<std::string>& text) {
    // Tests presence, not length: an empty Lua string stays an empty text and is not turned into
    // null.
    return text ? OptionalText(*text) : std::nullopt;
}

}  // namespace

void RegisterEncryptionCreator(LuaEnv& env) {
    env.Class<EncryptionCreator>("EncryptionCreator")
        .Doc("The cipher of script code: enciphers texts under the pass phrase, and back.")
        .StaticMethod("GetEncryptBytes",
                      [](const std::optional<std::string>& whiteStr) {
                          return EncryptionCreator::GetEncryptBytes(TextOf(whiteStr));
                      })
        .Doc("Enciphers a text under the script-code pass phrase, written as URL-safe Base64.")
        .StaticMethod("DeEncryptCode",
                      [](const std::optional<std::string>& secretStr) {
                          return EncryptionCreator::DeEncryptCode(TextOf(secretStr));
                      })
        .Doc("Deciphers URL-safe Base64 made by GetEncryptBytes back into its text.");
}

}  // namespace velmor
