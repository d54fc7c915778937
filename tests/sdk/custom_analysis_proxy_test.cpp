/*
 * Checks which address CustomAnalysisProxy derives from the SDK family and platform id, and what
 * it then puts on the wire. Init records the ids and chooses sendUrl from the hosts installed by
 * Configure, so Configure comes first. SendCustomEvent adds an item to the LoadingList of
 * CoroutineReplacer, and running frames empties that list against a loopback server. Requests may
 * therefore be examined only once the list is empty.
 */
#include "sdk/custom_analysis_proxy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/http/coroutine_replacer.h"
#include "sdk_fixture.h"
#include "support/loopback_server.h"

namespace velmor {
namespace {

constexpr const char* kMain = "http://collect.test";
constexpr const char* kOverseas = "https://overseas.test:8443";

class CustomAnalysis : public test::SdkTest {
  protected:
    // A base is built before the members of a derived class, so the engine of SdkTest already
    // exists when this instance is fetched.
    CustomAnalysisProxy& proxy = *CustomAnalysisProxy::Instance();
    std::vector<LoadingItem>& pending() { return CoroutineReplacer::Instance()->LoadingList; }
};

// The platform id matters too: CUSTOM with "10000" gets no address, while CUSTOM with "ios" gets
// /dateCount/ios/log.php. FACEBOOK and FBABDCUS share the google path on the overseas host; the
// other families with an address use the main host.
TEST_F(CustomAnalysis, TheFamilyChoosesTheEndpoint) {
    Configure(kMain, kOverseas);
    struct Case {
        SDKSystem family;
        const char* platformId;
        std::vector<std::string> lines;
        std::string sendUrl;
    };
    const std::string device =
        "on custom analysis inited device id is " + SimulatedSdkAnswers::Analytics{}.deviceInfo;
    const std::string sdkCall = "analytics sdk simulator: GetTestDeviceInfo";
    const Case cases[] = {
        {SDKSystem::CUSTOM, "10000", {"custom......", sdkCall, device}, ""},
        {SDKSystem::CUSTOM,
         "ios",
         {"custom......", sdkCall, device},
         "http://collect.test/dateCount/ios/log.php"},
        {SDKSystem::YIJIE,
         "1",
         {"yijie......", sdkCall, device},
         "http://collect.test/dateCount/yijie/log.php"},
        {SDKSystem::TENCENT, "1", {sdkCall, device}, ""},
        {SDKSystem::OTHER, "1", {sdkCall, device}, ""},
        {SDKSystem::QUICK,
         "1",
         {"quick......", sdkCall, device},
         "http://collect.test/dateCount/quick/log.php"},
        {SDKSystem::FACEBOOK,
         "1",
         {"google......", sdkCall, device},
         "https://overseas.test:8443/dateCount/google/log.php"},
        {SDKSystem::FBABDCUS,
         "1",
         {"google......", sdkCall, device},
         "https://overseas.test:8443/dateCount/google/log.php"},
        {SDKSystem::YG, "1", {sdkCall, device}, ""},
    };
    for (const Case& c : cases) {
        // A new proxy for each row, because a family without an endpoint leaves sendUrl alone. On
        // a shared one the TENCENT row would still show the yijie address of the row before it
        // instead of "".
        CustomAnalysisProxy fresh;
        log.Clear();
        fresh.Init(c.platformId, c.family);
        // The whole log is compared, so an additional line or a changed order fails as well.
        // TENCENT, OTHER and YG have no family line, just the SDK call and the device id.
        EXPECT_EQ(log.lines(), c.lines) << static_cast<int>(c.family);
        EXPECT_EQ(fresh.sendUrl, c.sendUrl) << static_cast<int>(c.family);
        EXPECT_EQ(fresh.platformId, c.platformId);
        EXPECT_EQ(fresh.deviceId, SimulatedSdkAnswers::Analytics{}.deviceInfo);
    }
}

TEST_F(CustomAnalysis, AFamilyWithoutAnEndpointKeepsTheAddressOfAnEarlierInit) {
    Configure(kMain, kOverseas);
    proxy.Init("10000", SDKSystem::CUSTOM);
    EXPECT_EQ(proxy.sendUrl, "");
    proxy.Init("10000", SDKSystem::QUICK);
    EXPECT_EQ(proxy.sendUrl, "http://collect.test/dateCount/quick/log.php");
    // TENCENT has no endpoint of its own: the quick address stays in place while platformId still
    // moves from "10000" to "20000". Events sent now would go to the earlier address under the new
    // id.
    proxy.Init("20000", SDKSystem::TENCENT);
    EXPECT_EQ(proxy.sendUrl, "http://collect.test/dateCount/quick/log.php");
    EXPECT_EQ(proxy.platformId, "20000");
}

TEST_F(CustomAnalysis, EventsArePutAsOneCompactObjectWithEveryMemberInOrder) {
    test::LoopbackServer server{test::LoopbackServer::Options{.keepAliveSeconds = 0}};
    server.ServeStatus("/dateCount/quick/log.php", 200);
    Configure(server.Url(""));
    proxy.Init("10000", SDKSystem::QUICK);
    proxy.SetDevice("pixel \xE2\x80\x94 7");
    proxy.SendCustomEvent("say \"hi\"\\now");  // before SetUserId: the user is ""
    EXPECT_EQ(log.lines().back(), "on send custom event say \"hi\"\\now");
    // Sending just queues the request; the server has seen it for certain once the list is empty.
    RunUntil([&] { return pending().empty(); });

    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests()[0];
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, "/dateCount/quick/log.php");
    EXPECT_EQ(request.headers.find("Content-Type")->second, "application/json");
    const std::string device = SimulatedSdkAnswers::Analytics{}.deviceInfo;
    // DeviceId is itself JSON text, so its quotes arrive escaped inside the string. Comparing the
    // complete body fixes the member order and the absence of spaces, and shows that an unset user
    // is sent as "" rather than left out.
    EXPECT_EQ(request.body, R"({"DeviceId":"{\"device_id\":\"desktop-simulator\"}",)"
                            R"("EventName":"say \"hi\"\\now","PlatformId":"10000","UserId":"",)"
                            "\"Device\":\"pixel \xE2\x80\x94 7\"}");
}

