#pragma once

#include <openssl/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velmor {

// The SHA-256 digest of bytes that arrive in pieces, as 64 lower-case hexadecimal digits.
class Sha256 {
  public:
    Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* data, size_t size);
    // Ends the digest: Update and HexDigest throw after it.
    std::string HexDigest();

    static std::string HexOf(std::string_view bytes);
    // Whether the text is a digest as HexDigest writes it.
    static bool IsHexDigest(std::string_view text);

  private:
    struct Free {
        void operator()(EVP_MD_CTX* context) const;
    };
    std::unique_ptr<EVP_MD_CTX, Free> context_;
};

}  // namespace velmor
