/*
 * Tests QuickSdkProxy from both sides: its requests to the channel SDK, and the channel's results
 * coming back through its listener methods to the twelve callbacks set with SetLuaCallBacks. Open
 * installs a simulator and adds the proxy, which listens from its Start, so frames have to run
 * before the channel's answers arrive. Some tests skip the channel and call the listener methods
 * directly. The exit tests also follow the Escape key as far as the quit status of the engine.
 */
#include "sdk/quick_sdk_proxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk_fixture.h"

namespace velmor {
namespace {

class QuickSdk : public test::SdkTest {
  protected:
    // Installs a channel that answers so, and adds the proxy (which listens from its Start).
    void Open(SimulatedSdkAnswers::Channel answers = {}) {
        // The simulator made by SdkTest is replaced, and `channel` must point to the installed one
        // because tests query it later.
        channel = std::make_shared<ChannelSdkSimulator>(std::move(answers));
        ChannelSdk::Install(channel);
        proxy = SceneObject::Create("quick")->AddComponent<QuickSdkProxy>();
    }

    // Every callback writes its name and argument into `calls`.
    void RecordAllCallbacks() {
        // The parentheses around the right-hand part matter: they build a std::string first.
        // Without them two character pointers would be added, which does not compile. loginSuccess
        // with uid "u1" is recorded as "loginSuccess u1".
        auto user = [this](const char* name) {
            return [this, name](const UserInfo& u) { calls.push_back(name + (" " + u.uid)); };
        };
        auto error = [this](const char* name) {
            return [this, name](const ErrorMsg& m) { calls.push_back(name + (" " + m.errMsg)); };
        };
        auto pay = [this](const char* name) {
            return
                [this, name](const PayResult& r) { calls.push_back(name + (" " + r.cpOrderId)); };
        };
        auto text = [this](const char* name) {
            return [this, name](const std::string& s) { calls.push_back(name + (" " + s)); };
        };
        auto plain = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        // Order is significant and the compiler checks it just in part: pay cancel comes before
        // pay failed, and since both take a PayResult, swapping them would still compile.
        proxy->SetLuaCallBacks(plain("initSuccess"), error("initFailed"), user("loginSuccess"),
                               error("loginFailed"), user("switchAccount"), plain("logout"),
                               pay("paySuccess"), pay("payCancel"), pay("payFailed"),
                               plain("exitConfirm"), text("succeed"), text("failed"));
    }

    // Copies the lines logged since `first`, which must be a log size taken earlier, with no Clear
    // in between; a larger value would form an invalid range.
    std::vector<std::string> LinesFrom(size_t first) const {
        return {log.lines().begin() + static_cast<std::ptrdiff_t>(first), log.lines().end()};
    }

