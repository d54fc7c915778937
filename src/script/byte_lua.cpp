#include <cstdint>
#include <string>

#include "platform/lua/lua_bindings.h"
#include "script/conversion.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {
// Bytes are integers from 0 to 255 in scripts (byte arrays cross as strings); the class
// holds what scripts ask of them.
struct ByteLimits {};
}  // namespace

void RegisterByte(LuaEnv& env) {
    env.Class<ByteLimits>("Byte")
        .Doc("The range of bytes, which scripts hold as integers from 0 to 255.")
        .Constant("MinValue", 0)
        .Doc("The smallest byte, 0.")
        .Constant("MaxValue", 255)
        .Doc("The largest byte, 255.")
        .StaticMethod(
            "Parse",
            [](const std::string& text) {
                int64_t value = Conversion::ToInteger(text);
                if (value < 0 || value > 255)
                    throw ConversionError("the byte \"" + text + "\" is out of range (0 to 255)");
                return value;
            })
        .Doc("The byte a decimal text gives; an error for other text or a value outside 0 to 255.");
}

}  // namespace velmor
