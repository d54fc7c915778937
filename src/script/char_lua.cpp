/*
 * Offers character tests and conversions to scripts, accepting either an integer code point or a
 * text whose first character counts. Classify registers each test twice under one name, once for
 * each form, and the case conversions are likewise registered in pairs. Texts are decoded by
 * Character::CodeOf and results encoded by Character::TextOf, so the errors for bad input come
 * from those two.
 */
#include <string>

#include "platform/lua/lua_bindings.h"
#include "script/character.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

// A classification that takes a code point or a text's first character; `what` is what it
// tests for ("a digit").
template <class ClassBuilderT>
void Classify(ClassBuilderT& builder, const char* name, bool (*test)(char32_t),
              const std::string& what) {
    builder
        .StaticMethod(name,
                      [test](int64_t code) {
                          // The range is checked on the 64-bit integer before it is narrowed, or
                          // 0x100000030 would be cut to 0x30 and pass as the digit 0. A number
                          // outside the range answers false, whereas an empty or ill-formed text
                          // raises an error.
                          return code >= 0 && code <= 0x10FFFF && test(static_cast<char32_t>(code));
                      })
        .Doc("Whether the code point is " + what + ".")
        .StaticMethod(name,
                      [test](const std::string& text) { return test(Character::CodeOf(text)); })
        .Doc("Whether the text's first character is " + what + ".");
}

}  // namespace

// Characters are code points (integers) or one-character texts; ToUpper and ToLower answer
// in the form they were given.
void RegisterChar(LuaEnv& env) {
    // The builder is kept in a variable so that Classify can add to the same class by reference.
    auto builder = env.Class<Character>("Char");
    builder.Doc("Unicode characters, given as code points or as the first character of a text.");
    Classify(builder, "IsDigit", &Character::IsDigit, "a digit");
    Classify(builder, "IsLetter", &Character::IsLetter, "a letter, of any script");
    Classify(builder, "IsLetterOrDigit", &Character::IsLetterOrDigit, "a letter or a digit");
    Classify(builder, "IsWhiteSpace", &Character::IsWhiteSpace, "white space");
    Classify(builder, "IsUpper", &Character::IsUpper, "an upper-case letter");
    Classify(builder, "IsLower", &Character::IsLower, "a lower-case letter");
    Classify(builder, "IsPunctuation", &Character::IsPunctuation, "punctuation");
    builder
        .StaticMethod("Code",
                      [](const std::string& text) { return int64_t{Character::CodeOf(text)}; })
        .Doc("The code point of the text's first character; an error for an empty text.")
        .StaticMethod("FromCode", &Character::TextOf)
        .Doc("The one-character text of a code point; an error for one that is no character.")
        .StaticMethod("ToUpper",
                      [](const std::string& text) {
                          // Only the first character survives: "abc" gives "A", not "Abc".
                          return Character::TextOf(Character::ToUpper(Character::CodeOf(text)));
                      })
        .Doc("The upper-case form of the text's first character, as a text.")
        .StaticMethod("ToUpper",
                      [](int64_t code) {
                          // Called only for its check; the text is dropped. It throws for a
                          // negative number, a surrogate or a code above 0x10FFFF, so the
                          // narrowing cast below can't lose bits.
                          Character::TextOf(code);
                          return int64_t{Character::ToUpper(static_cast<char32_t>(code))};
                      })
        .Doc("The code point of the upper-case form of a code point.")
        .StaticMethod("ToLower",
                      [](const std::string& text) {
                          return Character::TextOf(Character::ToLower(Character::CodeOf(text)));
                      })
        .Doc("The lower-case form of the text's first character, as a text.")
        .StaticMethod("ToLower",
                      [](int64_t code) {
                          // The same check as in ToUpper, and it must likewise come before the
                          // cast.
                          Character::TextOf(code);
                          return int64_t{Character::ToLower(static_cast<char32_t>(code))};
                      })
        .Doc("The code point of the lower-case form of a code point.");
}

}  // namespace velmor
