#pragma once

#include <string>

namespace velmor {

// Characters for scripts: a character is one Unicode code point, given as an integer or as
// the first character of a UTF-8 text. The classes are Unicode's (letters of every script
// are letters).
class Character {
  public:
    // The first code point of the text; ConversionError for an empty or ill-formed text.
    static char32_t CodeOf(const std::string& text);
    // The UTF-8 text of a code point; ConversionError for a surrogate or one above U+10FFFF.
    static std::string TextOf(int64_t code);

    static bool IsDigit(char32_t c);
    static bool IsLetter(char32_t c);
    static bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }
    static bool IsWhiteSpace(char32_t c);
    static bool IsUpper(char32_t c);
    static bool IsLower(char32_t c);
    static bool IsPunctuation(char32_t c);
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
};

}  // namespace velmor
