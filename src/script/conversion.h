#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmor {

// Text that does not convert; the message quotes it.
class ConversionError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Conversions between bytes, numbers and text for scripts.
class Conversion {
  public:
    // Standard Base64 with "=" padding.
    static std::string ToBase64(const std::string& bytes);
    // Standard Base64 only (line breaks and blanks are skipped); anything else is an error.
    static std::string FromBase64(const std::string& text);
    // Decimal, with an optional sign and blanks around it.
    static int64_t ToInteger(const std::string& text);
    // Decimal or exponent form ("2.5", "-1e3"), with blanks around it; finite only.
    static double ToNumber(const std::string& text);
    static std::string ToText(int64_t value);
    // The shortest text that reads back as the same number.
    static std::string ToText(double value);
};

}  // namespace velmor
