#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The lenient Base64 reader writing into a buffer of the caller's, so that a caller that
// transforms the bytes further can do it in place.
namespace velmor::base64_decoder {

std::size_t MaxDecodedSize(std::size_t textLength);

// Writes at most MaxDecodedSize(text.size()) bytes and returns how many; throws FormatError
// when the count of Base64 characters leaves a remainder of 1 when divided by 4.
std::size_t DecodeInto(std::string_view text, std::uint8_t* out);

}  // namespace velmor::base64_decoder
