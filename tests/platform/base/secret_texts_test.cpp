/*
 * Checks that registered secrets are cut out of a text, also where they touch other text, lie
 * inside one another or contain the mark itself. The secrets are static state shared by the tests,
 * so the fixture clears them after each one.
 */
#include "platform/base/secret_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace velmor {
namespace {

class SecretTextsTest : public ::testing::Test {
  protected:
    void TearDown() override { SecretTexts::Clear(); }
};

TEST_F(SecretTextsTest, EveryOccurrenceOfEverySecretIsReplaced) {
    SecretTexts::Add("phrase-one-of-the-game");
    SecretTexts::Add("token123456");
    SecretTexts::Add("short");  // too short to be told from an ordinary word
    struct Case {
        const char* text;
        const char* redacted;
    } cases[] = {
        {"no secret here, short and plain", "no secret here, short and plain"},
        {"phrase-one-of-the-game", "[redacted]"},
        {"a token123456 and token123456again", "a [redacted] and [redacted]again"},
        {"phrase-one-of-the-game/token123456", "[redacted]/[redacted]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecretTexts::Redact(c.text), c.redacted) << c.text;
}

TEST_F(SecretTextsTest, ASecretInsideALongerOneGoesWithIt) {
    SecretTexts::Add("inner-secret");
    // The shorter secret is registered first on purpose: replacing it first would break up the
    // longer one and leave its outer( and )text readable.
    SecretTexts::Add("outer(inner-secret)text");
    EXPECT_EQ(SecretTexts::Redact("x outer(inner-secret)text y inner-secret"),
              "x [redacted] y [redacted]");
}

TEST_F(SecretTextsTest, ASecretThatHoldsTheMarkDoesNotLoop) {
    SecretTexts::Add("[redacted]x");
    // The secret starts with the mark, so marks just put in must not be taken for new secrets: 22
    // characters become 20.
    EXPECT_EQ(SecretTexts::Redact("[redacted]x[redacted]x"), "[redacted][redacted]");
}

}  // namespace
}  // namespace velmor
