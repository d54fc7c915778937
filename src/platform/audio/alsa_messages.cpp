/*
 * Collects the ALSA library's error texts in one static list while an AlsaMessages object lives,
 * and hands them out as a single line.
 */
#include "platform/audio/alsa_messages.h"

#include "platform/sdl/sdl.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace velmor {

namespace {

// ALSA's handler is a plain function that gets no object, so the list it fills has to be static.
std::vector<std::string>& Kept() {
    static std::vector<std::string> messages;
    return messages;
}

void Keep(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
          const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // Cuts a message after 511 characters, leaving room for the closing zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Kept().emplace_back(text);
}

}  // namespace

AlsaMessages::AlsaMessages() {
    snd_lib_error_set_handler(&Keep);
}

AlsaMessages::~AlsaMessages() {
    // Null puts ALSA's default handler back.
    snd_lib_error_set_handler(nullptr);
    Kept().clear();
}

std::string AlsaMessages::Take() {
    std::vector<std::string> messages = std::exchange(Kept(), {});
    if (messages.empty())
        return "";
    std::string last = messages.back();
    // Three messages give the third, followed by "(after 2 earlier messages)".
    if (messages.size() > 1)
        last += " (after " + std::to_string(messages.size() - 1) + " earlier messages)";
    return last;
}

}  // namespace velmor
