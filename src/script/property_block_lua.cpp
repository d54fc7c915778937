#include "platform/engine/property_block.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterPropertyBlock(LuaEnv& env) {
    env.Class<PropertyBlock>("PropertyBlock")
        .Constructor<>()
        .Method("GetColor", &PropertyBlock::GetColor)
        .Method("SetColor", &PropertyBlock::SetColor)
        .Method("GetFloat", &PropertyBlock::GetFloat)
        .Method("SetFloat", &PropertyBlock::SetFloat)
        .Method("GetVector", &PropertyBlock::GetVector)
        .Method("SetVector", &PropertyBlock::SetVector)
        .Method("GetTexture", &PropertyBlock::GetTexture)
        .Method("SetTexture", &PropertyBlock::SetTexture)
        .Method("HasProperty", &PropertyBlock::Has)
        .Property("isEmpty", &PropertyBlock::isEmpty)
        .Method("Clear", &PropertyBlock::Clear);
}

}  // namespace velmor
