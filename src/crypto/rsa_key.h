#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>
#include <string_view>

namespace velmor {

// An RSA key held by OpenSSL, read from and written as XML key text: one root element with
// Modulus and Exponent, and for a private key P, Q, DP, DQ, InverseQ and D, each a
// big-endian unsigned integer in standard Base64.
class RsaKey {
  public:
    enum class Part { Public, Private };

    // Throws CryptoError when the text is not well-formed or lacks a component; the message
    // names the missing element and never quotes the text.
    static RsaKey FromXml(std::string_view xml, Part part);
    static RsaKey Generate(int bits);

    // The public part, or every component (a private key only), without whitespace.
    std::string ToXml(Part part) const;

    Part part() const { return part_; }
    int sizeInBytes() const;
    EVP_PKEY* get() const { return key_.get(); }

  private:
    struct Free {
        void operator()(EVP_PKEY* key) const;
    };

    RsaKey(EVP_PKEY* key, Part part) : key_(key), part_(part) {}

    std::unique_ptr<EVP_PKEY, Free> key_;
    Part part_;
};

}  // namespace velmor
