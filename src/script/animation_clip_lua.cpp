/*
 * Gives Lua scripts animation clips that they can build at run time. A script makes a clip, sets
 * one curve for each object path and property, chooses how the clip wraps, and hands it to a
 * player.
 */
#include "platform/animation/animation_clip.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Scripts that make a clip own it with whatever plays it.
void RegisterAnimationClip(LuaEnv& env) {
    env.Enum<ClipWrap>("ClipWrap")
        .Doc("What a clip does past its end.")
        .Value("Once", ClipWrap::Once)
        .Doc("Stops at the end and holds the last pose.")
        .Value("Loop", ClipWrap::Loop)
        .Doc("Starts again from the beginning.")
        .Value("PingPong", ClipWrap::PingPong)
        .Doc("Runs back and forth between the start and the end.");
    // The constructor goes through make_shared, so script and native code can hold the same clip.
    // A clip made without a name is called "clip"; two such clips added to one Animation without
    // an explicit name collide, and the second replaces the first. The length follows from the
    // keys and has no setter: with last keys at 1 and 1.5 seconds in two curves, it is 1.5.
    env.Class<AnimationClip>("AnimationClip")
        .Doc("Curves that move properties of an object and the objects below it over time.")
        .Constructor([](const std::string& name) { return std::make_shared<AnimationClip>(name); },
                     Defaults(std::string("clip")))
        .Doc("An empty clip with the given name.")
        .Property("name", &AnimationClip::name,
                  [](AnimationClip& clip, const std::string& name) { clip.set_name(name); })
        .Doc("The clip's name.")
        .Field("wrap", &AnimationClip::wrap)
        .Doc("What the clip does past its end (a ClipWrap); Once at first.")
        .Property("length", &AnimationClip::length)
        .Doc("The time of the clip's last key, in seconds.")
        .Method("SetCurve",
                [](AnimationClip& clip, const std::string& path, const std::string& property,
                   const AnimationCurve& curve) { clip.SetCurve(path, property, curve); })
        .Doc("Sets the curve of a property (\"color.a\", say) of the object at path (\"\" itself).")
        .Method("ClearCurves", &AnimationClip::ClearCurves)
        .Doc("Removes every curve of the clip.");
}

}  // namespace velmor
