/*
 * Drives the channel SDK simulator through a listener that records its callbacks. Calls such as
 * login, pay and logout only queue an answer; Engine::RunFrame delivers the queue to the listener
 * in call order. Setting the listener queues the init answer by itself, so it comes ahead of
 * whatever is asked afterwards. The tests therefore follow one pattern: call, run a frame, then
 * compare the recorded results and the log. Further tests cover listeners that call back, throw or
 * are gone, and how engines get their SDK.
 */
#include "platform/sdk/channel_sdk_simulator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/sdk/sdk_test_log.h"

namespace velmor {
namespace {

// Writes down each result as "<operation> <argument>".
class RecordingListener : public ChannelSdkListener {
  public:
    std::vector<std::string> results;
    // Optional hook run inside the init callback, used to call the simulator again or to throw in
    // the middle of a delivery.
    std::function<void()> duringInit;

    void onInitSuccess() override {
        // Recorded before the hook runs, so the result stays in the list even if the hook throws.
        results.push_back("onInitSuccess");
        if (duringInit)
            duringInit();
    }
    void onInitFailed(const ErrorMsg& m) override { results.push_back("onInitFailed " + m.errMsg); }
    void onLoginSuccess(const UserInfo& u) override {
        // The token is written here to show that it reaches the listener, while the log is checked
        // separately for not containing it.
        results.push_back("onLoginSuccess " + u.uid + " " + u.userName + " " + u.token);
    }
    void onSwitchAccountSuccess(const UserInfo& u) override {
        results.push_back("onSwitchAccountSuccess " + u.uid);
    }
    void onLoginFailed(const ErrorMsg& m) override {
        results.push_back("onLoginFailed " + m.errMsg);
    }
    void onLogoutSuccess() override { results.push_back("onLogoutSuccess"); }
    void onSucceed(const std::string& infos) override { results.push_back("onSucceed " + infos); }
    void onFailed(const std::string& message) override { results.push_back("onFailed " + message); }
    void onPaySuccess(const PayResult& r) override { results.push_back("onPaySuccess " + Text(r)); }
    void onPayFailed(const PayResult& r) override { results.push_back("onPayFailed " + Text(r)); }
    void onPayCancel(const PayResult& r) override { results.push_back("onPayCancel " + Text(r)); }
    void onExitSuccess() override { results.push_back("onExitSuccess"); }

  private:
    // Joins the order id made by the simulator with the two values echoed from the order, so one
    // string checks all three.
    static std::string Text(const PayResult& r) {
        return r.orderId + " " + r.cpOrderId + " " + r.extraParam;
    }
};

class ChannelSimulator : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse: the engine exists before the
    // listener's scene object is created and outlives the log collector.
    Engine engine;
    test::LogLines log;
    std::shared_ptr<RecordingListener> listener =
        SceneObject::Create("sdk")->AddComponent<RecordingListener>();

