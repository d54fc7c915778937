/*
 * Registers SpriteRenderer as an addable component on top of Renderer. Its own settings are all
 * plain fields, bound without a setter.
 */
#include "platform/engine/sprite_renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterSpriteRenderer(LuaEnv& env) {
    // Mirroring turns about the object's position, not the middle of the picture: a sprite that
    // reaches from 0 to 2 units right of it reaches from -2 to 0 with flipX.
    env.Class<SpriteRenderer>("SpriteRenderer")
        .Doc("Shows a sprite at its object's transform, tinted and mirrored as set.")
        .Base<Renderer>()
        .AddableComponent()
        .Field("sprite", &SpriteRenderer::sprite)
        .Doc("The sprite it shows, or nil.")
        .Field("color", &SpriteRenderer::color)
        .Doc("The tint the sprite is shown with (white).")
        .Field("flipX", &SpriteRenderer::flipX)
        .Doc("Whether the sprite is mirrored left to right about the object's position.")
        .Field("flipY", &SpriteRenderer::flipY)
        .Doc("Whether the sprite is mirrored top to bottom about the object's position.");
}

}  // namespace velmor
