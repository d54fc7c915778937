#include "platform/engine/color.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterColor(LuaEnv& env) {
    env.Class<Color>("Color")
        .ValueType()
        .Constructor([](float r, float g, float b, float a) { return Color(r, g, b, a); },
                     Defaults(0.0f, 0.0f, 0.0f, 1.0f))
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Property("grayscale", &Color::grayscale)
        .StaticMethod("Lerp", [](const Color& a, const Color& b,
                                 float t) { return Color::Lerp(a, b, Clamp01(t)); })
        .StaticMethod("LerpUnclamped", &Color::Lerp)
        .StaticProperty("white", &Color::white)
        .StaticProperty("black", &Color::black)
        .StaticProperty("clear", &Color::clear)
        .StaticProperty("red", &Color::red)
        .StaticProperty("green", &Color::green)
        .StaticProperty("blue", &Color::blue)
        .StaticProperty("yellow", &Color::yellow)
        .StaticProperty("cyan", &Color::cyan)
        .StaticProperty("magenta", &Color::magenta)
        .StaticProperty("gray", &Color::gray)
        .Operator("__add", [](const Color& a, const Color& b) { return a + b; })
        .Operator("__sub", [](const Color& a, const Color& b) { return a - b; })
        .Operator("__mul", [](const Color& a, const Color& b) { return a * b; })
        .Operator("__mul", [](const Color& c, float s) { return c * s; })
        .Operator("__mul", [](float s, const Color& c) { return c * s; })
        .Operator("__div", [](const Color& c, float s) { return c / s; })
        .Operator("__eq", [](const Color& a, const Color& b) { return a == b; })
        .Operator("__tostring",
                  [](const Color& c) { return "RGBA" + TupleText(c.r, c.g, c.b, c.a); });
}

}  // namespace velmor
