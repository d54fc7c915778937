#include "platform/animation/animation.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAnimation(LuaEnv& env) {
    env.Class<Animation>("Animation")
        .Base<Component>()
        .AddableComponent()
        .Field("speed", &Animation::speed)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("onClipEnd", &Animation::onClipEnd)
        .Property("clip", &Animation::clip, &Animation::set_clip)
        .Property("isPlaying", &Animation::isPlaying)
        .Method("AddClip", &Animation::AddClip, Defaults(std::string()))
        .Method("RemoveClip", &Animation::RemoveClip)
        .Method("GetClip", &Animation::GetClip)
        .Method("GetClipCount", &Animation::GetClipCount)
        .Method("Play", [](Animation& a) { a.Play(); })
        .Method("Play", [](Animation& a, const std::string& name) { a.Play(name); })
        .Method("CrossFade", &Animation::CrossFade, Defaults(0.3f))
        .Method("Stop", [](Animation& a) { a.Stop(); })
        .Method("Stop", [](Animation& a, const std::string& name) { a.Stop(name); })
        .Method("IsPlaying", &Animation::IsPlaying);
}

}  // namespace velmor
