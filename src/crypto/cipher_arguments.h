#pragma once

#include <string_view>

#include "crypto/crypto_errors.h"
#include "crypto/crypto_types.h"
#include "crypto/key_box.h"
#include "crypto/text_encoding.h"

// Argument checks and the keyed static forms shared by the cipher classes: data is checked
// before the pass, then the pass becomes a key box and run(box, dataBytes) does the rest.
namespace velmor::cipher_arguments {

inline std::string_view RequireText(const OptionalText& value, const char* name) {
    if (!value || value->empty())
        throw ArgumentNullError(name);
    return *value;
}

inline ByteView RequireBytes(const OptionalBytes& value, const char* name) {
    if (!value || value->empty())
        throw ArgumentNullError(name);
    return *value;
}

template <class Run>
Bytes Keyed(const OptionalText& data, const OptionalText& pass, TextEncoding encoding, Run run) {
    const std::string_view text = RequireText(data, "data");
    const std::string_view passText = RequireText(pass, "pass");
    return run(MakeKeyBox(encoding.GetBytes(passText)), encoding.GetBytes(text));
}

template <class Run>
Bytes Keyed(const OptionalBytes& data, const OptionalText& pass, TextEncoding encoding, Run run) {
    const ByteView bytes = RequireBytes(data, "data");
    const std::string_view passText = RequireText(pass, "pass");
    return run(MakeKeyBox(encoding.GetBytes(passText)), bytes);
}

template <class Run>
Bytes Keyed(const OptionalText& data, const OptionalBytes& pass, TextEncoding encoding, Run run) {
    const std::string_view text = RequireText(data, "data");
    const ByteView passBytes = RequireBytes(pass, "pass");
    return run(MakeKeyBox(passBytes), encoding.GetBytes(text));
}

template <class Run>
Bytes Keyed(const OptionalBytes& data, const OptionalBytes& pass, Run run) {
    const ByteView bytes = RequireBytes(data, "data");
    const ByteView passBytes = RequireBytes(pass, "pass");
    return run(MakeKeyBox(passBytes), bytes);
}

}  // namespace velmor::cipher_arguments
