/*
 * Checks that a Lua script can use HttpProxy: its requests go to a loopback server, and the
 * answers come back into Lua globals as a success flag and a text. The script only starts the
 * requests; RunUntil then waits for its callbacks to fill the globals.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "net/http_proxy.h"
#include "net_lua_fixture.h"
#include "support/loopback_server.h"

namespace velmor {
namespace {

class HttpProxyScripts : public test::NetLuaFixture {
  protected:
    void SetUp() override {
        server.ServeBytes("/news", "caf\xC3\xA9");
        server.ServeStatus("/missing", 404);
        server.ServeStatus("/event", 200, "ok");
        env->Globals().Set("base", server.Url(""));
    }
    test::LoopbackServer server{test::LoopbackServer::Options{.keepAliveSeconds = 0}};
};

TEST_F(HttpProxyScripts, RequestAndPutCallBackWithAFlagAndText) {
    Run(R"(
        HttpProxy.Instance:Request(base .. '/news', function(ok, text) got = {ok, text} end)
        HttpProxy.Instance:Request(base .. '/missing', function(ok, text) missing = {ok, text} end)
        HttpProxy.Instance:Put(base .. '/event', '{"id":7}')
    )");
    RunUntil("got ~= nil and missing ~= nil");
    EXPECT_TRUE(Eval<bool>("got[1]"));
    EXPECT_EQ(Eval<std::string>("got[2]"), "caf\xC3\xA9");
    EXPECT_FALSE(Eval<bool>("missing[1]"));
    // A failed request passes on the status line as its text.
    EXPECT_EQ(Eval<std::string>("missing[2]"), "HTTP/1.1 404 Not Found");
    // The PUT without a callback is sent all the same.
    ASSERT_TRUE(test::PollUntil([&] { return server.requestCount() == 3; }));
    auto requests = server.requests();
    // Looking the PUT up by its method keeps the check independent of the order in which the
    // requests arrived.
    auto put = std::find_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r.method == "PUT"; });
    ASSERT_NE(put, requests.end());
    EXPECT_EQ(put->body, "{\"id\":7}");
}

}  // namespace
}  // namespace velmor
