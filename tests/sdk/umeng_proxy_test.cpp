/*
 * Checks that UmengProxy logs its own lines and then passes each report on to the analytics SDK,
 * which a simulator stands in for. Init selects key, channel and SDK logging; the reports are run
 * from a table and compared with the complete log. The last test follows a custom event into
 * CustomAnalysisProxy, whose request is queued and goes to a loopback server while frames run.
 * That reporter has its own Init and needs it before the event.
 */
#include "sdk/umeng_proxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/coroutine_replacer.h"
#include "sdk/custom_analysis_proxy.h"
#include "sdk_fixture.h"
#include "support/loopback_server.h"

namespace velmor {
namespace {

class Umeng : public test::SdkTest {};

TEST_F(Umeng, InitStartsWithTheAndroidKeyAndTheChannelOfThePlatform) {
    Configure();
    // The channel is "velmor" followed by the platform id, so "10000" gives "velmor10000".
    UmengProxy::Instance()->Init("10000");
    EXPECT_EQ(analytics->appKey(), test::kAndroidKey);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "analytics sdk simulator: StartWithAppKeyAndChannelId key withheld, channel "
                  "velmor10000",
                  "on umeng proxy init platform id is 10000",
                  "analytics sdk simulator: SetLogEnabled false"}));
    // The SDK received the key, as appKey shows, but no log line may contain it.
    EXPECT_FALSE(log.Mentions(test::kAndroidKey));
    // The iOS key is loaded as well, although the Android key is the one used to start.
    EXPECT_EQ(UmengProxy::Instance()->IosKey, test::kIosKey);

    // The build flag is read during Init, so changing it takes effect with the next Init and turns
    // SDK logging on.
    engine.app().debugBuild = true;
    UmengProxy::Instance()->Init("7");
    EXPECT_EQ(log.lines().back(), "analytics sdk simulator: SetLogEnabled true");
}

TEST_F(Umeng, SignInNamesTheProviderOnlyWhenThereIsOne) {
    struct Case {
        std::optional<std::string> channelId;
        std::string call;
    };
    // A missing provider and an empty one must behave alike: both use the sign-in call without a
    // provider, so no blank provider is reported.
    const Case cases[] = {
        {std::nullopt, "analytics sdk simulator: ProfileSignIn u1"},
        {"", "analytics sdk simulator: ProfileSignIn u1"},
        {"google", "analytics sdk simulator: ProfileSignIn u1 provider google"},
    };
    for (const Case& c : cases) {
        log.Clear();
        UmengProxy::Instance()->ProfileSignIn("u1", c.channelId);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"on set profile sign in u1", c.call}));
    }
}

TEST_F(Umeng, ReportsLogTheirLinesAndReachTheSdk) {
    using Bonus = UmengProxy::BonusSource;
    using Pay = UmengProxy::PaySource;
    UmengProxy& umeng = *UmengProxy::Instance();
    struct Case {
        std::function<void()> report;
        std::vector<std::string> lines;
    };
    // The lines of the proxy come first and the SDK call last. The "dragon" row also guards
    // overload choice: a string literal converts to bool more readily than to std::string, yet it
    // has to arrive as a label and not as the flag.
    const Case cases[] = {
        {[&] { umeng.ProfileSignOff(); },
         {"on profile sign off", "analytics sdk simulator: ProfileSignOff"}},
        {[&] { umeng.SetUserLevel(12); },
         {"on set user level", "analytics sdk simulator: SetUserLevel 12"}},
        {[&] { umeng.StartMission("1-2"); },
         {"on enter mission 1-2", "analytics sdk simulator: StartLevel 1-2"}},
        {[&] { umeng.FinishMission("1-2"); },
         {"on finish mission 1-2", "analytics sdk simulator: FinishLevel 1-2"}},
        {[&] { umeng.OnGetBonus(20, Bonus::Source2); },
         {"on get bouns num is 20", "bonus source is Source2",
          "analytics sdk simulator: Bonus coin 20 source Source2"}},
        {[&] { umeng.OnPay(6.5, 60, Pay::Source8); },
         {"on cashNum num is 6.5", "on coinsNum num is 60", "bonus source is Source8",
          "analytics sdk simulator: Pay cash 6.5 source Source8 coin 60"}},
        {[&] { umeng.BuyItem("potion", 3, 0.25); },
         {"on buy item id is  potion", "itemCount is 3", "price is 0.25",
          "analytics sdk simulator: Use item potion amount 3 price 0.25"}},
        {[&] { umeng.PageBegin("shop"); },
         {"on page begin shop", "analytics sdk simulator: PageBegin shop"}},
        {[&] { umeng.PageEnd("shop"); },
         {"on page end shop", "analytics sdk simulator: PageEnd shop"}},
        {[&] { umeng.CustomEvent("boss", "dragon"); },
         {"on send umeng custom event boss label is dragon",
          "analytics sdk simulator: Event boss label dragon"}},
        {[&] {
             // Values are passed as text and printed as {hp=0, turn=9}; a value of "0" is kept,
             // not treated as missing.
             umeng.CustomEvent("boss", UmengProxy::EventValues{{"hp", "0"}, {"turn", "9"}});
         },
         {"on send umeng custom event with dictionaryboss",
          "analytics sdk simulator: Event boss {hp=0, turn=9}"}},
        {[&] { umeng.CustomEvent("boss", false); },
         {"on send umeng custom event boss", "analytics sdk simulator: Event boss"}},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.report();
        // Comparing the full list catches a report that reaches the SDK twice or logs out of
        // order.
        EXPECT_EQ(log.lines(), c.lines);
    }
    EXPECT_EQ(umeng.GetDeviceId(), SimulatedSdkAnswers::Analytics{}.deviceInfo);
}

TEST_F(Umeng, ACustomEventAlsoGoesToTheCustomReporterWhenAsked) {
    test::LoopbackServer server{test::LoopbackServer::Options{.keepAliveSeconds = 0}};
    server.ServeStatus("/dateCount/quick/log.php", 200);
    Configure(server.Url(""));
    // Gives the reporter its address. Without this the second event below would be logged but not
    // queued, and the server would count no request.
    CustomAnalysisProxy::Instance()->Init("10000", SDKSystem::QUICK);

    UmengProxy::Instance()->CustomEvent("first_win", false);
    // Checked without running a frame: queuing happens within the call, so an empty list here
    // means that the event was not handed over.
    EXPECT_TRUE(CoroutineReplacer::Instance()->LoadingList.empty());
    EXPECT_FALSE(log.Mentions("on send custom event"));

    UmengProxy::Instance()->CustomEvent("first_win", true);
    EXPECT_TRUE(log.Has("on send custom event first_win"));
    // The request is finished by running frames; after that exactly one must have arrived, the one
    // sent with true.
    RunUntil([&] { return CoroutineReplacer::Instance()->LoadingList.empty(); });
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_NE(server.requests()[0].body.find("\"EventName\":\"first_win\""), std::string::npos);
}

}  // namespace
}  // namespace velmor
