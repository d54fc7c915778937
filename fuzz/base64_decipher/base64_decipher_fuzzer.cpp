// The lenient Base64 reader and the script decipher: any text either decodes or raises the
// documented errors, bytes survive both Base64 forms, and enciphered text deciphers back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "crypto/base64.h"
#include "crypto/crypto_errors.h"
#include "crypto/encryption_creator.h"
#include "platform/base/utf8.h"

namespace {

using namespace velmor;

void Require(bool holds) {
    if (!holds)
        std::abort();
}

// The decoded bytes are dropped: the check is that nothing but a FormatError comes out.
void Read(const std::string& text, bool forUrl) {
    try {
        forUrl ? Base64::FromBase64ForUrlString(text) : Base64::FromBase64String(text);
    } catch (const FormatError&) {
    }
}

// Nothing is caught here, so a reader that refuses the encoder's own output fails the run just as
// a wrong result does.
void BytesRoundTrip(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    Require(Base64::FromBase64String(Base64::ToBase64String(bytes)) == bytes);
    Require(Base64::FromBase64ForUrlString(Base64::ToBase64ForUrlString(bytes)) == bytes);
}

void Decipher(const std::string& text) {
    try {
        EncryptionCreator::DeEncryptCode(text);
    } catch (const FormatError&) {
    } catch (const ArgumentNullError&) {
    }
}

void CipherRoundTrip(const std::string& text) {
    if (text.empty())
        return;
    // Compared with the lossy decoding instead of the input bytes, because text with a broken
    // UTF-8 sequence, such as a lone FF byte, cannot come back unchanged.
    Require(EncryptionCreator::DeEncryptCode(EncryptionCreator::GetEncryptBytes(text)) ==
            utf8::DecodeLossy(AsBytes(text)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Set once before the first input, so enciphering and deciphering share one pass phrase
    // throughout the run.
    EncryptionCreator::SetPassPhrase(
        "Velmor-fuzz-pass-phrase-of-sixty-three-printable-characters-42!");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Integers are taken from the end of the data and strings from its start, so the text is the
    // input without its last byte. An empty input yields kind 0 and an empty text.
    int kind = input.ConsumeIntegralInRange(0, 4);
    std::string text = input.ConsumeRemainingBytesAsString();
    switch (kind) {
        case 0:
        case 1:
            Read(text, kind == 1);
            break;
        case 2:
            BytesRoundTrip(text);
            break;
        case 3:
            Decipher(text);
            break;
        default:
            CipherRoundTrip(text);
    }
    return 0;
}
