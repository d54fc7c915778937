#include "platform/engine/sprite.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterSprite(LuaEnv& env) {
    env.Class<Sprite>("Sprite")
        .Base<Object>()
        .StaticMethod(
            "Create",
            [](std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
                return Sprite::Create(std::move(texture), rect, pivot, pixelsPerUnit);
            },
            Defaults(Vector2{0.5f, 0.5f}, 100.0f))
        .StaticMethod(
            "Create",
            [](std::shared_ptr<Texture> texture) { return Sprite::Create(std::move(texture)); })
        .Property("texture", &Sprite::texture)
        .Property("rect", &Sprite::rect)
        .Property("pivot", &Sprite::pivot)
        .Property("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Property("name", &Sprite::name,
                  [](Sprite& s, const std::string& name) { s.set_name(name); })
        .Property("bounds", &Sprite::bounds);
}

}  // namespace velmor
