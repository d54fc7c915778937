/*
 * Turns script strings into numbers or bytes and back, keeping no state between calls. Parsing is
 * strict: once the permitted blanks are dropped, the whole text has to be used up, or
 * ConversionError is thrown instead of a partial result. The Base64 text is checked here before
 * the decoder sees it.
 */
#include "script/conversion.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "crypto/base64.h"

namespace velmor {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

[[noreturn]] void NotBase64(const std::string& why) {
    throw ConversionError("not Base64 text: " + why);
}

}  // namespace

std::string Conversion::ToBase64(const std::string& bytes) {
    return Base64::ToBase64String(AsBytes(bytes));
}

std::string Conversion::FromBase64(const std::string& text) {
    std::string packed;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsBlank(c))
            continue;
        // After a "=" only blanks or another "=" may follow, so "QQ==QQ==" fails at 4, counted
        // from 0 in the text as given.
        if (c == '=')
            ++padding;
        else if (!IsBase64Character(c))
            NotBase64("the character '" + std::string(1, c) + "' at " + std::to_string(i));
        else if (padding > 0)
            NotBase64("text after the padding at " + std::to_string(i));
        packed += c;
    }
    if (padding > 2 || packed.size() % 4 != 0)
        NotBase64("its length (" + std::to_string(packed.size()) +
                  " characters) is not a multiple of 4");
    auto bytes = Base64::FromBase64String(packed);
    return std::string(bytes.begin(), bytes.end());
}

int64_t Conversion::ToInteger(const std::string& text) {
    std::string_view digits = Trimmed(text);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Tested first so that 9223372036854775808, one above the int64_t maximum, is reported as out
    // of range, not as malformed.
    if (error == std::errc::result_out_of_range)
        throw ConversionError("the integer \"" + text + "\" is out of range");
    // For "12a" from_chars yields 12 but stops at the "a", so end falls short and the text is
    // refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw ConversionError("not an integer: \"" + text + "\"");
    return value;
}

double Conversion::ToNumber(const std::string& text) {
    std::string_view digits = Trimmed(text);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts "inf" and "nan" without an error, which is why isfinite is tested as
    // well.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(value))
        throw ConversionError("not a number: \"" + text + "\"");
    return value;
}

std::string Conversion::ToText(int64_t value) {
    return std::to_string(value);
}

std::string Conversion::ToText(double value) {
    // The longest result has 24 characters, as in -2.2250738585072014e-308, so 32 suffice;
    // to_chars adds no closing zero, so the length comes from written.ptr.
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace velmor
