/*
 * Makes the clip player component available to Lua scripts. A script adds it to an object, gives
 * it clips under names, and then starts, fades or stops them by those names, with a default clip
 * for the calls that name none. It can poll for playing clips or set a function that is told when
 * one ends.
 */
#include "platform/animation/animation.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAnimation(LuaEnv& env) {
    // Play and Stop are each registered twice under one name, and the arguments of the call choose
    // between them. The lambdas are needed because a member pointer neither carries a C++ default
    // argument nor picks one of several overloads by itself. AddClip takes an empty string as its
    // default, which means the clip's own name. The speed scales game time, so at 2 a clip of 3
    // seconds played once ends after 1.5.
    env.Class<Animation>("Animation")
        .Doc("Plays clips by name on its object, one at a time or cross-faded.")
        .Base<Component>()
        .AddableComponent()
        .Field("speed", &Animation::speed)
        .Doc("How fast the clips play: game time is multiplied by it (1 is normal).")
        .Field("playAutomatically", &Animation::playAutomatically)
        .Doc("Whether the default clip starts playing when the component starts.")
        .Field("onClipEnd", &Animation::onClipEnd)
        .Doc("A function told the clip's name each time a playing clip reaches its end.")
        .Property("clip", &Animation::clip, &Animation::set_clip)
        .Doc("The default clip, or nil; a clip set here is added under its own name.")
        .Property("isPlaying", &Animation::isPlaying)
        .Doc("Whether any clip is playing.")
        .Method("AddClip", &Animation::AddClip, Defaults(std::string()))
        .Doc("Adds a clip under the name (its own when none), replacing one of that name.")
        .Method("RemoveClip", &Animation::RemoveClip)
        .Doc("Stops and removes the clip of that name.")
        .Method("GetClip", &Animation::GetClip)
        .Doc("The clip added under that name, or nil.")
        .Method("GetClipCount", &Animation::GetClipCount)
        .Doc("The number of clips added.")
        .Method("Play", [](Animation& a) { a.Play(); })
        .Doc("Plays the default clip from its start and stops every other one.")
        .Method("Play", [](Animation& a, const std::string& name) { a.Play(name); })
        .Doc("Plays the named clip from its start and stops every other one.")
        .Method("CrossFade", &Animation::CrossFade, Defaults(0.3f))
        .Doc("Fades the named clip in and the others out over the seconds given (0.3 unless told).")
        .Method("Stop", [](Animation& a) { a.Stop(); })
        .Doc("Stops every clip, leaving the pose where it is.")
        .Method("Stop", [](Animation& a, const std::string& name) { a.Stop(name); })
        .Doc("Stops the named clip.")
        .Method("IsPlaying", &Animation::IsPlaying)
        .Doc("Whether the named clip is playing.");
}

}  // namespace velmor
