/*
 * Runs the sample server and a real client against each other and checks the replies through the
 * client's event list and the log. A test connects, logs in to get session 1001 and sends its
 * further requests under that number. Event strings give the message id, session, return code and
 * body in hex, and events are checked by index, with the connect at 0.
 */
#include "net/sample_game_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client_harness.h"
#include "loopback_peer.h"

namespace velmor {
namespace {

using test::ClientHarness;
using test::Hex;

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Packs both numbers high byte first: Pair(2, 5) is 00 00 00 02 00 00 00 05.
Bytes Pair(uint32_t a, uint32_t b) {
    return Bytes{uint8_t(a >> 24), uint8_t(a >> 16), uint8_t(a >> 8), uint8_t(a),
                 uint8_t(b >> 24), uint8_t(b >> 16), uint8_t(b >> 8), uint8_t(b)};
}

TEST(SampleGameServer, LogsInEchoesPushesAndClosesOnRequest) {
    ClientHarness harness;
    SampleGameServer server;
    server.Start();
    harness.Configure(server.port());
    harness.client().SendConnect();
    ASSERT_TRUE(harness.RunUntilEvents(1));

    auto& client = harness.client();
    client.Send(SampleGameServer::kEcho, 42, 0, Text("early"));
    client.Send(SampleGameServer::kLogin, 42, 0, Text("ann"));
    ASSERT_TRUE(harness.RunUntilEvents(3));
    EXPECT_EQ(harness.events()[1], "message 2 0 1 ") << "echo before login is refused";
    EXPECT_EQ(harness.events()[2], "message 1 1001 0 " + Hex(Text("ann")));

    client.Send(SampleGameServer::kEcho, 42, 1001, Text("hello"));
    // The first number asks for two pushes, which arrive numbered 1 and 2 in the return code.
    client.Send(SampleGameServer::kPush, 42, 1001, Pair(2, 5));
    // No handler answers id 77, so the reply repeats the id with return code 2.
    client.Send(77, 42, 1001, {});
    // The pushes were requested before id 77 yet arrive after its answer, so pending pushes do not
    // hold up later requests.
    ASSERT_TRUE(harness.RunUntilEvents(7));
    EXPECT_EQ(harness.events()[3], "message 2 1001 0 " + Hex(Text("hello")));
    EXPECT_EQ(harness.events()[4], "message 77 1001 2 ");
    EXPECT_EQ(harness.events()[5], "message 3 1001 1 " + Hex(Text("push 1")));
    EXPECT_EQ(harness.events()[6], "message 3 1001 2 " + Hex(Text("push 2")));

    // The request is answered first, and only then does the connection end.
    client.Send(SampleGameServer::kClose, 42, 1001, {});
    ASSERT_TRUE(harness.RunUntilEvents(9));
    EXPECT_EQ(harness.events()[7], "message 5 1001 0 ");
    EXPECT_EQ(harness.events()[8], "disconnected");
    EXPECT_TRUE(
        harness.log().Has("game server: received message 1 from user 42 session 0 (3 bytes)"));
    EXPECT_TRUE(harness.log().Has("game server: sent message 1 session 1001 ret 0 (3 bytes)"));
}

TEST(SampleGameServer, FloodsFramesInOrderAndDropsAFrameThatIsNoRequest) {
    ClientHarness harness;
    SampleGameServer server;
    server.Start();
    harness.Configure(server.port());
    harness.client().SendConnect();
    ASSERT_TRUE(harness.RunUntilEvents(1));
    uint32_t expected = 0;
    size_t bodyBytes = 0;
    // A flood frame carries its running number in the return code, so comparing it with the count
    // so far catches a lost, doubled or reordered frame.
    harness.OnMessage([&](uint32_t id, uint32_t, uint32_t ret, ByteSpan body) {
        if (id == SampleGameServer::kLogin)
            return;
        if (id != SampleGameServer::kFlood || ret != expected)
            ADD_FAILURE() << "frame " << ret;
        ++expected;
        bodyBytes += body.size();
    });
    harness.client().Send(SampleGameServer::kLogin, 1, 0, {});
    // Session 1001 is used without waiting for the login answer, which relies on a fresh server
    // handing out that number first.
    harness.client().Send(SampleGameServer::kFlood, 1, 1001, Pair(20000, 100));
    ASSERT_TRUE(harness.RunUntil([&] { return expected == 20000; }));
    EXPECT_EQ(bodyBytes, 20000u * 100u);

    // A length prefix of 1 and a single byte: a complete frame, but too short to be a request.
    harness.client().SendMessage(Bytes{0, 0, 0, 1, 0xFF});
    // Two events are enough, because the 20000 messages went to the handler above and not to the
    // event list.
    ASSERT_TRUE(harness.RunUntilEvents(2));
    EXPECT_EQ(harness.events()[1], "disconnected");
    auto lines = harness.log().lines();
    // The client's port differs from run to run, so only the start and the end of the line are
    // compared.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("game server: closing 127.0.0.1:") &&
               line.ends_with(": a frame of 1 bytes is not a request");
    }));
}

}  // namespace
}  // namespace velmor
