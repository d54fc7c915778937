#include "crypto/key_box.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace velmor {
namespace {

void RequirePassBytes(std::size_t length) {
    if (length == 0) {
        throw std::invalid_argument("the key schedule needs a pass of at least one byte");
    }
}

}  // namespace

KeyBox MakeKeyBox(ByteView pass) {
    RequirePassBytes(pass.size());
    KeyBox box;
    for (unsigned k = 0; k < box.size(); ++k)
        box[k] = static_cast<std::uint8_t>(k);
    std::uint8_t j = 0;
    std::size_t p = 0;
    for (unsigned i = 0; i < box.size(); ++i) {
        j = static_cast<std::uint8_t>(j + box[i] + pass[p]);
        std::swap(box[i], box[j]);
        if (++p == pass.size())
            p = 0;
    }
    return box;
}

Bytes RunKeySchedule(OptionalBytes pass, int kLen) {
    if (kLen < 0)
        throw std::invalid_argument("key box length " + std::to_string(kLen) + " < 0");
    if (kLen == 0)
        return {};
    RequirePassBytes(pass ? pass->size() : 0);
    if (kLen == 256) {
        const KeyBox box = MakeKeyBox(*pass);
        return Bytes(box.begin(), box.end());
    }
    const std::size_t length = static_cast<std::size_t>(kLen);
    Bytes box(length);
    for (std::size_t k = 0; k < length; ++k)
        box[k] = static_cast<std::uint8_t>(k);
    std::size_t j = 0;
    for (std::size_t i = 0; i < length; ++i) {
        j = (j + box[i] + (*pass)[i % pass->size()]) % length;
        std::swap(box[i], box[j]);
    }
    return box;
}

}  // namespace velmor
