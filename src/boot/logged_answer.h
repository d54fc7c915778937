#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// At most this much of a server's answer goes to the log.
constexpr size_t kLoggedAnswerBytes = 1024;

// A server's answer for the log: "<size> bytes: <text>", the text cut to its first
// kLoggedAnswerBytes (whole characters, "..." marking the cut), so a captive portal's
// page or a runaway answer cannot flood the log.
std::string AnswerForLog(std::string_view text);

// The answer as it is when it is short, otherwise as AnswerForLog gives it.
std::string ShortAnswerForLog(std::string_view text);

}  // namespace velmor
