/*
 * Gives Lua scripts the two RSA operations of the helper, turning optional strings into its text
 * or byte arguments; the key setters are not bound here, so a call fails unless the keys have been
 * set elsewhere.
 */
#include <optional>
#include <string>

#include "crypto/lua/crypto_lua.h"
#include "crypto/rsa_helper.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

// Blocks cross as Lua strings, byte for byte; nil is the null argument the helper refuses.
void RegisterRSAHelper(LuaEnv& env) {
    env.Class<RSAHelper>("RSAHelper")
        .Doc("RSA for short texts: enciphers those for the peer, deciphers blocks for the game.")
        .StaticMethod("RSAEncrypt",
                      [](const std::optional<std::string>& content) {
                          const Bytes block = RSAHelper::RSAEncrypt(content ? OptionalText(*content)
                                                                            : std::nullopt);
                          return std::string(AsText(block));
                      })
        .Doc("Enciphers a text of up to 117 bytes (1024-bit key) for the peer into one block.")
        .StaticMethod("RSADecrypt",
                      [](const std::optional<std::string>& content) {
                          // An empty string is not null: it goes on as zero bytes, and once the
                          // key has loaded the block length check refuses it with CryptoError.
                          return RSAHelper::RSADecrypt(content ? OptionalBytes(AsBytes(*content))
                                                               : std::nullopt);
                      })
        .Doc("Deciphers a block addressed to the game with its own private key into the text.");
}

}  // namespace velmor
