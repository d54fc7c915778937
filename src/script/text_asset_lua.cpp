/*
 * Offers a text asset to Lua in two views of the same stored data: the raw bytes, and a text that
 * is decoded on each read. Neither view has a setter.
 */
#include "platform/base/utf8.h"
#include "platform/engine/text_asset.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// `bytes` are the file as stored; `text` has ill-formed UTF-8 replaced by U+FFFD.
void RegisterTextAsset(LuaEnv& env) {
    env.Class<TextAsset>("TextAsset")
        .Doc("A text file as an asset; its bytes are kept exactly as stored.")
        .Base<Object>()
        .Constructor(
            [](const std::string& text, const std::string& name) {
                // The order is swapped: scripts give the text first, the class takes the name
                // first. Both are strings, so a mix-up would still compile.
                return std::make_shared<TextAsset>(name, text);
            },
            Defaults(std::string()))
        .Doc("A text asset of the text, with a name (\"\" unless given).")
        .Property("name", &TextAsset::name)
        .Doc("Its name: a loaded one's resource path.")
        .Property("text",
                  [](const TextAsset& asset) {
                      const std::string& text = asset.text();
                      // The size goes along with the pointer, so a zero byte does not end the text
                      // early.
                      return utf8::DecodeLossy(
                          {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
                  })
        .Doc("The text, ill-formed UTF-8 replaced by U+FFFD.")
        .Property("bytes", &TextAsset::bytes)
        .Doc("The bytes exactly as stored.");
}

}  // namespace velmor