    std::shared_ptr<QuickSdkProxy> proxy;
    std::vector<std::string> calls;
};

TEST_F(QuickSdk, InitedOnlyOnceTheInitSuccessCallbackHasReturned) {
    Open();
    // Starts as true so that the false expected below also proves that the callback ran.
    bool insideCallback = true;
    proxy->SetLuaCallBacks([&] { insideCallback = proxy->GetIsInited(); }, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           [this](const std::string& m) { calls.push_back(m); });
    EXPECT_FALSE(proxy->GetIsInited());
    RunFrames(2);  // the proxy listens from its Start; the channel answers a frame later
    EXPECT_FALSE(insideCallback);
    EXPECT_TRUE(proxy->GetIsInited());
    EXPECT_TRUE(log.Has("on quick sdk init success"));

    // The failed slot is empty here, yet the method still logs and resets the flag: a later init
    // failure takes back an earlier success.
    proxy->onInitFailed(ErrorMsg{"channel gone"});
    EXPECT_FALSE(proxy->GetIsInited());
    EXPECT_TRUE(log.Has("on quick sdk init failed"));
}

TEST_F(QuickSdk, ACallbackThatFailsLeavesInitedAsItWas) {
    Open();
    // Because the flag is set after the callback returns, an exception skips that step and the
    // proxy stays uninitialised. The simulator catches the exception and logs its text, so
    // RunFrames goes on.
    proxy->SetLuaCallBacks([] { throw std::runtime_error("script error"); }, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr);
    RunFrames(2);
    EXPECT_FALSE(proxy->GetIsInited());
    EXPECT_TRUE(log.Has("channel sdk simulator: onInitSuccess failed: script error"));
}

TEST_F(QuickSdk, EachResultLogsItsLineAndReachesItsCallback) {
    Open();
    RecordAllCallbacks();
    UserInfo user;
    user.uid = "u1";
    // The second member is the one the callbacks record, which is why the pay rows expect "cp1"
    // and not "o1".
    PayResult payment{"o1", "cp1", ""};
    struct Case {
        std::function<void()> deliver;
        std::string line;
        std::string call;
    };
    // The rows call the listener methods directly, so no frame has to run. Their lambdas hold
    // references to `user` and `payment`, which must outlive the loops below.
    const Case cases[] = {
        {[&] { proxy->onInitSuccess(); }, "on quick sdk init success", "initSuccess"},
        {[&] { proxy->onInitFailed(ErrorMsg{"e1"}); }, "on quick sdk init failed", "initFailed e1"},
        {[&] { proxy->onLoginSuccess(user); }, "on quick sdk login success", "loginSuccess u1"},
        {[&] { proxy->onSwitchAccountSuccess(user); }, "on switch account success",
         "switchAccount u1"},
        {[&] { proxy->onLoginFailed(ErrorMsg{"e2"}); }, "on quick sdk login failed",
         "loginFailed e2"},
        {[&] { proxy->onLogoutSuccess(); }, "on quick sdk log out success", "logout"},
        {[&] { proxy->onSucceed("ok"); }, " onSucceed ok", "succeed ok"},
        {[&] { proxy->onFailed("no"); }, " onFailed no", "failed no"},
        {[&] { proxy->onPaySuccess(payment); }, "on quick sdk pay success", "paySuccess cp1"},
        {[&] { proxy->onPayFailed(payment); }, "on quick sdk pay failed", "payFailed cp1"},
        {[&] { proxy->onPayCancel(payment); }, "on quick sdk pay cancel", "payCancel cp1"},
    };
    for (const Case& c : cases) {
        log.Clear();
        calls.clear();
        c.deliver();
        // Log and calls are compared whole: one line and one callback per result, so a result that
        // reached a second slot would fail too.
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
    }

    // A later call replaces every slot; the emptied ones only log.
    proxy->SetLuaCallBacks(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        [this](const PayResult&) { calls.push_back("kept"); }, nullptr, nullptr, nullptr, nullptr,
        nullptr);
    calls.clear();
    // The same eleven results are replayed. With just the pay success slot filled, a single "kept"
    // shows that the earlier callbacks are gone and that empty slots are skipped.
    for (const Case& c : cases)
        c.deliver();
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(QuickSdk, RequestsLogBeforeTheirSdkCall) {
    Open();
    GameRoleInfo role;
    role.gameRoleID = "r1";
    role.gameRoleLevel = "3";
    OrderInfo order;
    order.cpOrderID = "cp9";
    order.goodsID = "gems";
    order.count = 2;
    order.amount = 6.5;
    struct Case {
        std::function<void()> request;
        std::vector<std::string> lines;
    };
    // The line of the proxy has to precede that of the simulator, so the log shows a request even
    // if the SDK call then fails. DoLevelUp and DoExit write no line of their own, and DoLevelUp
    // reaches the same updateRole call as DoUpdateRoleInfo.
    const Case cases[] = {
        {[&] { proxy->DoLogin(); }, {"on sdk do login", "channel sdk simulator: login"}},
        {[&] { proxy->DoLogOut(); }, {"on sdk do log out", "channel sdk simulator: logout"}},
        {[&] { proxy->DoPay(order, role); },
         {"on quick sdk do pay",
          "channel sdk simulator: pay order cp9 of gems x2 for 6.5 by role r1"}},
        {[&] { proxy->DoCreateRole(role); },
         {"on create role ", "channel sdk simulator: createRole r1"}},
        {[&] { proxy->DoEnterGame(role); },
         {"on enter game ", "channel sdk simulator: enterGame r1"}},
        {[&] { proxy->DoLevelUp(role); }, {"channel sdk simulator: updateRole r1 level 3"}},
        {[&] { proxy->DoUpdateRoleInfo(role); },
         {"on quick sdk update role info", "channel sdk simulator: updateRole r1 level 3"}},
        {[&] { proxy->DoExit(); }, {"channel sdk simulator: exit"}},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.request();
        EXPECT_EQ(log.lines(), c.lines);
    }
}

TEST_F(QuickSdk, QueriesAnswerWhatTheSdkSays) {
    SimulatedSdkAnswers::Channel answers;
    answers.channelType = 12;
    answers.config = {{"appName", "velmor"}};
    Open(answers);
    EXPECT_EQ(proxy->GetChannelType(), 12);
    EXPECT_EQ(proxy->GetConfigValue("appName"), "velmor");
    // Compares the pointers: callers get the installed channel itself, not a copy.
    EXPECT_EQ(proxy->GetQuikInstance(), channel);
    proxy->DoLogin();
    RunFrames(2);
    EXPECT_EQ(proxy->GetUserId(), "10001");
}

TEST_F(QuickSdk, OnlySupportedFunctionsAreCalled) {
    SimulatedSdkAnswers::Channel answers;
    // Function 112 is the one this channel supports, and "device-1" is its answer.
    answers.functions = {{112, "device-1"}};
    Open(answers);
    RecordAllCallbacks();
    // This frame runs the Start of the proxy. The init answer comes a frame later, in the frame
    // run after CallFunction(112), which is why initSuccess stands before the device id in
    // `calls`.
    RunFrames(1);

    size_t first = log.lines().size();
    // 105 is not among the functions of the simulator, so the proxy asks whether it is supported
    // and stops there, without a callFunction line.
    proxy->CallFunction(105);
    EXPECT_EQ(LinesFrom(first),
              (std::vector<std::string>{"on quick sdk call function",
                                        "channel sdk simulator: isFunctionSupported 105"}));
    proxy->CallFunction(112);
    RunFrames(1);
    EXPECT_TRUE(log.Has("channel sdk simulator: callFunction 112"));
    EXPECT_EQ(calls, (std::vector<std::string>{"initSuccess", "succeed device-1"}));
}

TEST_F(QuickSdk, BackWithoutAChannelDialogAsksTheScripts) {
    Open();
    RunFrames(2);
    size_t first = log.lines().size();
    // Escape makes the proxy ask the channel whether it has an exit dialog of its own. It has none
    // here, so the decision falls to the exitConfirm callback, which is still unset.
    engine.input().Tap(KeyCode::Escape);
    RunFrames(2);
    EXPECT_EQ(LinesFrom(first),
              (std::vector<std::string>{"on quick sdk do exit",
                                        "channel sdk simulator: isChannelHasExitDialog"}))
        << "without an exit callback the key does nothing more";

    // Registered after the init answer has been delivered, so `calls` holds nothing but the exit
    // confirmation.
    RecordAllCallbacks();
    engine.input().Tap(KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"exitConfirm"});
    // An empty queue shows that the channel was not asked to exit behind the back of the scripts.
    EXPECT_EQ(channel->pendingAnswers(), 0u);

    // Called directly, this listener method logs and does not end the game; compare the dialog
    // case below, where the channel's confirmation does.
    proxy->onExitSuccess();
    EXPECT_EQ(log.lines().back(), "on quick sdk exit success");
    EXPECT_FALSE(engine.quitStatus());
}

TEST_F(QuickSdk, BackWithAChannelDialogEndsTheGameOnceConfirmed) {
    SimulatedSdkAnswers::Channel answers;
    answers.exitDialog = true;
    Open(answers);
    RecordAllCallbacks();
    RunFrames(2);
    // Drops the initSuccess entry, so that the final emptiness check speaks of the exit alone.
    calls.clear();
    engine.input().Tap(KeyCode::Escape);
    // The first frame sees the key and sends the exit request; the confirmation arrives in the
    // next one. Between the two the engine must not have quit yet.
    RunFrames(1);
    EXPECT_TRUE(log.Has("channel sdk simulator: exit"));
    EXPECT_FALSE(engine.quitStatus());
    RunFrames(1);
    EXPECT_TRUE(log.Has("on quick sdk exit success self"));
    EXPECT_TRUE(log.Has("channel sdk simulator: exitGame"));
    EXPECT_EQ(engine.quitStatus(), 0);
    EXPECT_TRUE(calls.empty()) << "the game's own confirmation is not asked for";
}

TEST_F(QuickSdk, LoginAndPaymentThroughTheChannel) {
    SimulatedSdkAnswers::Channel answers;
    // Makes the simulator answer payments through onPayCancel, so the order ends in the payCancel
    // slot although DoPay itself is called as usual.
    answers.pay = "cancel";
    Open(answers);
    RecordAllCallbacks();
    RunFrames(2);
    proxy->DoLogin();
    // A frame after each request delivers its answer before the next request is made, which fixes
    // the order in `calls`.
    RunFrames(1);
    OrderInfo order;
    order.cpOrderID = "cp-7";
    proxy->DoPay(order, GameRoleInfo{});
    RunFrames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"initSuccess", "loginSuccess 10001", "payCancel cp-7"}));
}

}  // namespace
}  // namespace velmor
