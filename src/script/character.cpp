/*
 * Converts between UTF-8 text and code points and classifies characters with the C library's
 * wide-character functions. CodeOf and TextOf throw a ConversionError for bad input, while the
 * tests answer false and the case conversions return the character unchanged. Classification
 * passes an explicit locale with each call, so the process's global locale has no effect on it.
 */
#include "script/character.h"

#include <locale.h>
#include <wctype.h>

#include "crypto/crypto_types.h"
#include "platform/base/utf8.h"
#include "script/conversion.h"

namespace velmor {

namespace {

// The classes of Unicode come with the C library's UTF-8 locale; without it only ASCII is
// classified.
locale_t UnicodeLocale() {
    // Made once, on first use, and kept for the life of the process; C++ makes this initialisation
    // safe between threads.
    static locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return made ? made : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

wint_t Wide(char32_t c) {
    return static_cast<wint_t>(c);
}

bool Valid(char32_t c) {
    // Excludes the surrogates 0xD800 to 0xDFFF, which UTF-8 may not encode.
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace

char32_t Character::CodeOf(const std::string& text) {
    if (text.empty())
        throw ConversionError("an empty text has no character");
    utf8::Step step = utf8::Next(AsBytes(text), 0);
    if (!step.valid)
        throw ConversionError("the text does not start with a well-formed UTF-8 character");
    return step.codePoint;
}

std::string Character::TextOf(int64_t code) {
    // The cast may cut off high bits, so Valid alone isn't enough: 0x100000041 would become 0x41.
    // The last test, on the full integer, rejects it.
    if (code < 0 || !Valid(static_cast<char32_t>(code)) || code > 0x10FFFF)
        throw ConversionError("no character has the code " + std::to_string(code));
    auto c = static_cast<char32_t>(code);
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes: U+20AC gives 0xE2, 0x82, 0xAC, six bits in each byte after the first.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

bool Character::IsDigit(char32_t c) {
    return Valid(c) && iswdigit_l(Wide(c), UnicodeLocale());
}
bool Character::IsLetter(char32_t c) {
    return Valid(c) && iswalpha_l(Wide(c), UnicodeLocale()) &&
           !iswdigit_l(Wide(c), UnicodeLocale());
}
bool Character::IsWhiteSpace(char32_t c) {
    return Valid(c) && iswspace_l(Wide(c), UnicodeLocale());
}
bool Character::IsUpper(char32_t c) {
    return Valid(c) && iswupper_l(Wide(c), UnicodeLocale());
}
bool Character::IsLower(char32_t c) {
    return Valid(c) && iswlower_l(Wide(c), UnicodeLocale());
}
bool Character::IsPunctuation(char32_t c) {
    return Valid(c) && iswpunct_l(Wide(c), UnicodeLocale());
}
char32_t Character::ToUpper(char32_t c) {
    // Maps one character to one character, so a letter whose upper case needs several, such as
    // U+00DF, can't expand.
    return Valid(c) ? static_cast<char32_t>(towupper_l(Wide(c), UnicodeLocale())) : c;
}
char32_t Character::ToLower(char32_t c) {
    return Valid(c) ? static_cast<char32_t>(towlower_l(Wide(c), UnicodeLocale())) : c;
}

}  // namespace velmor
