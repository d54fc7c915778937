#include "platform/engine/sprite_renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterSpriteRenderer(LuaEnv& env) {
    env.Class<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .AddableComponent()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace velmor
