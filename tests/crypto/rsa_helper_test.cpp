/*
 * Tests RSA keys kept as XML text and the encryption of single blocks with PKCS #1 padding. The
 * helper is called statically and holds one key for sending and one for receiving, so the fixture
 * sets both before each test. Blocks normally go out under the peer's public half and come in
 * under the game's private half; tests that need a round trip point the send key at the game's own
 * pair. Hand-made padded blocks and the openssl command check the format independently of the
 * helper.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "crypto/crypto_errors.h"
#include "crypto/rsa_helper.h"
#include "crypto/rsa_key.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

// Two different pairs, as in a real build: the peer's (sendKey is its public half) and the
// game's own (reciveKey is its private half).
struct KeyPairs {
    // 1024 bits make a modulus of 128 bytes and primes of 64 bytes. The block sizes, the text
    // limit of 117 bytes and the XML lengths checked below all follow from this.
    RsaKey peer = RsaKey::Generate(1024);
    RsaKey game = RsaKey::Generate(1024);
};

// The function-local static generates the pairs on the first call and keeps them for the whole
// run. The keys given to the helper and those used to build blocks therefore match, and the cost
// of generation is paid once.
const KeyPairs& Pairs() {
    static const KeyPairs pairs;
    return pairs;
}

class RSAHelperTest : public ::testing::Test {
  protected:
    // GoogleTest runs this before each fixture test, so a test that replaces the send key does not
    // affect the next one.
    void SetUp() override {
        RSAHelper::SetSendKey(Pairs().peer.ToXml(RsaKey::Part::Public));
        RSAHelper::SetReciveKey(Pairs().game.ToXml(RsaKey::Part::Private));
    }
};

// Fatal assertions work only in functions returning void, and they leave just this function, not
// the calling test.
void WritePem(const RsaKey& key, const std::filesystem::path& path, bool privatePart) {
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The null cipher and null pass arguments write the private key unencrypted, so the command
    // line can read it without asking for a pass phrase.
    const int ok =
        privatePart ? PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr)
                    : PEM_write_PUBKEY(file, key.get());
    // The file is closed before the result is checked, so a failed write does not leak the handle
    // and a good one is flushed for the next reader.
    std::fclose(file);
    ASSERT_EQ(ok, 1);
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a command reads it.
    std::ofstream(path, std::ios::binary).write(content.data(), content.size());
}

// Returns the status from std::system, where 0 means that the command ran and succeeded. Its error
// output is joined to the standard output.
int Shell(const std::string& command) {
    return std::system((command + " 2>&1").c_str());
}

TEST(RsaKey, XmlKeyTextHasTheUsualLengthsAndReadsBack) {
    const std::string publicXml = Pairs().game.ToXml(RsaKey::Part::Public);
    const std::string privateXml = Pairs().game.ToXml(RsaKey::Part::Private);
    // The text has no spaces or line breaks, so the length can be added up: 27 for the root tags,
    // 19 + 172 for the modulus and 21 + 4 for the exponent give 243. The six private elements add
    // 672: 95 each for P and Q, 97 each for DP and DQ, 109 for InverseQ and 179 for D.
    EXPECT_EQ(publicXml.size(), 243u);
    EXPECT_EQ(privateXml.size(), 915u);
    EXPECT_EQ(publicXml.rfind("<RSAKeyValue><Modulus>", 0), 0u);
    EXPECT_NE(publicXml.find("<Exponent>AQAB</Exponent>"), std::string::npos);
    EXPECT_EQ(RsaKey::FromXml(privateXml, RsaKey::Part::Private).ToXml(RsaKey::Part::Private),
              privateXml);
    // Private text may be read for its public part alone, and writing that gives the same text as
    // the key's own public half.
    EXPECT_EQ(RsaKey::FromXml(privateXml, RsaKey::Part::Public).ToXml(RsaKey::Part::Public),
              publicXml);
}

TEST(RsaKey, ErrorsNameTheMissingElementAndNeverQuoteTheText) {
    const std::string privateXml = Pairs().game.ToXml(RsaKey::Part::Private);
    for (const char* element : {"Modulus", "Exponent", "P", "Q", "DP", "DQ", "InverseQ", "D"}) {
        // The closing bracket is part of the search text, so looking for "<D>" does not stop at
        // "<DP>" or "<DQ>".
        const std::string open = std::string("<") + element + ">";
        const std::string close = std::string("</") + element + ">";
        std::string text = privateXml;
        const std::size_t start = text.find(open);
        ASSERT_NE(start, std::string::npos) << element;
        text.erase(start, text.find(close) + close.size() - start);
        try {
            RsaKey::FromXml(text, RsaKey::Part::Private);
            ADD_FAILURE() << "a key without " << element;
        } catch (const CryptoError& error) {
            // The name is matched with its quotes, so a message about "DP" does not count as one
            // about "P".
            EXPECT_NE(std::string(error.what()).find("\"" + std::string(element) + "\""),
                      std::string::npos)
                << error.what();
        }
    }
    // The cut drops the last 315 of 915 characters, including the root's closing tag. Twenty
    // characters from the remaining text then serve as a probe that the message quotes no key
    // text.
    const std::string truncated = privateXml.substr(0, 600);
    try {
        RsaKey::FromXml(truncated, RsaKey::Part::Private);
        ADD_FAILURE() << "a truncated key was read";
    } catch (const CryptoError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("well-formed"), std::string::npos) << message;
        EXPECT_EQ(message.find(truncated.substr(300, 20)), std::string::npos) << message;
    }
    EXPECT_THROW(RSAHelper::SetReciveKey(Pairs().game.ToXml(RsaKey::Part::Public)), CryptoError);
}

// The text between <element> and </element>, and the key text with it replaced.
std::string ElementText(const std::string& xml, const std::string& element) {
    // The 2 covers the angle brackets: for "P" the text starts three characters after the tag
    // does. The element must be present, since a failed find returns npos and the sum would wrap
    // round to a small index.
    const std::size_t start = xml.find("<" + element + ">") + element.size() + 2;
    return xml.substr(start, xml.find("</" + element + ">") - start);
}

std::string WithElementText(std::string xml, const std::string& element, const std::string& text) {
    const std::size_t start = xml.find("<" + element + ">") + element.size() + 2;
    xml.replace(start, xml.find("</" + element + ">") - start, text);
    return xml;
}

TEST(RsaKey, ComponentsAreStrictStandardBase64AndTheErrorNamesTheElement) {
    const std::string xml = Pairs().game.ToXml(RsaKey::Part::Private);
    const std::string modulus = ElementText(xml, "Modulus");  // 128 bytes: one "="
    const std::string p = ElementText(xml, "P");              // 64 bytes: "=="
    // The digit before the padding is looked up in the alphabet below, so it must not be a "="
    // itself.
    ASSERT_EQ(modulus.substr(modulus.size() - 2, 1).find('='), std::string::npos);
    ASSERT_EQ(p.substr(p.size() - 2), "==");

    // The last digit before "=" with one of the two bits the padding leaves unused set.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string unusedBits = modulus;
    char& last = unusedBits[unusedBits.size() - 2];
    // 128 bytes are 1024 bits, while 171 digits carry 1026, so the last digit ends in two zero
    // bits. Flipping the lowest one turns index 4, "E", into 5, "F": the bytes would be the same,
    // but the text is no longer the strict form.
    last = alphabet[alphabet.find(last) ^ 1];
    struct Case {
        const char* what;
        const char* element;
        std::string text;
    };
    // Each entry replaces the text of one element and must be refused under that element's name.
    // The last one closes Q early and opens a second Q, which the original closing tag then ends.
    const Case cases[] = {
        {"a stray character", "Modulus", modulus.substr(0, 40) + "!" + modulus.substr(40)},
        {"a URL-safe digit", "Modulus", "-" + modulus.substr(1)},
        {"padding missing", "Modulus", modulus.substr(0, modulus.size() - 1)},
        {"padding in the middle", "Modulus", modulus.substr(0, 8) + "====" + modulus.substr(8)},
        {"too much padding", "P", p + "===="},
        {"unused bits set", "Modulus", unusedBits},
        {"a digit short", "D", ElementText(xml, "D").substr(1)},
        {"an element inside", "Exponent", "AQ<b/>AB"},
        {"named twice", "Q", ElementText(xml, "Q") + "</Q><Q>AQAB"},
    };
    for (const auto& c : cases) {
        try {
            RsaKey::FromXml(WithElementText(xml, c.element, c.text), RsaKey::Part::Private);
            ADD_FAILURE() << c.what << " was read";
        } catch (const CryptoError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"" + std::string(c.element) + "\""), std::string::npos)
                << c.what << ": " << message;
            EXPECT_EQ(message.find(modulus.substr(20, 16)), std::string::npos) << message;
        }
    }

    // White space around and between the digits is allowed. The 172 digits are laid out as lines
    // of 64, 64 and 44, and the key must still write back as the unwrapped text.
    std::string wrapped = "\n  ";
    for (std::size_t at = 0; at < modulus.size(); at += 64)
        wrapped += modulus.substr(at, 64) + "\r\n\t ";
    EXPECT_EQ(RsaKey::FromXml(WithElementText(xml, "Modulus", wrapped), RsaKey::Part::Private)
                  .ToXml(RsaKey::Part::Private),
              xml);
}

TEST_F(RSAHelperTest, OneBlockHoldsAtMost117Utf8Bytes) {
    // Padding takes at least 11 of the 128 bytes: two leading bytes, eight of fill and a zero,
    // which leaves 117. An empty text is a valid message, whereas a null one is an argument error.
    EXPECT_EQ(RSAHelper::RSAEncrypt("").size(), 128u);
    EXPECT_EQ(RSAHelper::RSAEncrypt(std::string(117, 'a')).size(), 128u);
    EXPECT_THROW(RSAHelper::RSAEncrypt(std::string(118, 'a')), CryptoError);
    std::string euros;
    // The limit counts bytes, not characters: 39 euro signs of three bytes each fill the 117
    // exactly, and one more letter is too much.
    for (int k = 0; k < 39; ++k)
        euros += "€";
    EXPECT_EQ(RSAHelper::RSAEncrypt(euros).size(), 128u);
    EXPECT_THROW(RSAHelper::RSAEncrypt(euros + "a"), CryptoError);
    EXPECT_THROW(RSAHelper::RSAEncrypt(OptionalText{}), ArgumentNullError);
}

// The key's raw RSA of a whole block: a block with whatever padding the caller wrote.
Bytes RawBlock(const RsaKey& key, const Bytes& padded) {
    // The unique_ptr frees the context on the throwing path as well.
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr), EVP_PKEY_CTX_free);
    Bytes block(padded.size());
    std::size_t length = block.size();
    // These OpenSSL calls return 1 on success and zero or a negative number on failure, hence the
    // <= 0 tests. Without padding, the input must be as long as the modulus and, read as a number,
    // smaller than it.
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING) <= 0 ||
        EVP_PKEY_encrypt(context.get(), block.data(), &length, padded.data(), padded.size()) <= 0)
        throw std::runtime_error("raw RSA failed");
    return block;
}

TEST_F(RSAHelperTest, BlocksForThePeerAreNotReadableWithTheGamesKey) {
    const Bytes first = RSAHelper::RSAEncrypt("hello peer");
    // The fill bytes are random, so the same text gives a different block each time.
    EXPECT_NE(RSAHelper::RSAEncrypt("hello peer"), first);
    EXPECT_THROW(RSAHelper::RSADecrypt(first), CryptoError);
}

// A 128-byte block 00, type, fill bytes, with a zero at zeroAt (none when 0).
Bytes Padded(uint8_t type, uint8_t fill, std::size_t zeroAt) {
    Bytes block(128, fill);
    // The leading zero keeps the block, read as a number, below the modulus. It also lets zeroAt =
    // 0 mean "none", as index 0 is zero anyway.
    block[0] = 0x00;
    block[1] = type;
    if (zeroAt != 0)
        block[zeroAt] = 0x00;
    return block;
}

// Bad padding raises; it never comes back as some other text.
TEST_F(RSAHelperTest, BlocksWithBadPaddingFail) {
    struct Case {
        const char* what;
        Bytes padded;
    };
    // Type 1 is the padding of signatures, not of encryption. In the last case the zero at index 5
    // leaves only the three fill bytes at 2 to 4.
    const Case cases[] = {
        {"signature padding", Padded(0x01, 0xff, 100)},
        {"no zero after the padding", Padded(0x02, 0x5a, 0)},
        {"padding under eight bytes", Padded(0x02, 0x41, 5)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(RSAHelper::RSADecrypt(RawBlock(Pairs().game, c.padded)), CryptoError)
            << c.what;
    }
    // The counterpart that must pass: the fill runs from index 2 to 124, the zero stands at 125
    // and the two bytes left are 0x41, "A". It shows that the failures above come from the padding
    // and not from the way the blocks are built.
    EXPECT_EQ(RSAHelper::RSADecrypt(RawBlock(Pairs().game, Padded(0x02, 0x41, 125))), "AA");
}

TEST_F(RSAHelperTest, BlocksUnderTheGamesPublicHalfComeBack) {
    // With the game's public half as the send key, the two helper calls become inverses of each
    // other.
    RSAHelper::SetSendKey(Pairs().game.ToXml(RsaKey::Part::Public));
    for (const std::string text : {"", "plain", "ünïcödé 漢字 😀"}) {
        EXPECT_EQ(RSAHelper::RSADecrypt(RSAHelper::RSAEncrypt(text)), text);
    }
}

TEST_F(RSAHelperTest, BlocksOfTheWrongLengthOrNullFail) {
    const Bytes block = RSAHelper::RSAEncrypt("x");
    // Bytes of a wrong length, none included, are a CryptoError; only a null argument is an
    // ArgumentNullError.
    EXPECT_THROW(RSAHelper::RSADecrypt(Bytes(block.begin(), block.end() - 1)), CryptoError);
    EXPECT_THROW(RSAHelper::RSADecrypt(Bytes{}), CryptoError);
    EXPECT_THROW(RSAHelper::RSADecrypt(OptionalBytes{}), ArgumentNullError);
}

TEST_F(RSAHelperTest, SpeaksPkcs1WithTheOpenSslCommandLine) {
    test::TempDir dir;
    // Each side gets only the half it needs: the command encrypts with the game's public key and
    // decrypts with the peer's private key. The openssl program must be on the path.
    WritePem(Pairs().game, dir / "game_public.pem", false);
    WritePem(Pairs().peer, dir / "peer_private.pem", true);
    const std::string message = "from the peer: ünïcödé";
    WriteFile(dir / "message.txt", message);

    ASSERT_EQ(Shell("openssl pkeyutl -encrypt -pubin -inkey " + (dir / "game_public.pem").string() +
                    " -pkeyopt rsa_padding_mode:pkcs1 -in " + (dir / "message.txt").string() +
                    " -out " + (dir / "to_game.bin").string()),
              0);
    EXPECT_EQ(RSAHelper::RSADecrypt(ReadFile(dir / "to_game.bin")), message);

    const Bytes toPeer = RSAHelper::RSAEncrypt("from the game: 漢字");
    WriteFile(dir / "to_peer.bin", std::string(toPeer.begin(), toPeer.end()));
    ASSERT_EQ(Shell("openssl pkeyutl -decrypt -inkey " + (dir / "peer_private.pem").string() +
                    " -pkeyopt rsa_padding_mode:pkcs1 -in " + (dir / "to_peer.bin").string() +
                    " -out " + (dir / "from_game.txt").string()),
              0);
    const Bytes plain = ReadFile(dir / "from_game.txt");
    EXPECT_EQ(std::string(plain.begin(), plain.end()), "from the game: 漢字");
}

}  // namespace
}  // namespace velmor
