/*
 * Drives the GameClient from Lua scripts against a sample server running in the same process. The
 * scripts install callbacks that append strings to an events table, while the C++ side runs engine
 * frames until the table is long enough and then compares its entries. events and PORT are Lua
 * globals, because separate Run and Eval calls have to share them.
 */
#include <gtest/gtest.h>

#include <string>

#include "client_harness.h"
#include "net/game_client.h"
#include "net/sample_game_server.h"
#include "platform/engine/engine.h"
#include "support/poll.h"
#include "support/script_surface_fixture.h"

namespace velmor {
namespace {

class GameClientScripts : public test::ScriptSurfaceFixture {
  protected:
    // Declared first, so it is in place before the engine and the server and is destroyed after
    // them.
    test::LogCapture log;
    Engine engine;
    SampleGameServer server;

    void SetUp() override {
        server.Start();
        // The port is known only after Start, so the order matters; the scripts pass PORT to
        // SetConfigs.
        Run("PORT = " + std::to_string(server.port()));
    }

    // Runs frames until the script's table events has count entries.
    bool RunUntilEvents(int count) {
        // A script must have created events first, as taking the length of nil is a Lua error.
        return test::PollUntil([&] { return Eval<int>("#events") >= count; },
                               [&] { engine.RunFrame(); });
    }
    // Lua counts from 1, so Event(1) is the first entry.
    std::string Event(int index) {
        return Eval<std::string>("events[" + std::to_string(index) + "]");
    }
};

TEST_F(GameClientScripts, AScriptConnectsLogsInEchoesHearsPushesAndCloses) {
    Run(R"(
        events = {}
        local client = GameClient.Instance
        local user = 0x7FFFFFFFFFFFFFF0
        client:SetConfigs("127.0.0.1", PORT, 8192, 5, 1000, 1000)
        client:SetCallbacks(
            function()
                events[#events + 1] = "connected"
                client:Send(1, user, 0, "ann")
            end,
            function() events[#events + 1] = "disconnected" end,
            function(id, session, ret, body)
                events[#events + 1] = string.format("%d %d %d %q", id, session, ret, body)
                if id == 1 then
                    client:Send(2, user, session, "hello\0world\255")
                elseif id == 2 then
                    client:Send(3, user, session, string.pack(">I4I4", 2, 5))
                elseif id == 3 and ret == 2 then
                    client:Send(5, user, session, "")
                end
            end)
        client:SendConnect()
    )");
    // The seven entries are the connection, the replies to 1 and 2, two pushes, the reply to 5 and
    // the disconnection. Each send after the login is made from inside a callback and passes on
    // the session it just received.
    ASSERT_TRUE(RunUntilEvents(7));
    EXPECT_EQ(Event(1), "connected");
    EXPECT_EQ(Event(2), "1 1001 0 \"ann\"");
    // %q writes the zero byte as \0 and leaves byte 255 as it is, so the comparison shows that
    // binary bodies pass through whole.
    EXPECT_EQ(Event(3), "2 1001 0 \"hello\\0world\xFF\"");
    EXPECT_EQ(Event(4), "3 1001 1 \"push 1\"");
    EXPECT_EQ(Event(5), "3 1001 2 \"push 2\"");
    EXPECT_EQ(Event(6), "5 1001 0 \"\"");
    EXPECT_EQ(Event(7), "disconnected");
    // This is 0x7FFFFFFFFFFFFFF0 in decimal. A detour through a double would round it, so the
    // exact digits show that the user stays a 64-bit integer.
    EXPECT_TRUE(log.Has(
        "game server: received message 1 from user 9223372036854775792 session 0 (3 bytes)"));
    EXPECT_FALSE(Eval<bool>("GameClient.Instance:IsConnected()"));
    EXPECT_FALSE(Eval<bool>("GameClient.Instance:IsConnectionValide()"));
}

TEST_F(GameClientScripts, TheOtherMembersWorkFromScripts) {
    Run(R"(
        events = {}
        local client = GameClient.Instance
        client:SetConfigs("127.0.0.1", PORT, 8192, 5, 1000, 1000)
        client:SetCallbacks(function() events[#events + 1] = "connected" end,
                            function() events[#events + 1] = "disconnected" end,
                            function(id, session, ret, body)
                                events[#events + 1] = string.format("%d %d %d %s", id, session, ret, body)
                            end)
        client:DispatchProto("\0\9\0\0\0\7\0\0\0\1xyz")
        client:OnConnect()
        client:SendConnect()
    )");
    // The DispatchProto string is a header of id 9 in two bytes, then session 7 and ret 1 in four
    // bytes each, followed by the body xyz. One "connected" comes from calling OnConnect directly,
    // the other from the connection itself.
    ASSERT_TRUE(RunUntilEvents(3));
    EXPECT_EQ(Event(1), "9 7 1 xyz");
    EXPECT_EQ(Event(2), "connected");
    EXPECT_EQ(Event(3), "connected");
    EXPECT_TRUE(Eval<bool>("GameClient.Instance:IsConnectionValide()"));
    // A whole frame as it goes on the wire: a login.
    Run(R"(GameClient.Instance:SendMessage("\0\0\0\14\0\1\0\0\0\0\0\0\0\3\0\0\0\0"))");
    // Lua reads these escapes as decimal: length 14, then id 1 in two bytes, user 3 in eight and
    // session 0 in four, with no body. The empty body is why the expected entry ends in a space.
    ASSERT_TRUE(RunUntilEvents(4));
    EXPECT_EQ(Event(4), "1 1001 0 ");
    Run("GameClient.Instance:OnRemove()");
    ASSERT_TRUE(RunUntilEvents(5));
    EXPECT_EQ(Event(5), "disconnected");
    EXPECT_NE(ErrorOf("GameClient.Instance:Send(1, 1, 1, '')").find("call SendConnect first"),
              std::string::npos);
    EXPECT_NE(ErrorOf("GameClient.Instance:DispatchProto('short')").find("10-byte header"),
              std::string::npos);
    // The id has two bytes on the wire, so 70000 does not fit. The client is disconnected here,
    // yet the argument error is the one reported, so arguments are checked first.
    EXPECT_NE(ErrorOf("GameClient.Instance:Send(70000, 1, 1, '')").find("bad argument #1"),
              std::string::npos);
}

}  // namespace
}  // namespace velmor
