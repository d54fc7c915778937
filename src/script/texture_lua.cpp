/*
 * Binds textures to Lua: blank ones by size, decoded ones from bytes or from a file, pixel access
 * and encoding back to PNG or JPEG. Loading from a file is reading its bytes and passing them to
 * the same Texture::Decode that FromBytes uses.
 */
#include "platform/base/read_whole_file.h"
#include "platform/engine/inside_root.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

// Scripts read pictures from the data folder only.
std::shared_ptr<Texture> FromFile(const std::string& path) {
    // The name goes through InsideDataFolder before anything is read.
    std::string bytes = ReadWholeFile(InsideDataFolder(path, "texture file"));
    // The path as the script wrote it becomes the texture's name, so error messages quote what the
    // script passed.
    return Texture::Decode({bytes.begin(), bytes.end()}, path);
}

}  // namespace

void RegisterTexture(LuaEnv& env) {
    // GetPixels and SetPixels count rows from the bottom: in a texture 4 pixels wide, pixel (1, 2)
    // is entry 2 * 4 + 1 = 9, counted from 0. With 8 bits a channel a colour may not read back
    // exactly as set, since 0.5 lies between 127/255 and 128/255.
    env.Class<Texture>("Texture")
        .Doc("A picture as RGBA pixels, 8 bits a channel, at most 8192 pixels each way.")
        .Base<Object>()
        .Constructor([](int width, int height) { return Texture::Create(width, height); })
        .Doc("A texture of the size in pixels, every pixel clear (0, 0, 0, 0).")
        .StaticMethod("FromBytes", &Texture::Decode, Defaults(std::string()))
        .Doc("Decodes PNG or JPEG bytes into a texture with the name (\"\" unless given).")
        .StaticMethod("FromFile", &FromFile)
        .Doc("Decodes a picture file inside the data folder.")
        .Property("width", &Texture::width)
        .Doc("Its width in pixels.")
        .Property("height", &Texture::height)
        .Doc("Its height in pixels.")
        .Property("name", &Texture::name,
                  [](Texture& t, const std::string& name) { t.set_name(name); })
        .Doc("Its name, quoted in error messages.")
        .Method("GetPixel", &Texture::GetPixel)
        .Doc("The colour of the pixel at x, y from the bottom-left; outside is an error.")
        .Method("SetPixel", &Texture::SetPixel)
        .Doc("Sets the pixel at x, y from the bottom-left; channels clamped to 0..1.")
        .Method("GetPixels", &Texture::GetPixels)
        .Doc("Every pixel's colour, bottom row first, each row left to right.")
        .Method("SetPixels", &Texture::SetPixels)
        .Doc("Sets every pixel from exactly width times height colours, in GetPixels' order.")
        .Method("LoadImage", &Texture::LoadImage)
        .Doc("Replaces size and pixels with decoded PNG or JPEG bytes; an error changes nothing.")
        .Method("EncodeToPNG", &Texture::EncodeToPNG)
        .Doc("The texture as PNG bytes.")
        .Method("EncodeToJPG", &Texture::EncodeToJPG, Defaults(75))
        .Doc("The texture as JPEG bytes, quality 1 to 100 (75); alpha is dropped.");
}

}  // namespace velmor
