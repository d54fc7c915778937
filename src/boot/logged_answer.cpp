/*
 * Shortens server answers for the log without splitting a UTF-8 character.
 */
#include "boot/logged_answer.h"

namespace velmor {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string AnswerForLog(std::string_view text) {
    std::string logged = std::to_string(text.size()) + " bytes: ";
    if (text.size() <= kLoggedAnswerBytes)
        return logged.append(text);
    size_t cut = kLoggedAnswerBytes;
    // text[cut] is the first byte left out. With a three-byte character starting at 1023, cut
    // steps from 1024 back to 1023.
    while (cut > 0 && IsContinuationByte(text[cut]))
        --cut;
    return logged.append(text.substr(0, cut)).append("...");
}

std::string ShortAnswerForLog(std::string_view text) {
    return text.size() <= kLoggedAnswerBytes ? std::string(text) : AnswerForLog(text);
}

}  // namespace velmor
