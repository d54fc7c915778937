#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/sdk/analytics_sdk_simulator.h"
#include "platform/sdk/attribution_sdk_simulator.h"
#include "platform/sdk/sdk_test_log.h"

namespace velmor {
namespace {

constexpr const char* kKey = "0123456789abcdef01234567";

TEST(AnalyticsSimulators, KeysAreTakenButNeverLogged) {
    Engine engine;
    test::LogLines log;
    auto analytics = std::make_shared<AnalyticsSdkSimulator>(SimulatedSdkAnswers::Analytics{});
    analytics->StartWithAppKeyAndChannelId(kKey, "velmor10000");
    auto attribution =
        std::make_shared<AttributionSdkSimulator>(SimulatedSdkAnswers::Attribution{});
    attribution->setAppsFlyerKey(kKey);
    attribution->init(kKey, "Callbacks");

    EXPECT_EQ(analytics->appKey(), kKey);
    EXPECT_EQ(attribution->key(), kKey);
    // The whole log is compared, not searched, so an extra line that showed the key would fail the
    // test too.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "analytics sdk simulator: StartWithAppKeyAndChannelId key withheld, "
                  "channel velmor10000",
                  "attribution sdk simulator: setAppsFlyerKey key withheld",
                  "attribution sdk simulator: init key withheld, callbacks to Callbacks",
              }));
}

TEST(AnalyticsSimulators, AnswerTheConfiguredIdentities) {
    Engine engine;
    test::LogLines log;
    SimulatedSdkAnswers answers;
    answers.analytics.deviceInfo = "device text";
    answers.attribution.appsFlyerId = "install-7";
    // Set before the first Current() call of this test, so that both SDKs are asked with these
    // answers in place.
    SimulatedSdkAnswers::Set(answers);
    EXPECT_EQ(AnalyticsSdk::Current()->GetTestDeviceInfo(), "device text");
    EXPECT_EQ(AttributionSdk::Current()->getAppsFlyerId(), "install-7");
    SimulatedSdkAnswers::Set({});
}

TEST(AnalyticsSimulators, SourcesAreWrittenByName) {
    EXPECT_EQ(ToString(AnalyticsSdk::BonusSource::Source3), "Source3");
    EXPECT_EQ(ToString(AnalyticsSdk::PaySource::Source20), "Source20");
    // Values without an enumerator are written as their number instead of failing.
    EXPECT_EQ(ToString(static_cast<AnalyticsSdk::PaySource>(21)), "21");
    EXPECT_EQ(ToString(static_cast<AnalyticsSdk::BonusSource>(0)), "0");
}

}  // namespace
}  // namespace velmor
