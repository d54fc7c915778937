#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/lua/lua_env.h"
#include "platform/sdk/analytics_sdk_simulator.h"
#include "platform/sdk/attribution_sdk_simulator.h"
#include "platform/sdk/channel_sdk_simulator.h"
#include "platform/sdk/sdk_test_log.h"
#include "sdk/sdk_configuration.h"
#include "sdk/sdk_system.h"
#include "support/poll.h"
#include "support/script_surface_fixture.h"

namespace velmor::test {

// The two application keys of the tests' configuration.
inline constexpr const char* kAndroidKey = "0a1b2c3d4e5f60718293a4b5";
inline constexpr const char* kIosKey = "ffeeddccbbaa998877665544";

// An engine with simulated SDKs the test can look into, its log collected, and the
// process-wide SDK settings put back afterwards.
class SdkTest : public ::testing::Test {
  protected:
    SdkTest() {
        ChannelSdk::Install(channel);
        AnalyticsSdk::Install(analytics);
        AttributionSdk::Install(attribution);
    }
    ~SdkTest() override {
        SdkConfiguration::Install({});
        SimulatedSdkAnswers::Set({});
    }

    // Keys and hosts; the hosts are the base address given, for both.
    static void Configure(const std::string& host = "", const std::string& overseasHost = "") {
        SdkConfiguration configuration;
        configuration.umengAndroidKey = kAndroidKey;
        configuration.umengIosKey = kIosKey;
        configuration.analyticsHost = host;
        configuration.analyticsOverseasHost = overseasHost;
        SdkConfiguration::Install(configuration);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    // Runs frames until done() holds (for answers of a real server).
    template <class Done>
    void RunUntil(Done done) {
        ASSERT_TRUE(PollUntil(done, [&] { engine.RunFrame(); }));
    }

    Engine engine;
    LogLines log;
    std::shared_ptr<ChannelSdkSimulator> channel =
        std::make_shared<ChannelSdkSimulator>(SimulatedSdkAnswers::Channel{});
    std::shared_ptr<AnalyticsSdkSimulator> analytics =
        std::make_shared<AnalyticsSdkSimulator>(SimulatedSdkAnswers::Analytics{});
    std::shared_ptr<AttributionSdkSimulator> attribution =
        std::make_shared<AttributionSdkSimulator>(SimulatedSdkAnswers::Attribution{});
};

// A Lua state with the script surface beside the SDK test's engine.
class SdkLuaTest : public SdkTest {
  protected:
    SdkLuaTest() { InstallScriptSurface(*env); }

    void Run(const std::string& code) { env->DoString(code, "test"); }
    template <class T>
    T Eval(const std::string& expression) {
        return env->DoString("return " + expression, "test").at(0).As<T>();
    }
    std::string ErrorOf(const std::string& statement) {
        return Eval<std::string>("select(2, pcall(function() " + statement + " end)) or ''");
    }

    std::shared_ptr<LuaEnv> env = LuaEnv::Create();
};

}  // namespace velmor::test
