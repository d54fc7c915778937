#pragma once

#include <string>
#include <string_view>

namespace velmor {

enum class HexCase { Lower, Upper };

// The MD5 digest of the bytes as 32 hexadecimal digits.
std::string Md5Hex(std::string_view bytes, HexCase hexCase);

// UTF-8 text in the ASCII encoding: every character outside ASCII (and every
// byte that is not part of a valid UTF-8 sequence) becomes "?".
std::string ToAsciiReplacingOthers(std::string_view utf8);

}  // namespace velmor
