/*
 * Runs QuickSdkProxy from Lua against a simulated channel. The fixture adds the component to a
 * scene object and registers script callbacks that store their results in the table `got`; the
 * tests call the proxy and read `got` back. Answers from the channel are delivered while frames
 * run, whereas listener methods called directly take effect at once.
 */
#include <gtest/gtest.h>

#include "sdk_fixture.h"

namespace velmor {
namespace {

class QuickSdkScripts : public test::SdkLuaTest {
  protected:
    // The channel is installed before the component is added because the proxy starts listening in
    // its Start. The two frames at the end cover that Start and the init answer, so each test
    // begins with an initialised proxy.
    QuickSdkScripts() {
        SimulatedSdkAnswers::Channel answers;
        answers.functions = {{112, "device-9"}};
        channel = std::make_shared<ChannelSdkSimulator>(answers);
        ChannelSdk::Install(channel);
        // The callback slots are positional: the first is init success, the third login success,
        // the seventh pay success and the eleventh the succeed text. A nil leaves its slot empty.
        Run(R"(
            quick = SceneObject('sdk'):AddComponent(QuickSdkProxy)
            got = {}
            quick:SetLuaCallBacks(
                function() got.initedInside = quick:GetIsInited() end, nil,
                function(user) got.uid = user.uid; got.name = user.userName end, nil, nil, nil,
                function(result) got.order = result.cpOrderId; got.extra = result.extraParam end,
                nil, nil, nil,
                function(infos) got.infos = infos end, nil)
        )");
        RunFrames(2);
    }
};

TEST_F(QuickSdkScripts, LoginAndPaymentReachTheScriptCallbacks) {
    // The flag was still false while the init callback ran and turned true after it returned, so a
    // script must not rely on it inside that callback.
    EXPECT_FALSE(Eval<bool>("got.initedInside"));
    EXPECT_TRUE(Eval<bool>("quick:GetIsInited()"));
    Run(R"(
        quick:DoLogin()
        order = OrderInfo()
        order.cpOrderID = 'cp-1'; order.extrasParams = 'gift'; order.price = 6.5; order.count = 2
        role = GameRoleInfo.New()
        role.gameRoleID = 'r-1'; role.gameRoleLevel = '30'
        quick:DoPay(order, role)
        quick:DoUpdateRoleInfo(role)
        quick:CallFunction(FuncType.QUICK_SDK_FUNC_TYPE_GET_DEVICE_ID)
    )");
    RunFrames(1);
    EXPECT_EQ(Eval<std::string>("got.uid .. ' ' .. got.name"), "10001 developer");
    EXPECT_EQ(Eval<std::string>("got.order .. ' ' .. got.extra"), "cp-1 gift");
    EXPECT_EQ(Eval<std::string>("got.infos"), "device-9");
    EXPECT_EQ(Eval<std::string>("quick:GetUserId()"), "10001");
    EXPECT_EQ(Eval<std::string>("quick:GetQuikInstance():userId()"), "10001");
    // The line prints amount and goods id, which the script leaves unset, hence "for 0" and the
    // double space; the price of 6.5 does not appear in it.
    EXPECT_TRUE(log.Has("channel sdk simulator: pay order cp-1 of  x2 for 0 by role r-1"));
    EXPECT_TRUE(log.Has("channel sdk simulator: updateRole r-1 level 30"));
    // Calling the enumeration with a member's name yields the member, here with the value 103.
    EXPECT_EQ(Eval<int>("FuncType('QUICK_SDK_FUNC_TYPE_SHOW_TOOLBAR')"), 103);
}

TEST_F(QuickSdkScripts, ResultsAreReadOnlyAndScriptErrorsStayWithTheirResult) {
    Run(R"(
        quick:SetLuaCallBacks(nil, nil, function(user) user.uid = 'forged' end,
                              nil, nil, nil, nil, nil, nil, nil, nil, nil)
        quick:DoLogin()
    )");
    RunFrames(1);
    // The error raised by the assignment ends up in the log of the channel simulator and does not
    // escape from RunFrames.
    EXPECT_TRUE(log.Mentions("channel sdk simulator: onLoginSuccess failed: "));
    EXPECT_TRUE(log.Mentions("UserInfo.uid is read-only"));
    EXPECT_EQ(ErrorOf("ErrorMsg()"), "ErrorMsg does not have a constructor!");
}

TEST_F(QuickSdkScripts, ListenerOperationsCanBeCalledByTheScripts) {
    EXPECT_EQ(ErrorOf("quick:onInitFailed(nil)"),
              "bad argument #1 to 'QuickSdkProxy.onInitFailed' (ErrorMsg expected, got nil)");
    Run("quick:onLogoutSuccess(); quick:onSucceed('by hand')");
    EXPECT_TRUE(log.Has("on quick sdk log out success"));
    // No frame is needed here: onSucceed was called directly and invokes the script callback
    // before it returns.
    EXPECT_EQ(Eval<std::string>("got.infos"), "by hand");
}

}  // namespace
}  // namespace velmor
