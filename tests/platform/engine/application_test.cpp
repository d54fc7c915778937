/*
 * Checks that pause and focus changes set on the engine reach the handlers registered with
 * Application, and that reachability is worked out from a list of network interfaces.
 * ReachabilityOf takes that list as an argument, so its cases need no real network; the last check
 * alone reads the machine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/network_interfaces.h"

namespace velmor {
namespace {

TEST(Application, PauseAndFocusReachTheirHandlersAndAThrowingOneIsLogged) {
    Engine engine;
    std::vector<std::string> seen, log;
    Log::SetSink([&](LogType, std::string_view line) { log.emplace_back(line); });
    // Added before the recording handler, so the test shows that an exception does not keep later
    // handlers from being called.
    Application::AddPauseHandler([&](bool) { throw std::runtime_error("broken"); });
    int pause = Application::AddPauseHandler(
        [&](bool paused) { seen.push_back(std::string("pause ") + (paused ? "on" : "off")); });
    Application::AddFocusHandler(
        [&](bool focused) { seen.push_back(std::string("focus ") + (focused ? "on" : "off")); });
    engine.SetPaused(true);
    engine.SetFocused(false);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_FALSE(Application::isFocused());
    // Removes the recording handler but not the throwing one. The resume is therefore logged as a
    // second failure, while seen gets no "pause off".
    Application::RemoveHandler(pause);
    engine.SetPaused(false);
    engine.SetFocused(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause on", "focus off", "focus on"}));
    EXPECT_EQ(log, (std::vector<std::string>{"a pause handler failed: broken",
                                             "a pause handler failed: broken"}));
    // The sink refers to the local log and must go before the test returns.
    Log::SetSink(nullptr);
}

TEST(Application, TheLocalNetworkIsReachableThroughAnInterfaceThatIsNoLoopback) {
    struct Case {
        const char* what;
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    };
    // The flags after the name stand for up, loopback and has an address. A single interface with
    // true, false, true is enough to count as reachable.
    const Case cases[] = {
        {"none", {}, NetworkReachability::NotReachable},
        {"the loopback only", {{"lo", true, true, true}}, NetworkReachability::NotReachable},
        {"a card without address",
         {{"lo", true, true, true}, {"eth0", true, false, false}},
         NetworkReachability::NotReachable},
        {"a card that is down", {{"eth0", false, false, true}}, NetworkReachability::NotReachable},
        {"a card with an address",
         {{"lo", true, true, true}, {"eth0", true, false, true}},
         NetworkReachability::ViaLocalAreaNetwork},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReachabilityOf(c.interfaces), c.expected) << c.what;

    // Reads the interfaces of the machine the test runs on, which must have a loopback with an
    // address.
    auto here = ListNetworkInterfaces();
    bool loopback = false;
    for (const auto& i : here)
        loopback = loopback || (i.loopback && i.hasAddress);
    EXPECT_TRUE(loopback) << "this machine's loopback, read from the system";
}

}  // namespace
}  // namespace velmor
