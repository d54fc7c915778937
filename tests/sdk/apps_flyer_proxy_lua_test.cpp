/*
 * Calls the attribution proxy from Lua under its script names and checks, through the simulated
 * SDK and its log, what reached the SDK.
 */
#include <gtest/gtest.h>

#include "sdk_fixture.h"

namespace velmor {
namespace {

using AppsFlyerScripts = test::SdkLuaTest;

TEST_F(AppsFlyerScripts, OperationsUnderTheirNames) {
    Run(R"(
        af = AppsFlyerProxy.Instance
        af:Init('dev-key', 'id1', 'com.velmor.game')
        af:setUserID('u1')
        af:OnPay('gems', 'USD', '0.99', '1')
        af:LoginIn('u1')
        af:DoReport('chapter', 'id|3|stars')
        id = af:getAppsFlyerId()
    )");
    EXPECT_EQ(attribution->key(), "dev-key");
    EXPECT_TRUE(log.Has("attribution sdk simulator: setCustomerUserID u1"));
    EXPECT_TRUE(
        log.Has("attribution sdk simulator: trackRichEvent af_login {af_customer_user_id=u1}"));
    // The data splits at the bars into pairs; `stars` has no value after it and is dropped,
    // leaving id=3.
    EXPECT_TRUE(log.Has("attribution sdk simulator: trackRichEvent chapter {id=3}"));
    EXPECT_EQ(Eval<std::string>("id"), SimulatedSdkAnswers::Attribution{}.appsFlyerId);
}

TEST_F(AppsFlyerScripts, AReportWithoutDataFailsBeforeTheSdkCall) {
    // Cleared first, so that a `trackRichEvent` line could only come from this call.
    log.Clear();
    EXPECT_NE(ErrorOf("AppsFlyerProxy.Instance:DoReport('chapter', nil)"), "");
    EXPECT_FALSE(log.Mentions("trackRichEvent"));
}

}  // namespace
}  // namespace velmor
