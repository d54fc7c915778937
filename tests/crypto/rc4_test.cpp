#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "crypto/crypto_errors.h"
#include "crypto/rc4.h"

namespace velmor {
namespace {

Bytes Hex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 3) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(k, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes CountingKey(std::size_t length) {
    Bytes key(length);
    for (std::size_t k = 0; k < length; ++k)
        key[k] = static_cast<std::uint8_t>(k + 1);
    return key;
}

struct KeystreamVector {
    std::size_t keyLength;
    std::size_t offset;
    const char* keystream;
};

// RFC 6229, section 2: keys 0x01 0x02 ... of 40, 64, 128 and 256 bits.
const KeystreamVector kRfc6229[] = {
    {5, 0, "b2 39 63 05 f0 3d c0 27 cc c3 52 4a 0a 11 18 a8"},
    {5, 16, "69 82 94 4f 18 fc 82 d5 89 c4 03 a4 7a 0d 09 19"},
    {5, 240, "28 cb 11 32 c9 6c e2 86 42 1d ca ad b8 b6 9e ae"},
    {5, 256, "1c fc f6 2b 03 ed db 64 1d 77 df cf 7f 8d 8c 93"},
    {5, 496, "42 b7 d0 cd d9 18 a8 a3 3d d5 17 81 c8 1f 40 41"},
    {5, 512, "64 59 84 44 32 a7 da 92 3c fb 3e b4 98 06 61 f6"},
    {8, 0, "97 ab 8a 1b f0 af b9 61 32 f2 f6 72 58 da 15 a8"},
    {8, 16, "82 63 ef db 45 c4 a1 86 84 ef 87 e6 b1 9e 5b 09"},
    {16, 0, "9a c7 cc 9a 60 9d 1e f7 b2 93 28 99 cd e4 1b 97"},
    {16, 16, "52 48 c4 95 90 14 12 6a 6e 8a 84 f1 1d 1a 9e 1c"},
    {16, 240, "06 59 02 e4 b6 20 f6 cc 36 c8 58 9f 66 43 2f 2b"},
    {16, 256, "d3 9d 56 6b c6 bc e3 01 07 68 15 15 49 f3 87 3f"},
    {32, 0, "ea a6 bd 25 88 0b f9 3d 3f 5d 1e 4c a2 61 1d 91"},
    {32, 16, "cf a4 5c 9f 7e 71 4b 54 bd fa 80 02 7c b1 43 80"},
    {32, 240, "11 4a e3 44 de d7 1b 35 f2 e6 0f eb ad 72 7f d8"},
    {32, 256, "02 e1 e7 05 6b 0f 62 39 00 49 64 22 94 3e 97 b6"},
};

TEST(RC4, KeystreamMatchesRfc6229) {
    for (const KeystreamVector& v : kRfc6229) {
        const Bytes zeros(v.offset + 16, 0);
        const Bytes stream = RC4::Encrypt(zeros, CountingKey(v.keyLength));
        const Bytes expected = Hex(v.keystream);
        EXPECT_EQ(Bytes(stream.begin() + v.offset, stream.end()), expected)
            << v.keyLength * 8 << "-bit key at offset " << v.offset;
    }
}

// OpenSSL keeps RC4 in its legacy provider. It is loaded into a library context of its own:
// loading providers into the default context would turn off its implicit default provider.
class LegacyContext {
  public:
    LegacyContext()
        : context_(OSSL_LIB_CTX_new()),
          legacy_(OSSL_PROVIDER_load(context_, "legacy")),
          standard_(OSSL_PROVIDER_load(context_, "default")) {}
    ~LegacyContext() {
        if (legacy_)
            OSSL_PROVIDER_unload(legacy_);
        if (standard_)
            OSSL_PROVIDER_unload(standard_);
        OSSL_LIB_CTX_free(context_);
    }
    LegacyContext(const LegacyContext&) = delete;
    LegacyContext& operator=(const LegacyContext&) = delete;
    bool loaded() const { return legacy_ && standard_; }
    OSSL_LIB_CTX* get() const { return context_; }

  private:
    OSSL_LIB_CTX* context_;
    OSSL_PROVIDER* legacy_;
    OSSL_PROVIDER* standard_;
};

Bytes OpenSslRc4(const LegacyContext& context, const Bytes& key, const Bytes& data) {
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(context.get(), "RC4", nullptr);
    EVP_CIPHER_CTX* state = EVP_CIPHER_CTX_new();
    EXPECT_TRUE(cipher && state);
    EVP_EncryptInit_ex2(state, cipher, nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_set_key_length(state, static_cast<int>(key.size()));
    EVP_EncryptInit_ex2(state, nullptr, key.data(), nullptr, nullptr);
    Bytes out(data.size());
    int length = 0;
    EVP_EncryptUpdate(state, out.data(), &length, data.data(), static_cast<int>(data.size()));
    EVP_CIPHER_CTX_free(state);
    EVP_CIPHER_free(cipher);
    return out;
}

TEST(RC4, AgreesWithOpenSslOnRandomData) {
    const LegacyContext context;
    ASSERT_TRUE(context.loaded());
    std::mt19937 random(6229);
    for (std::size_t length : {1, 7, 8, 9, 255, 256, 4097, 100000}) {
        Bytes key(1 + random() % 256);
        Bytes data(length);
        for (auto& b : key)
            b = static_cast<std::uint8_t>(random());
        for (auto& b : data)
            b = static_cast<std::uint8_t>(random());
        EXPECT_EQ(RC4::Encrypt(data, key), OpenSslRc4(context, key, data)) << "length " << length;
    }
}

TEST(RC4, InstanceAndKeyedFormsAgreeAndInvert) {
    const std::string text = "Grüße aus der Küche";
    const RC4 rc4("pass");
    const Bytes once = rc4.Encrypt(text);
    EXPECT_EQ(once.size(), text.size());
    EXPECT_EQ(once, RC4::Encrypt(text, "pass"));
    EXPECT_EQ(once, RC4::Encrypt(text, Bytes{'p', 'a', 's', 's'}));
    EXPECT_EQ(once, rc4.Encrypt(text));
    const Bytes textBytes(text.begin(), text.end());
    EXPECT_EQ(rc4.Encrypt(once), textBytes);
}

TEST(RC4, GetKeyIsTheKeyScheduleForAnyLength) {
    const Bytes pass{1, 2, 3, 4, 5};
    const RC4 rc4(std::string_view("\x01\x02\x03\x04\x05", 5));
    const Bytes box = RC4::GetKey(pass, 256);
    EXPECT_EQ(box, Bytes(rc4.keybox().begin(), rc4.keybox().end()));
    EXPECT_TRUE(RC4::GetKey(pass, 0).empty());
    EXPECT_TRUE(RC4::GetKey(OptionalBytes{}, 0).empty());
    Bytes small = RC4::GetKey(pass, 16);
    std::sort(small.begin(), small.end());
    Bytes identity(16);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(small, identity);
    EXPECT_THROW(RC4::GetKey(pass, -1), std::invalid_argument);
    EXPECT_THROW(RC4::GetKey(Bytes{}, 256), std::invalid_argument);
    EXPECT_THROW(RC4::GetKey(OptionalBytes{}, 256), std::invalid_argument);
}

}  // namespace
}  // namespace velmor
