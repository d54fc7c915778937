#include "platform/engine/material.h"
#include "platform/engine/shader.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMaterial(LuaEnv& env) {
    env.Class<Material>("Material")
        .Doc("A shader and the named values it draws with; kept, read back and animated by tweens.")
        .Base<Object>()
        .Constructor(
            [](std::shared_ptr<Shader> shader) { return std::make_shared<Material>(shader); },
            Defaults(std::shared_ptr<Shader>()))
        .Doc("A new material with the shader, or none, named after it.")
        .Constructor([](const Material& source) { return Material::CopyOf(source); })
        .Doc("A copy of another material, its shader and values, named \"NAME (Instance)\".")
        .Property("name", &Material::name,
                  [](Material& m, const std::string& name) { m.set_name(name); })
        .Doc("The material's name; its shader's name when it was made.")
        .Property("shader", &Material::shader, &Material::set_shader)
        .Doc("The shader it draws with, or nil.")
        .Method("GetColor", &Material::GetColor)
        .Doc("The colour value of the name; clear (0, 0, 0, 0) when never set.")
        .Method("SetColor", &Material::SetColor)
        .Doc("Sets the colour value of the name.")
        .Method("GetFloat", &Material::GetFloat)
        .Doc("The number value of the name; 0 when never set.")
        .Method("SetFloat", &Material::SetFloat)
        .Doc("Sets the number value of the name.")
        .Method("GetVector", &Material::GetVector)
        .Doc("The four-component vector value of the name; zero when never set.")
        .Method("SetVector", &Material::SetVector)
        .Doc("Sets the four-component vector value of the name.")
        .Method("GetTexture", &Material::GetTexture)
        .Doc("The texture of the name, or nil when never set.")
        .Method("SetTexture", &Material::SetTexture)
        .Doc("Sets the texture of the name.")
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Doc("The offset of the named texture; zero when never set.")
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Doc("Sets the offset of the named texture.")
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Doc("The tiling of the named texture; 1, 1 when never set.")
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Doc("Sets the tiling of the named texture.")
        .Method("HasProperty", &Material::HasProperty)
        .Doc("Whether a value of the name was set.")
        .Property("color", &Material::color, &Material::set_color)
        .Doc("The main colour, the value \"_Color\".")
        .Property("mainTexture", &Material::mainTexture, &Material::set_mainTexture)
        .Doc("The main texture, the value \"_MainTex\".")
        .Property("mainTextureOffset", &Material::mainTextureOffset,
                  &Material::set_mainTextureOffset)
        .Doc("The offset of the main texture \"_MainTex\".")
        .Property("mainTextureScale", &Material::mainTextureScale, &Material::set_mainTextureScale)
        .Doc("The tiling of the main texture \"_MainTex\".");
}

}  // namespace velmor