TEST_F(CustomAnalysis, EventsOfOneFrameAreIndependentAndTheirOutcomeIsNotLookedAt) {
    test::LoopbackServer server{test::LoopbackServer::Options{.keepAliveSeconds = 0}};
    // Status 500 puts both events on the failure path, yet each must still reach the server once.
    server.ServeStatus("/dateCount/google/log.php", 500, "down");
    Configure("", server.Url(""));
    proxy.Init("10000", SDKSystem::FACEBOOK);
    proxy.SetUserId("u1");
    proxy.SendCustomEvent(CustomAnalysisProxy::EVENT_START_GAME_ALL_RIGHT);
    proxy.SendCustomEvent(CustomAnalysisProxy::EVENT_WATCH_FIRST_BATTLE_OVER);
    // Both items are queued before a frame has run, so the second event does not wait for the
    // first.
    EXPECT_EQ(pending().size(), 2u);
    // Counted after the sends, since SendCustomEvent logs a line itself; what is compared later is
    // the time in which the answers come in.
    const size_t linesBefore = log.lines().size();
    RunUntil([&] { return pending().empty(); });

    EXPECT_EQ(log.lines().size(), linesBefore) << "a failed event is dropped without a line";
    ASSERT_EQ(server.requestCount(), 2u);
    std::vector<std::string> names;
    for (const auto& request : server.requests()) {
        EXPECT_NE(request.body.find("\"UserId\":\"u1\""), std::string::npos);
        names.push_back(request.body.substr(request.body.find("\"EventName\"")));
    }
    std::sort(names.begin(), names.end());
    // rfind with position 0 can match at the start alone, which makes it a prefix test on the rest
    // of the body. After sorting, "first_battle..." precedes "start_game...".
    EXPECT_EQ(names[0].rfind(R"("EventName":"first_battle_play_over")", 0), 0u);
    EXPECT_EQ(names[1].rfind(R"("EventName":"start_game_all_right")", 0), 0u);
}

TEST_F(CustomAnalysis, WithoutAConfiguredHostNothingIsSent) {
    Configure("", "");
    proxy.Init("10000", SDKSystem::QUICK);
    EXPECT_TRUE(log.Has("custom analytics events are not sent: analytics-host is not configured"));
    EXPECT_EQ(proxy.sendUrl, "");
    // The event is still logged without an address, so a log line is no proof that something was
    // queued.
    proxy.SendCustomEvent("x");
    EXPECT_TRUE(log.Has("on send custom event x"));
    EXPECT_TRUE(pending().empty());

    CustomAnalysisProxy before;  // never initialised: no address at all
    before.SendCustomEvent("y");
    EXPECT_TRUE(pending().empty());
}

}  // namespace
}  // namespace velmor
