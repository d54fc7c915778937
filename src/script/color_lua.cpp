/*
 * Exposes colours to scripts as a value type with four float parts, blending, named constants and
 * arithmetic. Named colours are static properties without a setter, so scripts read them but can't
 * replace them through the class. Operators are registered as Lua metamethods, with one entry for
 * each combination of operand types that is supported. Nothing in these bindings clamps a part to
 * 0 to 1, so what arithmetic yields is passed on as it comes.
 */
#include "platform/engine/color.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

// Lerp and LerpUnclamped share Color::Lerp and differ only in the clamp applied first. With t =
// 1.5, Lerp passes on 1 and gives b, while LerpUnclamped goes half as far again beyond b.
void RegisterColor(LuaEnv& env) {
    // "__mul" needs three entries because Lua hands over operands in the order written: c * 2
    // arrives as colour and number, 2 * c as number and colour. "__div" has only the colour first,
    // so a number can't be divided by a colour. Scaling touches alpha as well: opaque white times
    // 0.5 is a half-transparent gray, (0.5, 0.5, 0.5, 0.5).
    env.Class<Color>("Color")
        .Doc("A colour of red, green, blue and alpha (opacity) parts, each from 0 to 1.")
        .ValueType()
        .Constructor([](float r, float g, float b, float a) { return Color(r, g, b, a); },
                     Defaults(0.0f, 0.0f, 0.0f, 1.0f))
        .Doc("A colour of the parts given; black and opaque unless told.")
        .Field("r", &Color::r)
        .Doc("The red part, from 0 to 1.")
        .Field("g", &Color::g)
        .Doc("The green part, from 0 to 1.")
        .Field("b", &Color::b)
        .Doc("The blue part, from 0 to 1.")
        .Field("a", &Color::a)
        .Doc("The alpha part: 0 is fully transparent, 1 opaque.")
        .Property("grayscale", &Color::grayscale)
        .Doc("The perceived brightness of the colour, from 0 to 1.")
        .StaticMethod("Lerp", [](const Color& a, const Color& b,
                                 float t) { return Color::Lerp(a, b, Clamp01(t)); })
        .Doc("The colour t of the way from a to b, t kept between 0 and 1.")
        .StaticMethod("LerpUnclamped", &Color::Lerp)
        .Doc("The colour t of the way from a to b, going past either end for t outside 0 to 1.")
        .StaticProperty("white", &Color::white)
        .Doc("Opaque white (1, 1, 1, 1).")
        .StaticProperty("black", &Color::black)
        .Doc("Opaque black (0, 0, 0, 1).")
        .StaticProperty("clear", &Color::clear)
        .Doc("Fully transparent black (0, 0, 0, 0).")
        .StaticProperty("red", &Color::red)
        .Doc("Opaque red (1, 0, 0, 1).")
        .StaticProperty("green", &Color::green)
        .Doc("Opaque green (0, 1, 0, 1).")
        .StaticProperty("blue", &Color::blue)
        .Doc("Opaque blue (0, 0, 1, 1).")
        .StaticProperty("yellow", &Color::yellow)
        .Doc("Opaque yellow (1, 0.92, 0.016, 1).")
        .StaticProperty("cyan", &Color::cyan)
        .Doc("Opaque cyan (0, 1, 1, 1).")
        .StaticProperty("magenta", &Color::magenta)
        .Doc("Opaque magenta (1, 0, 1, 1).")
        .StaticProperty("gray", &Color::gray)
        .Doc("Opaque middle gray (0.5, 0.5, 0.5, 1).")
        .Operator("__add", [](const Color& a, const Color& b) { return a + b; })
        .Doc("Adds two colours part by part.")
        .Operator("__sub", [](const Color& a, const Color& b) { return a - b; })
        .Doc("Subtracts a colour part by part.")
        .Operator("__mul", [](const Color& a, const Color& b) { return a * b; })
        .Doc("Multiplies two colours part by part (tinting).")
        .Operator("__mul", [](const Color& c, float s) { return c * s; })
        .Doc("Multiplies every part, alpha too, by a number.")
        .Operator("__mul", [](float s, const Color& c) { return c * s; })
        .Doc("Multiplies every part, alpha too, by a number.")
        .Operator("__div", [](const Color& c, float s) { return c / s; })
        .Doc("Divides every part, alpha too, by a number.")
        .Operator("__eq", [](const Color& a, const Color& b) { return a == b; })
        .Doc("Whether two colours have exactly the same parts.")
        .Operator("__tostring",
                  [](const Color& c) { return "RGBA" + TupleText(c.r, c.g, c.b, c.a); })
        .Doc("The colour as text: \"RGBA(r, g, b, a)\".");
}

}  // namespace velmor
