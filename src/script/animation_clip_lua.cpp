#include "platform/animation/animation_clip.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Scripts that make a clip own it with whatever plays it.
void RegisterAnimationClip(LuaEnv& env) {
    env.Enum<ClipWrap>("ClipWrap")
        .Value("Once", ClipWrap::Once)
        .Value("Loop", ClipWrap::Loop)
        .Value("PingPong", ClipWrap::PingPong);
    env.Class<AnimationClip>("AnimationClip")
        .Constructor([](const std::string& name) { return std::make_shared<AnimationClip>(name); },
                     Defaults(std::string("clip")))
        .Property("name", &AnimationClip::name,
                  [](AnimationClip& clip, const std::string& name) { clip.set_name(name); })
        .Field("wrap", &AnimationClip::wrap)
        .Property("length", &AnimationClip::length)
        .Method("SetCurve",
                [](AnimationClip& clip, const std::string& path, const std::string& property,
                   const AnimationCurve& curve) { clip.SetCurve(path, property, curve); })
        .Method("ClearCurves", &AnimationClip::ClearCurves);
}

}  // namespace velmor
