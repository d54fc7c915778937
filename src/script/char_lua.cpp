#include <string>

#include "platform/lua/lua_bindings.h"
#include "script/character.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

// A classification that takes a code point or a text's first character.
template <class ClassBuilderT>
void Classify(ClassBuilderT& builder, const char* name, bool (*test)(char32_t)) {
    builder
        .StaticMethod(name,
                      [test](int64_t code) {
                          return code >= 0 && code <= 0x10FFFF && test(static_cast<char32_t>(code));
                      })
        .StaticMethod(name,
                      [test](const std::string& text) { return test(Character::CodeOf(text)); });
}

}  // namespace

// Characters are code points (integers) or one-character texts; ToUpper and ToLower answer
// in the form they were given.
void RegisterChar(LuaEnv& env) {
    auto builder = env.Class<Character>("Char");
    Classify(builder, "IsDigit", &Character::IsDigit);
    Classify(builder, "IsLetter", &Character::IsLetter);
    Classify(builder, "IsLetterOrDigit", &Character::IsLetterOrDigit);
    Classify(builder, "IsWhiteSpace", &Character::IsWhiteSpace);
    Classify(builder, "IsUpper", &Character::IsUpper);
    Classify(builder, "IsLower", &Character::IsLower);
    Classify(builder, "IsPunctuation", &Character::IsPunctuation);
    builder
        .StaticMethod("Code",
                      [](const std::string& text) { return int64_t{Character::CodeOf(text)}; })
        .StaticMethod("FromCode", &Character::TextOf)
        .StaticMethod("ToUpper",
                      [](const std::string& text) {
                          return Character::TextOf(Character::ToUpper(Character::CodeOf(text)));
                      })
        .StaticMethod("ToUpper",
                      [](int64_t code) {
                          Character::TextOf(code);
                          return int64_t{Character::ToUpper(static_cast<char32_t>(code))};
                      })
        .StaticMethod("ToLower",
                      [](const std::string& text) {
                          return Character::TextOf(Character::ToLower(Character::CodeOf(text)));
                      })
        .StaticMethod("ToLower", [](int64_t code) {
            Character::TextOf(code);
            return int64_t{Character::ToLower(static_cast<char32_t>(code))};
        });
}

}  // namespace velmor
