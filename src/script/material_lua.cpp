#include "platform/engine/material.h"
#include "platform/engine/shader.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMaterial(LuaEnv& env) {
    env.Class<Material>("Material")
        .Base<Object>()
        .Constructor(
            [](std::shared_ptr<Shader> shader) { return std::make_shared<Material>(shader); },
            Defaults(std::shared_ptr<Shader>()))
        .Constructor([](const Material& source) { return Material::CopyOf(source); })
        .Property("name", &Material::name,
                  [](Material& m, const std::string& name) { m.set_name(name); })
        .Property("shader", &Material::shader, &Material::set_shader)
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", &Material::SetColor)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetVector", &Material::GetVector)
        .Method("SetVector", &Material::SetVector)
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTexture", &Material::SetTexture)
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Method("HasProperty", &Material::HasProperty)
        .Property("color", &Material::color, &Material::set_color)
        .Property("mainTexture", &Material::mainTexture, &Material::set_mainTexture)
        .Property("mainTextureOffset", &Material::mainTextureOffset,
                  &Material::set_mainTextureOffset)
        .Property("mainTextureScale", &Material::mainTextureScale, &Material::set_mainTextureScale);
}

}  // namespace velmor
