/*
 * Checks the attribution proxy against a simulated SDK that writes the calls it gets to `log`. The
 * tests on the proxy compare the whole list of lines in order, so an extra, lost or swapped call
 * fails them. The parsing of report values needs no SDK and is tested alone.
 */
#include "sdk/apps_flyer_proxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk_fixture.h"

namespace velmor {
namespace {

class AppsFlyer : public test::SdkTest {};

// The text splits at each bar and the fields are taken two by two; an odd last field is dropped.
// `a|1|a|2|b` sets a to 1, then to 2, and ignores b.
TEST(AppsFlyerReport, ValuesComeInPairsAndTheLastPairWins) {
    using Values = AttributionSdk::EventValues;
    struct Case {
        const char* data;
        Values values;
    };
    const Case cases[] = {
        {"level|12|vip|3", {{"level", "12"}, {"vip", "3"}}},
        {"a|1|a|2|b", {{"a", "2"}}},
        {"", {}},
        {"lonely", {}},
        {"|x", {{"", "x"}}},
        {"k||", {{"k", ""}}},
        {"a|1|", {{"a", "1"}}},
        {"||||", {{"", ""}}},
        {"x|\xC3\xA9|y|1|2", {{"x", "\xC3\xA9"}, {"y", "1"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseReportValues(c.data), c.values) << '"' << c.data << '"';
}

TEST_F(AppsFlyer, InitGivesTheSdkTheKeyAndThePackageName) {
    // The third argument, the package name, reaches the SDK as its app ID. The second must not
    // turn up in the log, and the key is logged only as withheld.
    AppsFlyerProxy::Instance()->Init("dev-key-1", "id12345", "com.velmor.game");
    EXPECT_EQ(attribution->key(), "dev-key-1");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "attribution sdk simulator: setAppsFlyerKey key withheld",
                               "attribution sdk simulator: setAppID com.velmor.game",
                               "attribution sdk simulator: init key withheld, callbacks to "
                               "AppsFlyerTrackerCallbacks"}));
    EXPECT_FALSE(log.Mentions("id12345"));
}

TEST_F(AppsFlyer, EventsCarryTheirValues) {
    AppsFlyerProxy& proxy = *AppsFlyerProxy::Instance();
    struct Case {
        std::function<void()> track;
        std::vector<std::string> lines;
    };
    // Amounts stay text, so 0.990 keeps its last zero. The values are listed by key and not in the
    // order of the arguments.
    const Case cases[] = {
        {[&] { proxy.OnPay("gems", "USD", "0.990", "1"); },
         {"on purchase",
          "attribution sdk simulator: trackRichEvent af_purchase {af_currency=USD, "
          "af_payname=gems, af_quantity=1, af_revenue=0.990}"}},
        {[&] { proxy.LoginIn("u1"); },
         {"on login u1",
          "attribution sdk simulator: trackRichEvent af_login {af_customer_user_id=u1}"}},
        {[&] { proxy.Register("u1"); },
         {"on register u1",
          "attribution sdk simulator: trackRichEvent af_register {af_customer_user_id=u1}"}},
        {[&] { proxy.Novice("u1"); },
         {"on novice u1",
          "attribution sdk simulator: trackRichEvent af_novice {af_customer_user_id=u1}"}},
        {[&] { proxy.DoReport("chapter", "id|3|stars|2"); },
         {"attribution sdk simulator: trackRichEvent chapter {id=3, stars=2}"}},
        {[&] { proxy.DoReport("chapter", ""); },
         {"attribution sdk simulator: trackRichEvent chapter {}"}},
        {[&] { proxy.setUserID("u9"); }, {"attribution sdk simulator: setCustomerUserID u9"}},
    };
    for (const Case& c : cases) {
        // The cases share one proxy and one log; clearing it leaves each case just its own lines.
        log.Clear();
        c.track();
        EXPECT_EQ(log.lines(), c.lines);
    }
    EXPECT_EQ(proxy.getAppsFlyerId(), SimulatedSdkAnswers::Attribution{}.appsFlyerId);
}

}  // namespace
}  // namespace velmor
