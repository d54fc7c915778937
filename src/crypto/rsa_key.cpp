/*
 * Turns XML key text into an OpenSSL RSA key and back, and generates new keys. Reading parses the
 * document, decodes each element strictly into a big number and lets OpenSSL assemble the key from
 * the collected parameters. Writing asks OpenSSL for each number and encodes it in Base64, mostly
 * at a fixed width. The two component tables drive both directions, so their order is also the
 * order of the written elements. Errors in the text and failures of OpenSSL are thrown as
 * CryptoError.
 */
#include "crypto/rsa_key.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "crypto/base64.h"
#include "crypto/crypto_errors.h"

namespace velmor {
namespace {

// Pairs the XML element name of one number with the name OpenSSL gives the same number.
struct Component {
    const char* element;
    const char* param;
};

// ToXml picks these by index and gives them different widths, so Modulus must stay first and
// Exponent second.
constexpr std::array<Component, 2> kPublicComponents{{
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
}};
// Read in addition to the public pair; a private key text that lacks one of these elements is
// refused.
constexpr std::array<Component, 6> kPrivateComponents{{
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    {"D", OSSL_PKEY_PARAM_RSA_D},
}};

// Wipes the number's memory before freeing it, since it may be a private component.
struct BnFree {
    void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
using BigNum = std::unique_ptr<BIGNUM, BnFree>;

// Uses the oldest queued error as the reason, then empties the queue so that a later failure on
// this thread does not report a stale one. With nothing queued, the message is just the given
// words.
[[noreturn]] void ThrowOpenSsl(const std::string& what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string message = what;
    if (code != 0) {
        if (const char* reason = ERR_reason_error_string(code))
            message += std::string(": ") + reason;
    }
    throw CryptoError(message);
}

// The value 0 to 63 of a character, or -1 outside the alphabet. '=' also gives -1, which is how
// padding in a wrong place is refused.
int StandardBase64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Standard Base64 read strictly: whitespace may separate the characters, nothing else
// outside the alphabet may occur, the length is a multiple of four, and the padding and
// the bits it leaves unused are exact. A stray character must not make another number.
std::optional<Bytes> StrictBase64(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (!IsXmlSpace(c))
            digits.push_back(c);
    if (digits.size() % 4 != 0)
        return std::nullopt;
    // Takes at most two '=' as padding. In "A===" the third stays among the digits and fails the
    // lookup below.
    size_t padding = 0;
    while (padding < 2 && padding < digits.size() && digits[digits.size() - 1 - padding] == '=')
        ++padding;
    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (size_t at = 0; at < digits.size() - padding; ++at) {
        int value = StandardBase64Value(digits[at]);
        if (value < 0)
            return std::nullopt;
        // Gathers six bits per character and emits a byte whenever eight are there, keeping the
        // rest. "AQAB" has the values 0, 16, 0, 1: after 'Q' twelve bits give the byte 1, the next
        // 'A' gives 0 and 'B' gives 1, which is the number 65537.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    // Bits left over under the padding must be zero. "AQ==" gives the byte 1 with nothing left,
    // while "AR==" gives the same byte but leaves a 1 and is refused, so one value has one
    // spelling.
    if (bits != 0)
        return std::nullopt;
    return bytes;
}

// The text of an element that appears once and holds nothing but text.
std::string_view ComponentText(const pugi::xml_node& root, const char* element) {
    const pugi::xml_node node = root.child(element);
    if (!node)
        throw CryptoError(std::string("RSA key text lacks the element \"") + element + "\"");
    const pugi::xml_node text = node.first_child();
    // An element without a child passes too; its value is the empty string, which ReadComponent
    // then refuses as holding no number.
    const bool onlyText =
        !text || (text == node.last_child() &&
                  (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata));
    if (node.next_sibling(element) || !onlyText) {
        throw CryptoError(std::string("RSA key element \"") + element +
                          "\" must appear once and hold only its number");
    }
    // The view points into the parsed document and is valid only while that document lives.
    return text.value();
}

BigNum ReadComponent(const pugi::xml_node& root, const char* element) {
    const std::optional<Bytes> decoded = StrictBase64(ComponentText(root, element));
    if (!decoded) {
        throw CryptoError(std::string("RSA key element \"") + element +
                          "\" is not standard Base64 with exact padding");
    }
    const Bytes& value = *decoded;
    if (value.empty()) {
        throw CryptoError(std::string("RSA key element \"") + element + "\" holds no number");
    }
    // Reads the bytes as an unsigned big-endian number, so leading zero bytes do not change the
    // value.
    BigNum bn(BN_bin2bn(value.data(), static_cast<int>(value.size()), nullptr));
    if (!bn)
        ThrowOpenSsl("cannot hold an RSA key component");
    return bn;
}

// The builder stores pointers to the numbers, not copies, so keep must own them until
// OSSL_PARAM_BLD_to_param has run. Growth of the vector moves the owning pointers but not the
// numbers they point to.
template <std::size_t N>
void PushComponents(OSSL_PARAM_BLD* builder, const pugi::xml_node& root,
                    const std::array<Component, N>& components, std::vector<BigNum>& keep) {
    for (const Component& component : components) {
        keep.push_back(ReadComponent(root, component.element));
        if (!OSSL_PARAM_BLD_push_BN(builder, component.param, keep.back().get())) {
            ThrowOpenSsl("cannot build an RSA key");
        }
    }
}

// The returned node is a handle into doc, so the caller owns the document and must keep it alive
// while it reads the node. The XML text itself is copied by load_buffer.
pugi::xml_node ParseRoot(pugi::xml_document& doc, std::string_view xml) {
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw CryptoError(std::string("RSA key text is not well-formed XML (") +
                          result.description() + " at offset " + std::to_string(result.offset) +
                          ")");
    }
    const pugi::xml_node root = doc.document_element();
    if (!root)
        throw CryptoError("RSA key text has no root element");
    return root;
}

// Returns an owning raw pointer, which the caller must wrap at once; FromXml passes it straight to
// the RsaKey constructor.
EVP_PKEY* BuildKey(const pugi::xml_node& root, RsaKey::Part part) {
    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> builder(OSSL_PARAM_BLD_new(),
                                                                            OSSL_PARAM_BLD_free);
    if (!builder)
        ThrowOpenSsl("cannot build an RSA key");
    std::vector<BigNum> keep;
    PushComponents(builder.get(), root, kPublicComponents, keep);
    if (part == RsaKey::Part::Private)
        PushComponents(builder.get(), root, kPrivateComponents, keep);
    // Copies the numbers into a parameter array of its own; from here on the builder and keep are
    // no longer needed.
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(
        OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0) {
        ThrowOpenSsl("cannot build an RSA key");
    }
    EVP_PKEY* key = nullptr;
    // Tells OpenSSL which components to import: the pair for a private key, otherwise just modulus
    // and exponent.
    const int selection = part == RsaKey::Part::Private ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY;
    if (EVP_PKEY_fromdata(context.get(), &key, selection, params.get()) <= 0) {
        ThrowOpenSsl("RSA key text does not make a valid key");
    }
    return key;
}

// A positive width pads the number with leading zero bytes to that many bytes; 0 means as few
// bytes as it needs. The exponent 65537 with width 0 takes three bytes and is written as "AQAB".
std::string ComponentXml(EVP_PKEY* key, const Component& component, int width) {
    BIGNUM* raw = nullptr;
    if (!EVP_PKEY_get_bn_param(key, component.param, &raw))
        ThrowOpenSsl("cannot read an RSA key");
    // OpenSSL allocated the number because raw was null, so it must be freed here, also when a
    // later step throws.
    const BigNum bn(raw);
    Bytes value(static_cast<std::size_t>(width > 0 ? width : BN_num_bytes(bn.get())));
    // Returns -1 when the number does not fit the width, so an oversized number raises an error
    // and is not cut short.
    if (BN_bn2binpad(bn.get(), value.data(), static_cast<int>(value.size())) < 0) {
        ThrowOpenSsl("cannot write an RSA key component");
    }
    const std::string element = component.element;
    return "<" + element + ">" + Base64::ToBase64String(value) + "</" + element + ">";
}

}  // namespace

void RsaKey::Free::operator()(EVP_PKEY* key) const {
    EVP_PKEY_free(key);
}

RsaKey RsaKey::FromXml(std::string_view xml, Part part) {
    pugi::xml_document doc;
    const pugi::xml_node root = ParseRoot(doc, xml);
    return RsaKey(BuildKey(root, part), part);
}

RsaKey RsaKey::Generate(int bits) {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) <= 0 ||
        EVP_PKEY_generate(context.get(), &key) <= 0) {
        ThrowOpenSsl("cannot generate an RSA key");
    }
    // Key generation yields the full pair, so the key is marked Private and can be written in
    // either part.
    return RsaKey(key, Part::Private);
}

// For RSA this is the modulus length in bytes, which is also the length of one enciphered block.
int RsaKey::sizeInBytes() const {
    return EVP_PKEY_get_size(key_.get());
}

std::string RsaKey::ToXml(Part part) const {
    // Only this direction is refused: a private key can still write its public part.
    if (part == Part::Private && part_ != Part::Private) {
        throw CryptoError("a public RSA key has no private components to write");
    }
    const int size = sizeInBytes();
    std::string xml = "<RSAKeyValue>";
    xml += ComponentXml(key_.get(), kPublicComponents[0], size);
    xml += ComponentXml(key_.get(), kPublicComponents[1], 0);
    if (part == Part::Private) {
        for (const Component& component : kPrivateComponents) {
            // D is written as wide as the modulus, the other five at half of it, rounded up. For a
            // 1024-bit key that is 128 bytes for D and (128 + 1) / 2 = 64 for P, Q, DP, DQ and
            // InverseQ.
            const bool isD = std::string_view(component.element) == "D";
            xml += ComponentXml(key_.get(), component, isD ? size : (size + 1) / 2);
        }
    }
    return xml + "</RSAKeyValue>";
}

}  // namespace velmor
