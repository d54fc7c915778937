#include "platform/animation/animation_assets.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAnimationAssets(LuaEnv& env) {
    env.Class<AnimationAssets>("AnimationAssets")
        .StaticMethod("Load", [](const std::string& path) { return AnimationAssets::Load(path); })
        .StaticMethod("FromJson", &AnimationAssets::FromJson)
        .Method("GetClip", &AnimationAssets::GetClip)
        .Method("GetStateMachine", &AnimationAssets::GetStateMachine)
        .Method("GetParticleSettings", &AnimationAssets::GetParticleSettings);
}

}  // namespace velmor
