#include <optional>
#include <string>

#include "crypto/lua/crypto_lua.h"
#include "crypto/rsa_helper.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

// Blocks cross as Lua strings, byte for byte; nil is the null argument the helper refuses.
void RegisterRSAHelper(LuaEnv& env) {
    env.Class<RSAHelper>("RSAHelper")
        .StaticMethod("RSAEncrypt",
                      [](const std::optional<std::string>& content) {
                          const Bytes block = RSAHelper::RSAEncrypt(content ? OptionalText(*content)
                                                                            : std::nullopt);
                          return std::string(AsText(block));
                      })
        .StaticMethod("RSADecrypt", [](const std::optional<std::string>& content) {
            return RSAHelper::RSADecrypt(content ? OptionalBytes(AsBytes(*content)) : std::nullopt);
        });
}

}  // namespace velmor
