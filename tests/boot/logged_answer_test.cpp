#include "boot/logged_answer.h"

#include <gtest/gtest.h>

#include <string>

namespace velmor {
namespace {

TEST(AnswerForLog, GivesTheSizeAndCutsLongAnswersAtAWholeCharacter) {
    const std::string kib(kLoggedAnswerBytes, 'a');
    // "é" is two bytes: placed across the cut, it goes whole or not at all.
    const std::string straddling = std::string(kLoggedAnswerBytes - 1, 'b') + "\xC3\xA9" + "tail";
    struct Case {
        std::string text;
        std::string logged;
    } cases[] = {
        {"", "0 bytes: "},
        {"<html>", "6 bytes: <html>"},
        {kib, "1024 bytes: " + kib},
        {kib + "z", "1025 bytes: " + kib + "..."},
        {straddling, "1029 bytes: " + std::string(kLoggedAnswerBytes - 1, 'b') + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerForLog(c.text), c.logged) << c.text.size();
    EXPECT_EQ(ShortAnswerForLog("{}"), "{}");
    EXPECT_EQ(ShortAnswerForLog(kib + "z"), "1025 bytes: " + kib + "...");
}

}  // namespace
}  // namespace velmor