    // Returns a simulator whose init answer has already been delivered and cleared, so a test sees
    // only the results of its own calls.
    std::shared_ptr<ChannelSdkSimulator> Simulator(SimulatedSdkAnswers::Channel answers = {}) {
        auto simulator = std::make_shared<ChannelSdkSimulator>(std::move(answers));
        simulator->setListener(Ref<ChannelSdkListener>(listener));
        // Delivers the init answer that setListener queued; without this frame it would turn up
        // among the test's results.
        engine.RunFrame();
        listener->results.clear();
        return simulator;
    }
};

TEST_F(ChannelSimulator, AnswersOnTheNextFrameNeverInsideTheCall) {
    auto simulator = std::make_shared<ChannelSdkSimulator>(SimulatedSdkAnswers::Channel{});
    simulator->setListener(Ref<ChannelSdkListener>(listener));
    simulator->login();
    // Nothing may arrive inside login() itself, not even the init answer queued just before it.
    EXPECT_TRUE(listener->results.empty());
    EXPECT_EQ(simulator->userId(), "");

    // One frame delivers both waiting answers, init first, and the user id becomes known with
    // them.
    engine.RunFrame();
    EXPECT_EQ(listener->results,
              (std::vector<std::string>{"onInitSuccess",
                                        "onLoginSuccess 10001 developer desktop-token"}));
    EXPECT_EQ(simulator->userId(), "10001");
    EXPECT_TRUE(log.Has("channel sdk simulator: login"));
    EXPECT_TRUE(log.Has("channel sdk simulator: answers onLoginSuccess"));
    EXPECT_FALSE(log.Mentions("desktop-token")) << "the login token is never logged";

    simulator->logout();
    engine.RunFrame();
    EXPECT_EQ(listener->results.back(), "onLogoutSuccess");
    EXPECT_EQ(simulator->userId(), "");
}

TEST_F(ChannelSimulator, OutcomesFollowTheAnswers) {
    struct Case {
        const char* init;
        const char* login;
        const char* pay;
        std::vector<std::string> results;
    };
    // Each row gives the configured init, login and pay outcomes and the callbacks they must
    // cause. In the second row login and pay are still answered after a failed init.
    const Case cases[] = {
        {"success",
         "success",
         "success",
         {"onInitSuccess", "onLoginSuccess 7 ann t", "onPaySuccess simulated-order-1 cp-1 x=1"}},
        {"failed",
         "failed",
         "cancel",
         {"onInitFailed no channel", "onLoginFailed wrong password",
          "onPayCancel simulated-order-1 cp-1 x=1"}},
        {"success",
         "switch",
         "failed",
         {"onInitSuccess", "onSwitchAccountSuccess 7", "onPayFailed simulated-order-1 cp-1 x=1"}},
    };
    for (const Case& c : cases) {
        SimulatedSdkAnswers::Channel answers;
        answers.init = c.init;
        answers.initError = "no channel";
        answers.login = c.login;
        answers.loginError = "wrong password";
        answers.user = {"7", "ann", "t"};
        answers.pay = c.pay;
        // A new simulator for each row, so order numbers start over and each row expects
        // simulated-order-1.
        auto simulator = std::make_shared<ChannelSdkSimulator>(answers);
        // The listener is shared by the rows, so the results of the previous one are dropped
        // before setListener queues the next init answer.
        listener->results.clear();
        simulator->setListener(Ref<ChannelSdkListener>(listener));
        simulator->login();
        OrderInfo order;
        order.cpOrderID = "cp-1";
        order.extrasParams = "x=1";
        simulator->pay(order, GameRoleInfo{});
        engine.RunFrame();
        EXPECT_EQ(listener->results, c.results) << c.init << " " << c.login << " " << c.pay;
    }
}

TEST_F(ChannelSimulator, ExitConfirmsUnlessThePlayerStaysInTheChannelsDialog) {
    // The channel shows its own exit dialog and the player chooses to stay, so exit() must bring
    // no callback at all.
    SimulatedSdkAnswers::Channel staying;
    staying.exitDialog = true;
    staying.exitConfirmed = false;
    auto dialog = Simulator(staying);
    EXPECT_TRUE(dialog->isChannelHasExitDialog());
    dialog->exit();
    engine.RunFrame();
    EXPECT_TRUE(listener->results.empty());

    // With the default answers the exit is confirmed.
    auto plain = Simulator();
    plain->exit();
    engine.RunFrame();
    EXPECT_EQ(listener->results, std::vector<std::string>{"onExitSuccess"});

    // A confirmed exit only tells the listener. The engine has no quit status until exitGame()
    // sets it to 0, which happens at once, without a frame.
    EXPECT_FALSE(engine.quitStatus());
    plain->exitGame();
    EXPECT_EQ(engine.quitStatus(), 0);
}

TEST_F(ChannelSimulator, OnlyListedFunctionsAreSupportedAndAnswerTheirText) {
    SimulatedSdkAnswers::Channel answers;
    // Being listed is what makes a function supported. 112 answers its text through onSucceed, 103
    // is supported but adds no result below, and 101 is not listed and ends in onFailed.
    answers.functions = {{112, "device-42"}, {103, ""}};
    answers.channelType = 9;
    answers.config = {{"server", "east"}};
    auto simulator = Simulator(answers);
    EXPECT_TRUE(simulator->isFunctionSupported(112));
    EXPECT_TRUE(simulator->isFunctionSupported(103));
    EXPECT_FALSE(simulator->isFunctionSupported(101));
    simulator->callFunction(112);
    simulator->callFunction(103);
    simulator->callFunction(101);
    engine.RunFrame();
    EXPECT_EQ(listener->results,
              (std::vector<std::string>{"onSucceed device-42",
                                        "onFailed function 101 is not supported"}));
    EXPECT_EQ(simulator->channelType(), 9);
    EXPECT_EQ(simulator->getConfigValue("server"), "east");
    EXPECT_EQ(simulator->getConfigValue("missing"), "");
}

TEST_F(ChannelSimulator, AnswersGivenDuringADeliveryWaitForTheNextFrame) {
    auto simulator = std::make_shared<ChannelSdkSimulator>(SimulatedSdkAnswers::Channel{});
    // Captures the local simulator by reference, which holds because both frames run before the
    // test returns.
    listener->duringInit = [&] { simulator->login(); };
    simulator->setListener(Ref<ChannelSdkListener>(listener));
    engine.RunFrame();
    EXPECT_EQ(listener->results, std::vector<std::string>{"onInitSuccess"});
    // The login asked for during the delivery is still queued after the frame. Were it delivered
    // in the same pass, a listener that always asks again could keep the frame from ending.
    EXPECT_EQ(simulator->pendingAnswers(), 1u);
    engine.RunFrame();
    EXPECT_EQ(listener->results.size(), 2u);
}

TEST_F(ChannelSimulator, AThrowingListenerLosesOnlyThatAnswer) {
    auto simulator = std::make_shared<ChannelSdkSimulator>(SimulatedSdkAnswers::Channel{});
    listener->duringInit = [] { throw std::runtime_error("script error"); };
    simulator->setListener(Ref<ChannelSdkListener>(listener));
    // Queued behind the init answer whose callback throws. It must still be delivered, and the
    // error is logged with the name of the failed callback.
    simulator->logout();
    engine.RunFrame();
    EXPECT_EQ(listener->results, (std::vector<std::string>{"onInitSuccess", "onLogoutSuccess"}));
    EXPECT_TRUE(log.Has("channel sdk simulator: onInitSuccess failed: script error"));
}

TEST_F(ChannelSimulator, ADestroyedListenerGetsNothing) {
    auto simulator = Simulator();
    // The test's shared_ptr keeps the component's memory, so its results can still be read, but
    // the simulator must treat the listener as gone once the object is destroyed.
    SceneObject::Destroy(listener->sceneObject());
    engine.RunFrame();
    simulator->login();
    engine.RunFrame();
    EXPECT_TRUE(listener->results.empty());
    EXPECT_TRUE(log.Has("channel sdk simulator: onLoginSuccess dropped: no listener"));
    // The account state changes even though the callback is dropped, so code that reads userId()
    // does not depend on a listener.
    EXPECT_EQ(simulator->userId(), "10001") << "the account is logged in all the same";
}

TEST_F(ChannelSimulator, EachEngineGetsItsOwnSdkFromTheCurrentAnswers) {
    SimulatedSdkAnswers answers;
    answers.channel.channelType = 5;
    SimulatedSdkAnswers::Set(answers);
    auto first = ChannelSdk::Current();
    // Repeated calls under one engine give the same instance.
    EXPECT_EQ(first, ChannelSdk::Current());
    EXPECT_EQ(first->channelType(), 5);
    {
        // A second engine while the fixture's engine still lives: Current() now has to give this
        // engine's SDK, not the first one. Install then replaces it with a given instance.
        Engine next;
        EXPECT_NE(ChannelSdk::Current(), first);
        auto installed = std::make_shared<ChannelSdkSimulator>(SimulatedSdkAnswers::Channel{});
        ChannelSdk::Install(installed);
        EXPECT_EQ(ChannelSdk::Current(), installed);
    }
    // The answers are process-wide and would otherwise carry channel type 5 into later tests.
    SimulatedSdkAnswers::Set({});
}

TEST_F(ChannelSimulator, MustBeSharedToAnswer) {
    // Lives on the stack with no shared_ptr owning it. Login must refuse with std::logic_error;
    // the standard's bad_weak_ptr does not derive from that and would not pass.
    ChannelSdkSimulator unshared{SimulatedSdkAnswers::Channel{}};
    EXPECT_THROW(unshared.login(), std::logic_error);
}

}  // namespace
}  // namespace velmor
