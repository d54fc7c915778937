/*
 * Checks the two gates of SdkConfiguration: Check, which rejects malformed keys and hosts, and
 * Install, which puts a configuration and its simulated SDK answers into process-wide state. A
 * table of single-field cases covers the accepted and refused forms. The last test installs a good
 * configuration and then two bad ones, and expects the good one to remain in force.
 */
#include "sdk/sdk_configuration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/engine/json_record.h"
#include "platform/sdk/simulated_sdk_answers.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

class SdkSettings : public ::testing::Test {
  protected:
    // Both settings are process-wide, so defaults are put back for the tests that follow.
    ~SdkSettings() override {
        SdkConfiguration::Install({});
        SimulatedSdkAnswers::Set({});
    }
};

TEST_F(SdkSettings, ValuesOfTheWrongFormAreRefusedWithoutShowingThem) {
    struct Case {
        // A pointer to member lets one loop set a different field in each row; the other fields
        // keep their defaults, so the error must come from this one.
        std::string SdkConfiguration::*field;
        std::string value;
        std::string error;  // empty: accepted
    };
    // The refused keys have upper-case letters, 23 digits, and a "g" as the 24th character. For
    // hosts a port is fine, but a lone trailing slash already counts as a path, and an empty host
    // or one with a space gets the same message.
    const Case cases[] = {
        {&SdkConfiguration::umengAndroidKey, "0123456789abcdef01234567", ""},
        {&SdkConfiguration::umengAndroidKey, "0123456789ABCDEF01234567",
         "umeng-android-key must be 24 lower-case hexadecimal digits"},
        {&SdkConfiguration::umengIosKey, "0123456789abcdef0123456",
         "umeng-ios-key must be 24 lower-case hexadecimal digits"},
        {&SdkConfiguration::umengIosKey, "0123456789abcdef0123456g",
         "umeng-ios-key must be 24 lower-case hexadecimal digits"},
        {&SdkConfiguration::analyticsHost, "https://collect.example:8080", ""},
        {&SdkConfiguration::analyticsHost, "http://127.0.0.1", ""},
        {&SdkConfiguration::analyticsHost, "collect.example",
         "analytics-host must begin with http:// or https://"},
        {&SdkConfiguration::analyticsHost, "file:///etc",
         "analytics-host must begin with http:// or https://"},
        {&SdkConfiguration::analyticsOverseasHost, "https://collect.example/",
         "analytics-overseas-host must be a scheme and a host only, without a path"},
        {&SdkConfiguration::analyticsOverseasHost, "https://",
         "analytics-overseas-host must be a scheme and a host only, without a path"},
        {&SdkConfiguration::analyticsOverseasHost, "https://a b",
         "analytics-overseas-host must be a scheme and a host only, without a path"},
    };
    for (const Case& c : cases) {
        SdkConfiguration configuration;
        configuration.*c.field = c.value;
        try {
            configuration.Check();
            // Reached when Check did not throw, so a row that expects an error fails here with its
            // message.
            EXPECT_EQ(c.error, "") << c.value;
        } catch (const SdkConfigurationError& e) {
            EXPECT_EQ(e.what(), c.error) << c.value;
            // The refused value may be a key, so the message must name the setting without
            // repeating its content.
            EXPECT_EQ(std::string(e.what()).find(c.value), std::string::npos);
        }
    }
}

TEST_F(SdkSettings, InstallReadsTheSimulatedAnswersOrChangesNothing) {
    test::TempDir dir;
    std::ofstream(dir / "answers.json") << R"({"channel": {"pay": "failed"}})";
    std::ofstream(dir / "broken.json") << R"({"channel": {"pay": "maybe"}})";
    SdkConfiguration configuration;
    configuration.analyticsHost = "http://main.test";
    configuration.simulatedAnswers = dir / "answers.json";
    SdkConfiguration::Install(configuration);
    EXPECT_EQ(SdkConfiguration::Current().analyticsHost, "http://main.test");
    EXPECT_EQ(SimulatedSdkAnswers::Current().channel.pay, "failed");

    SdkConfiguration broken;
    // The host is well formed on purpose: the failure comes from the answers file, where "maybe"
    // is not an accepted pay result. If Install stored the host before reading that file,
    // other.test would show up below.
    broken.analyticsHost = "http://other.test";
    broken.simulatedAnswers = dir / "broken.json";
    EXPECT_THROW(SdkConfiguration::Install(broken), JsonRecordError);
    SdkConfiguration badKey;
    // This one fails in the key check, with no answers file involved.
    badKey.umengIosKey = "secret";
    EXPECT_THROW(SdkConfiguration::Install(badKey), SdkConfigurationError);
    EXPECT_EQ(SdkConfiguration::Current().analyticsHost, "http://main.test");
    EXPECT_EQ(SimulatedSdkAnswers::Current().channel.pay, "failed");
}

}  // namespace
}  // namespace velmor
