/*
 * Exposes keyed curves to Lua: the tangent kinds, the single key and the curve that evaluates
 * between keys. Scripts either take a ready shape from one of the static makers or start empty and
 * add keys. Both ways give the same curve type, which an animation clip takes in SetCurve.
 */
#include "platform/animation/animation_curve.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAnimationCurve(LuaEnv& env) {
    env.Enum<KeyTangent>("KeyTangent")
        .Doc("How a curve leaves and arrives at a key.")
        .Value("Smooth", KeyTangent::Smooth)
        .Doc("Takes the slope through the two neighbouring keys (flat at the first and last key).")
        .Value("Linear", KeyTangent::Linear)
        .Doc("Points straight at the neighbouring keys.")
        .Value("Constant", KeyTangent::Constant)
        .Doc("Holds the key's value until the next key, which it reaches flat.");
    // Defaults fill the missing arguments from the right, so CurveKey(1.5) is a Smooth key with
    // value 0 at 1.5 seconds.
    env.Class<CurveKey>("CurveKey")
        .Doc("One key of a curve: a value at a time and how the curve passes through it.")
        .Constructor(
            [](float time, float value, KeyTangent tangent) {
                // The braces fill the key by position. Time and value are both floats, so swapping
                // them would still compile and silently give wrong curves.
                return CurveKey{time, value, tangent};
            },
            Defaults(0.0f, 0.0f, KeyTangent::Smooth))
        .Doc("A key of the value at the time (seconds), Smooth unless told.")
        .Field("time", &CurveKey::time)
        .Doc("When the curve has the key's value, in seconds.")
        .Field("value", &CurveKey::value)
        .Doc("The value of the curve at the key.")
        .Field("tangent", &CurveKey::tangent)
        .Doc("How the curve leaves and arrives at the key (a KeyTangent).");
    // Indices count from 0, unlike Lua's own sequences: with a length of 3 the valid ones are 0 to
    // 2. GetKey gives a copy, so editing it leaves the curve alone until AddKey puts it back,
    // which replaces a key at the same time. A straight line from (0, 0) to (2, 10) reads 5 at 1
    // second and 10 at 3 seconds.
    env.Class<AnimationCurve>("AnimationCurve")
        .Doc("A value over time through keys, kept flat before the first key and after the last.")
        .Constructor<>()
        .Doc("A curve without keys, which is 0 at every time.")
        .StaticMethod("Linear", &AnimationCurve::Linear)
        .Doc("A straight line from (startTime, startValue) to (endTime, endValue).")
        .StaticMethod("Constant", &AnimationCurve::Constant)
        .Doc("The value held from startTime to endTime.")
        .StaticMethod("EaseInOut", &AnimationCurve::EaseInOut)
        .Doc("From (startTime, startValue) to (endTime, endValue), starting and stopping slowly.")
        .Method("AddKey", &AnimationCurve::AddKey, Defaults(KeyTangent::Smooth))
        .Doc("Adds a key in time order (replacing one at the same time); gives its index from 0.")
        .Method("RemoveKey", &AnimationCurve::RemoveKey)
        .Doc("Removes the key at the index (from 0); an index without a key is an error.")
        .Method("GetKey", &AnimationCurve::GetKey)
        .Doc("A copy of the key at the index (from 0); an index without a key is an error.")
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Doc("The curve's value at the time, in seconds.")
        .Property("length", &AnimationCurve::length)
        .Doc("The number of keys.");
}

}  // namespace velmor
