/*
 * Tests a byte-wise stream cipher and its three-pass form. A slow reference starts from the key
 * box that the cipher object built, so a match covers the transform loop but not how the pass
 * becomes a box. The other tests compare the cipher with itself: a second run must restore the
 * data, and each overload must give the same bytes as the plain byte form. The argument tests
 * check which exception type comes out and which parameter it names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "crypto/crypto_errors.h"
#include "crypto/rcx.h"
#include "crypto/three_rcx.h"

namespace velmor {
namespace {

// The standard fixes the sequence mt19937 yields for a seed, so a failing case repeats with the
// same bytes. The cast keeps the low eight bits of each draw.
Bytes RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(n);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The transform exactly as written down, one byte at a time, to hold the fast loop to.
Bytes PlainRcx(const KeyBox& box, const Bytes& data, OrderType order) {
    // The loop swaps entries as it goes, so it works on a copy and the caller's box stays in its
    // starting state.
    KeyBox s = box;
    Bytes out(data.size());
    unsigned i = 0, j = 0;
    for (std::size_t step = 0; step < data.size(); ++step) {
        // Desc visits the bytes from last to first but still writes each result to the position it
        // was read from: with five bytes, step 0 reads and writes p = 4.
        const std::size_t p = order == OrderType::Asc ? step : data.size() - 1 - step;
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        const unsigned a = data[p];
        const unsigned c = a ^ s[(s[i] + s[j]) % 256];
        out[p] = static_cast<std::uint8_t>(c);
        // The swap and the update of j use a and c symmetrically. A second run that reads c and
        // produces a therefore takes the box through the same states, which makes each order its
        // own inverse.
        std::swap(s[a], s[c]);
        j = (j + a + c) % 256;
    }
    return out;
}

TEST(RCX, MatchesTheByteAtATimeTransformAtEveryLength) {
    const RCX rcx("a pass");
    // i is raised before use, so the 256th byte is the first one to use i = 0. Lengths 255 to 257
    // stand around that wrap, and 1023 to 1025 around a later one.
    for (std::size_t n : {1, 2, 3, 255, 256, 257, 1023, 1024, 1025, 70000}) {
        const Bytes data = RandomBytes(n, static_cast<unsigned>(n));
        for (OrderType order : {OrderType::Asc, OrderType::Desc}) {
            EXPECT_EQ(rcx.Encrypt(data, order), PlainRcx(rcx.keybox(), data, order))
                << "length " << n << " order " << static_cast<int>(order);
        }
    }
}

TEST(RCX, EachOrderIsItsOwnInverseAndRepeatable) {
    const RCX rcx("pass");
    const Bytes data = RandomBytes(5000, 1);
    for (OrderType order : {OrderType::Asc, OrderType::Desc}) {
        const Bytes once = rcx.Encrypt(data, order);
        EXPECT_EQ(once.size(), data.size());
        EXPECT_NE(once, data);
        // The same object is used again, so equal output shows that a call leaves no changed state
        // behind for the next one.
        EXPECT_EQ(rcx.Encrypt(data, order), once);
        EXPECT_EQ(rcx.Encrypt(once, order), data);
    }
}

TEST(RCX, TextDataIsEncodedAndComesBackAsItsBytes) {
    const std::string text = "ÄÖÜ and 漢字";
    for (OrderType order : {OrderType::Asc, OrderType::Desc}) {
        // The pass and the data are text here, and the result has one byte for each UTF-8 byte of
        // the text, not for each character.
        const Bytes once = RCX::Encrypt(text, "pass", order);
        EXPECT_EQ(once.size(), text.size());
        EXPECT_EQ(RCX::Encrypt(once, "pass", order), BytesOf(text));
    }
    const RCX ascii("pass", TextEncoding::Ascii());
    EXPECT_EQ(ascii.Encrypt("é😀", OrderType::Asc).size(), 3u);
    EXPECT_EQ(ascii.Encrypt(ascii.Encrypt("é😀", OrderType::Asc), OrderType::Asc), BytesOf("???"));
}

TEST(RCX, OrdersDifferBeyondOneByteAndAgreeOnOne) {
    const RCX rcx("pass");
    const Bytes one{0x42};
    EXPECT_EQ(rcx.Encrypt(one, OrderType::Asc), rcx.Encrypt(one, OrderType::Desc));
    // With one byte both orders read p = 0 under the same starting box. With two, Asc begins with
    // 0x42 and Desc with 0x43, so the key stream meets the bytes in a different order.
    const Bytes two{0x42, 0x43};
    EXPECT_NE(rcx.Encrypt(two, OrderType::Asc), rcx.Encrypt(two, OrderType::Desc));
}

TEST(RCX, TheKeyBoxIgnoresPassBytesBeyond256) {
    Bytes first = RandomBytes(300, 7);
    // The two passes differ at index 256 and in length, 300 against 280, yet share their first 256
    // bytes.
    Bytes second = first;
    second[256] ^= 0xFF;
    second.resize(280);
    EXPECT_EQ(RCX(first).keybox(), RCX(second).keybox());
    EXPECT_EQ(RCX::GetKey(first, 256), RCX::GetKey(second, 256));
    // Index 255 is the last byte that counts, so changing it must change the box.
    second[255] ^= 0xFF;
    EXPECT_NE(RCX(first).keybox(), RCX(second).keybox());
}

TEST(RCX, AllFormsAgree) {
    const std::string text = "form check";
    const Bytes pass = BytesOf("pass");
    const Bytes data = BytesOf(text);
    // The form that takes bytes for both pass and data needs no encoding, so it serves as the
    // yardstick for the text and static forms.
    const Bytes expected = RCX(pass).Encrypt(data, OrderType::Desc);
    const TextEncoding utf8 = TextEncoding::Utf8();
    EXPECT_EQ(RCX("pass").Encrypt(text, OrderType::Desc), expected);
    EXPECT_EQ(RCX("pass").Encrypt(text, utf8, OrderType::Desc), expected);
    EXPECT_EQ(RCX(pass, utf8).Encrypt(text, OrderType::Desc), expected);
    EXPECT_EQ(RCX::Encrypt(text, "pass", utf8, OrderType::Desc), expected);
    EXPECT_EQ(RCX::Encrypt(text, "pass", OrderType::Desc), expected);
    EXPECT_EQ(RCX::Encrypt(data, "pass", utf8, OrderType::Desc), expected);
    EXPECT_EQ(RCX::Encrypt(data, "pass", OrderType::Desc), expected);
    EXPECT_EQ(RCX::Encrypt(text, pass, OrderType::Desc), expected);
    EXPECT_EQ(RCX::Encrypt(text, pass, utf8, OrderType::Desc), expected);
    EXPECT_EQ(RCX::Encrypt(data, pass, OrderType::Desc), expected);
}

TEST(ThreeRCX, IsAscDescAscAndItsOwnInverse) {
    const Bytes data = RandomBytes(3000, 3);
    const RCX rcx("pass");
    const ThreeRCX three("pass");
    // The innermost call runs first, giving Asc, Desc, Asc. The sequence reads the same backwards
    // and each pass undoes itself, so two rounds cancel from the middle outwards.
    const Bytes expected = rcx.Encrypt(
        rcx.Encrypt(rcx.Encrypt(data, OrderType::Asc), OrderType::Desc), OrderType::Asc);
    EXPECT_EQ(three.Encrypt(data), expected);
    EXPECT_EQ(ThreeRCX::Encrypt(data, "pass"), expected);
    EXPECT_EQ(ThreeRCX::Encrypt(data, BytesOf("pass")), expected);
    EXPECT_EQ(three.Encrypt(expected), data);
    const std::string text = "Ünïcödé";
    EXPECT_EQ(three.Encrypt(three.Encrypt(text)), BytesOf(text));
    EXPECT_EQ(ThreeRCX::Encrypt(text, "pass", TextEncoding::Utf8()), three.Encrypt(text));
}

// Each call must name the argument it rejects; data is checked before the pass.
struct ArgumentCase {
    const char* what;
    std::function<void()> call;
    // The name the error must report. Where both arguments are bad it is "data".
    const char* paramName;
};

TEST(CipherArguments, NullOrEmptyArgumentsAreNamedDataFirst) {
    const OptionalText nullText;
    const OptionalBytes nullBytes;
    const Bytes noBytes;
    const RCX rcx("pass");
    // The lambdas hold the locals above by reference, so they may run only while this test's frame
    // exists.
    const std::vector<ArgumentCase> cases = {
        {"null text data", [&] { RCX::Encrypt(nullText, "pass", OrderType::Asc); }, "data"},
        {"empty text data", [&] { RCX::Encrypt("", "pass", OrderType::Asc); }, "data"},
        {"null byte data", [&] { RCX::Encrypt(nullBytes, "pass", OrderType::Asc); }, "data"},
        {"empty byte data", [&] { RCX::Encrypt(noBytes, "pass", OrderType::Asc); }, "data"},
        {"empty data, bad pass", [&] { RCX::Encrypt("", "", OrderType::Asc); }, "data"},
        {"null data, null pass", [&] { RCX::Encrypt(nullBytes, nullBytes, OrderType::Asc); },
         "data"},
        {"empty text pass", [&] { RCX::Encrypt("x", "", OrderType::Asc); }, "pass"},
        {"null text pass", [&] { RCX::Encrypt("x", nullText, OrderType::Asc); }, "pass"},
        {"empty byte pass", [&] { RCX::Encrypt("x", noBytes, OrderType::Asc); }, "pass"},
        {"instance, empty data", [&] { rcx.Encrypt("", OrderType::Asc); }, "data"},
        {"instance, null bytes", [&] { rcx.Encrypt(nullBytes, OrderType::Desc); }, "data"},
        {"RCX text constructor", [&] { RCX{""}; }, "pass"},
        {"ThreeRCX constructor", [&] { ThreeRCX{nullText}; }, "pass"},
        {"ThreeRCX empty data", [&] { ThreeRCX::Encrypt("", nullText); }, "data"},
        {"ThreeRCX empty byte pass", [&] { ThreeRCX::Encrypt("x", noBytes); }, "pass"},
    };
    for (const ArgumentCase& c : cases) {
        // Only ArgumentNullError is caught. Another exception type leaves the test body, and
        // GoogleTest reports that as a failure.
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.paramName(), c.paramName) << c.what;
        }
    }
}

TEST(CipherArguments, ByteConstructorsLeaveAnEmptyPassToTheKeySchedule) {
    const Bytes empty;
    for (const OptionalBytes& pass : {OptionalBytes{}, OptionalBytes{empty}}) {
        // Handlers are tried in order, so the narrower ArgumentNullError stands first; were it
        // derived from std::invalid_argument, the broader handler would otherwise swallow it and
        // the test would pass. Reaching the empty last handler is the expected outcome, for a null
        // pass as for an empty one.
        try {
            RCX rcx(pass);
            ADD_FAILURE() << "an RCX was made from a pass without bytes";
        } catch (const ArgumentNullError&) {
            ADD_FAILURE() << "the byte constructor checked its pass as an argument";
        } catch (const std::invalid_argument&) {
        }
    }
}

}  // namespace
}  // namespace velmor
