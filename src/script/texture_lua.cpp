#include "platform/base/read_whole_file.h"
#include "platform/engine/inside_root.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

// Scripts read pictures from the data folder only.
std::shared_ptr<Texture> FromFile(const std::string& path) {
    std::string bytes = ReadWholeFile(InsideDataFolder(path, "texture file"));
    return Texture::Decode({bytes.begin(), bytes.end()}, path);
}

}  // namespace

void RegisterTexture(LuaEnv& env) {
    env.Class<Texture>("Texture")
        .Base<Object>()
        .Constructor([](int width, int height) { return Texture::Create(width, height); })
        .StaticMethod("FromBytes", &Texture::Decode, Defaults(std::string()))
        .StaticMethod("FromFile", &FromFile)
        .Property("width", &Texture::width)
        .Property("height", &Texture::height)
        .Property("name", &Texture::name,
                  [](Texture& t, const std::string& name) { t.set_name(name); })
        .Method("GetPixel", &Texture::GetPixel)
        .Method("SetPixel", &Texture::SetPixel)
        .Method("GetPixels", &Texture::GetPixels)
        .Method("SetPixels", &Texture::SetPixels)
        .Method("LoadImage", &Texture::LoadImage)
        .Method("EncodeToPNG", &Texture::EncodeToPNG)
        .Method("EncodeToJPG", &Texture::EncodeToJPG, Defaults(75));
}

}  // namespace velmor
