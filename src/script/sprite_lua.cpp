/*
 * Lets Lua cut sprites from textures and read back how they were cut. Of the properties only the
 * name has a setter, so a different rectangle, pivot or scale takes a new sprite.
 */
#include "platform/engine/sprite.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterSprite(LuaEnv& env) {
    // The two Create entries differ in the rectangle, which has no default: a texture alone takes
    // the whole picture, a texture with a rectangle takes the part. A 200 by 100 pixel rectangle
    // at 100 pixels a unit measures 2 by 1 units. With the centre pivot its bounds run from (-1,
    // -0.5) to (1, 0.5).
    env.Class<Sprite>("Sprite")
        .Doc("A picture cut from a texture, with a pivot and a size in world units.")
        .Base<Object>()
        .StaticMethod(
            "Create",
            [](std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
                // The lambda owns its copy of the pointer, so moving it on saves a second change
                // of the reference count.
                return Sprite::Create(std::move(texture), rect, pivot, pixelsPerUnit);
            },
            Defaults(Vector2{0.5f, 0.5f}, 100.0f))
        .Doc("A sprite of a pixel rectangle; pivot (0.5, 0.5) and 100 pixels a unit by default.")
        .StaticMethod(
            "Create",
            [](std::shared_ptr<Texture> texture) { return Sprite::Create(std::move(texture)); })
        .Doc("A sprite of the whole texture, pivot in the centre, 100 pixels a unit.")
        .Property("texture", &Sprite::texture)
        .Doc("The texture it is cut from.")
        .Property("rect", &Sprite::rect)
        .Doc("Its rectangle in pixels, from the texture's bottom-left.")
        .Property("pivot", &Sprite::pivot)
        .Doc("Its pivot as a part of the rectangle: (0.5, 0.5) is the centre.")
        .Property("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Doc("Pixels that make one world unit.")
        .Property("name", &Sprite::name,
                  [](Sprite& s, const std::string& name) { s.set_name(name); })
        .Doc("The sprite's name; its texture's at first.")
        .Property("bounds", &Sprite::bounds)
        .Doc("Its box in its own space, in world units, around the pivot.");
}

}  // namespace velmor
