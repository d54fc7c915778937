#pragma once

#include <string>
#include <string_view>

#include "crypto/crypto_types.h"

namespace velmor {

// Turns text (held as UTF-8, ill-formed sequences counting as U+FFFD) into bytes and back.
// ASCII writes "?" for each 16-bit code unit it cannot encode, so a character beyond the
// basic plane becomes "??", and reads every byte from 128 up as "?".
class TextEncoding {
  public:
    enum class Kind { Utf8, Ascii };

    static constexpr TextEncoding Utf8() { return TextEncoding(Kind::Utf8); }
    static constexpr TextEncoding Ascii() { return TextEncoding(Kind::Ascii); }

    constexpr Kind kind() const { return kind_; }
    std::string_view name() const;

    Bytes GetBytes(std::string_view text) const;
    std::string GetString(ByteView bytes) const;

    constexpr bool operator==(const TextEncoding&) const = default;

  private:
    constexpr explicit TextEncoding(Kind kind) : kind_(kind) {}

    Kind kind_;
};

}  // namespace velmor
