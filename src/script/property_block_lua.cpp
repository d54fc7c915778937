#include "platform/engine/property_block.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterPropertyBlock(LuaEnv& env) {
    env.Class<PropertyBlock>("PropertyBlock")
        .Doc("Named values a renderer lays over its materials' values, for itself alone.")
        .Constructor<>()
        .Doc("An empty block.")
        .Method("GetColor", &PropertyBlock::GetColor)
        .Doc("The colour value of the name; clear (0, 0, 0, 0) when never set.")
        .Method("SetColor", &PropertyBlock::SetColor)
        .Doc("Sets the colour value of the name.")
        .Method("GetFloat", &PropertyBlock::GetFloat)
        .Doc("The number value of the name; 0 when never set.")
        .Method("SetFloat", &PropertyBlock::SetFloat)
        .Doc("Sets the number value of the name.")
        .Method("GetVector", &PropertyBlock::GetVector)
        .Doc("The four-component vector value of the name; zero when never set.")
        .Method("SetVector", &PropertyBlock::SetVector)
        .Doc("Sets the four-component vector value of the name.")
        .Method("GetTexture", &PropertyBlock::GetTexture)
        .Doc("The texture of the name, or nil when never set.")
        .Method("SetTexture", &PropertyBlock::SetTexture)
        .Doc("Sets the texture of the name.")
        .Method("HasProperty", &PropertyBlock::Has)
        .Doc("Whether a value of the name was set.")
        .Property("isEmpty", &PropertyBlock::isEmpty)
        .Doc("Whether no value is set.")
        .Method("Clear", &PropertyBlock::Clear)
        .Doc("Forgets every value.");
}

}  // namespace velmor
