/*
 * Checks how the simulated SDK answers are read from JSON, from a string and from a file. What the
 * text gives is laid over the defaults, down to single fields of nested objects. Unknown keys,
 * values outside the allowed words and broken JSON are refused with a message that begins with the
 * file's name. The name passed to Parse serves only such messages here; no file is opened for it.
 */
#include "platform/sdk/simulated_sdk_answers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/base/read_whole_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

TEST(SimulatedSdkAnswers, KeysLeftOutKeepTheirDefaults) {
    auto answers = SimulatedSdkAnswers::Parse(R"({
        "channel": {"login": "failed", "user": {"uid": "42"}, "pay": "cancel",
                    "functions": [{"type": 112, "answer": "dev"}], "config": {"k": "v"}},
        "attribution": {"appsFlyerId": "af-1"}
    })",
                                              "answers.json");
    EXPECT_EQ(answers.channel.init, "success");
    EXPECT_EQ(answers.channel.login, "failed");
    EXPECT_EQ(answers.channel.user.uid, "42");
    // The text gives only the uid, so the rest of the user keeps its default.
    EXPECT_EQ(answers.channel.user.userName, "developer");
    EXPECT_EQ(answers.channel.pay, "cancel");
    ASSERT_EQ(answers.channel.functions.size(), 1u);
    EXPECT_EQ(answers.channel.functions[0].type, 112);
    EXPECT_EQ(answers.channel.config.at("k"), "v");
    EXPECT_FALSE(answers.channel.exitDialog);
    // Compared with a default-built object, so the test need not repeat the default text.
    EXPECT_EQ(answers.analytics.deviceInfo, SimulatedSdkAnswers{}.analytics.deviceInfo);
    EXPECT_EQ(answers.attribution.appsFlyerId, "af-1");
}

TEST(SimulatedSdkAnswers, MistakesNameTheFileAndTheKey) {
    struct Case {
        const char* text;
        // Only the start of the expected message, so details after it may vary.
        const char* error;
    };
    // Nested keys are named by their dotted path, and list entries carry no index, as in
    // channel.functions.typ. The number 1e20 is valid JSON but too large for the integer field.
    const Case cases[] = {
        {R"({"chanel": {}})", "answers.json: unknown key \"chanel\""},
        {R"({"channel": {"logn": "failed"}})", "answers.json: unknown key \"channel.logn\""},
        {R"({"channel": {"user": {"id": "1"}}})", "answers.json: unknown key \"channel.user.id\""},
        {R"({"channel": {"functions": [{"typ": 1}]}})",
         "answers.json: unknown key \"channel.functions.typ\""},
        {R"({"channel": {"pay": "refund"}})",
         "answers.json: \"channel.pay\" must be one of success, cancel, failed"},
        {R"({"channel": {"login": "maybe"}})",
         "answers.json: \"channel.login\" must be one of success, failed, switch"},
        {R"({"channel": {"init": ""}})",
         "answers.json: \"channel.init\" must be one of success, failed"},
        {R"({"channel": {"exitDialog": "yes"}})", "answers.json: field \"exitDialog\""},
        {R"({"channel": {"channelType": 1e20}})", "answers.json: the number"},
        {R"([1, 2])", "answers.json: expected a JSON object"},
        {R"({"channel": )", "answers.json is not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            SimulatedSdkAnswers::Parse(c.text, "answers.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const JsonRecordError& e) {
            // rfind with position 0 can match only at the start, so a result of 0 means the
            // message begins with the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << c.text << ": " << e.what();
        }
    }
}

TEST(SimulatedSdkAnswers, ReadFromAFile) {
    test::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before it is read.
    std::ofstream(dir / "answers.json") << R"({"channel": {"channelType": 3}})";
    EXPECT_EQ(SimulatedSdkAnswers::ReadFile(dir / "answers.json").channel.channelType, 3);
    EXPECT_THROW(SimulatedSdkAnswers::ReadFile(dir / "missing.json"), FileError);
}

}  // namespace
}  // namespace velmor
