#pragma once

#include <string>
#include <string_view>

namespace velmor {

// Texts that must never leave the process in a report: the script-code pass phrase, key
// texts, login tokens. Whoever holds such a text adds it; Redact replaces every occurrence
// of each in a text. Texts shorter than 6 characters are not kept (they would blank out
// ordinary words). Safe from any thread.
class SecretTexts {
  public:
    static void Add(std::string_view secret);
    static std::string Redact(std::string text);
    // Forgets them all (tests).
    static void Clear();

    static constexpr std::string_view kMark = "[redacted]";
};

}  // namespace velmor
