/*
 * Exposes Conversion's static functions to Lua under the same names, each with its doc text and
 * with no conversion logic of its own.
 */
#include "platform/lua/lua_bindings.h"
#include "script/conversion.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterConversion(LuaEnv& env) {
    // ToText is registered twice, through lambdas taking an int64_t and a double, because
    // &Conversion::ToText alone would not say which of the two overloads is meant.
    env.Class<Conversion>("Conversion")
        .Doc("Conversions between bytes, numbers and text.")
        .StaticMethod("ToBase64", &Conversion::ToBase64)
        .Doc("The bytes as standard Base64 text, with \"=\" padding.")
        .StaticMethod("FromBase64", &Conversion::FromBase64)
        .Doc("The bytes of standard Base64 text (blanks and line breaks skipped); else an error.")
        .StaticMethod("ToInteger", &Conversion::ToInteger)
        .Doc("The integer of a decimal text (optional sign, blanks around); else an error.")
        .StaticMethod("ToNumber", &Conversion::ToNumber)
        .Doc("The finite number of a text such as \"2.5\" or \"-1e3\"; else an error.")
        .StaticMethod("ToText", [](int64_t value) { return Conversion::ToText(value); })
        .Doc("The decimal text of an integer.")
        .StaticMethod("ToText", [](double value) { return Conversion::ToText(value); })
        .Doc("The shortest text that reads back as the same number.");
}

}  // namespace velmor
