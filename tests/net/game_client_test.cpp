/*
 * Drives a real GameClient against a loopback peer and checks its bytes on the wire, its script
 * callbacks and its errors. Connect pairs the two and leaves "connected" as the first recorded
 * event, so later checks count from there. Outgoing frames are read back from the peer. Incoming
 * frames stay pending until the engine runs a fixed step, which hands them to the script
 * callbacks, so a test has to run frames before it can see a message.
 */
#include "net/game_client.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client_harness.h"
#include "loopback_peer.h"

namespace velmor {
namespace {

using test::ClientHarness;
using test::Frame;
using test::LoopbackPeer;
using Events = std::vector<std::string>;

// An ASSERT in a helper returns only from that helper, so callers wrap this one in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void Connect(ClientHarness& harness, LoopbackPeer& peer) {
    harness.Configure(peer.port());
    harness.client().SendConnect();
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(harness.RunUntilEvents(1));
    ASSERT_EQ(harness.events(), Events{"connected"});
}

TEST(GameClient, SendWritesTheOutgoingLayout) {
    struct Case {
        uint16_t messageId;
        uint64_t userId;
        uint32_t sessionId;
        Bytes body;
        Bytes wire;
    };
    // The length field counts what follows it: 2 bytes of message id, 8 of user id, 4 of session
    // id and the body. Two body bytes give 14 + 2 = 0x10 and an empty body gives 0x0E. All
    // integers go out high byte first.
    const Case cases[] = {
        {0x0102, 1, 2, {0xAA, 0xBB}, {0x00, 0x00, 0x00, 0x10, 0x01, 0x02, 0, 0,    0,    0,
                                      0,    0,    0,    0x01, 0,    0,    0, 0x02, 0xAA, 0xBB}},
        {0xFFFE,
         0x0102030405060708,
         0x0A0B0C0D,
         {},
         {0x00, 0x00, 0x00, 0x0E, 0xFF, 0xFE, 1, 2, 3, 4, 5, 6, 7, 8, 0x0A, 0x0B, 0x0C, 0x0D}},
    };
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    for (const auto& c : cases) {
        Bytes body = c.body;
        harness.client().Send(c.messageId, c.userId, c.sessionId, body);
        EXPECT_EQ(peer.Receive(c.wire.size()), c.wire);
        EXPECT_EQ(body, c.body) << "the caller's body is left as it was";
    }
}

TEST(GameClient, WritesGoOutWholeAndInCallOrder) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    // Lengths jump about below 60000: frame 0 has no body, frame 1 has 7919 bytes and frame 8 has
    // 63352 % 60000 = 3352. Such a mix exposes a frame that is cut short or interleaved with its
    // neighbour.
    auto bodyLength = [](uint32_t i) { return size_t(i) * 7919 % 60000; };
    for (uint32_t i = 0; i < 200; ++i)
        harness.client().Send(7, i, i, Bytes(bodyLength(i), static_cast<uint8_t>(i)));
    // Each frame is checked by its header and body as it arrives.
    for (uint32_t i = 0; i < 200; ++i) {
        Bytes header = peer.Receive(18);
        uint32_t length = uint32_t(header[0]) << 24 | header[1] << 16 | header[2] << 8 | header[3];
        ASSERT_EQ(length, 14 + bodyLength(i)) << "frame " << i;
        // Byte 17 is the low byte of the session id, which holds i whole because i stays below
        // 200.
        ASSERT_EQ(header[17], static_cast<uint8_t>(i)) << "frame " << i;
        ASSERT_EQ(peer.Receive(bodyLength(i)), Bytes(bodyLength(i), static_cast<uint8_t>(i)));
    }
}

TEST(GameClient, IncomingHeadersAreSplitOffTheBody) {
    struct Case {
        Bytes body;
        std::string event;
    };
    // An incoming header takes 10 bytes: a 2-byte id and two 4-byte fields. The last case sets the
    // high bits, so 0x80000001 must print as 2147483649 and not as a negative number.
    const Case cases[] = {
        {{0x00, 0x05, 0, 0, 0, 0x07, 0, 0, 0, 0, 0x01, 0x02, 0x03}, "message 5 7 0 010203"},
        {{0x00, 0x05, 0, 0, 0, 0x07, 0, 0, 0, 0}, "message 5 7 0 "},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 1, 0xEE},
         "message 65535 4294967295 2147483649 EE"},
    };
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    Events expected{"connected"};
    for (const auto& c : cases) {
        peer.Send(Frame(c.body));
        expected.push_back(c.event);
        ASSERT_TRUE(harness.RunUntilEvents(expected.size()));
    }
    EXPECT_EQ(harness.events(), expected);
}

TEST(GameClient, MessagesReachTheScriptAtTheNextFixedStepInArrivalOrder) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    Bytes burst;
    for (uint8_t id = 1; id <= 3; ++id) {
        Bytes frame = Frame(Bytes{0, id, 0, 0, 0, 9, 0, 0, 0, 0, id});
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    peer.Send(burst);
    // Waiting for all three before a frame runs lets a single step find them together.
    ASSERT_TRUE(harness.WaitPending(3));
    EXPECT_EQ(harness.events().size(), 1u) << "nothing runs before the fixed step";
    harness.engine().RunFrame();
    harness.engine().RunFrame();
    ASSERT_EQ(harness.events(),
              (Events{"connected", "message 1 9 0 01", "message 2 9 0 02", "message 3 9 0 03"}));
    // Index 0 is the connect event, so 1 and 3 are the first and the last message.
    EXPECT_EQ(harness.eventSteps()[1], harness.eventSteps()[3]) << "all three in one step";
}

TEST(GameClient, AMessageBeforeADisconnectReachesTheScriptFirst) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    peer.Send(Frame(Bytes{0, 4, 0, 0, 0, 1, 0, 0, 0, 2}));
    peer.Close();
    ASSERT_TRUE(harness.RunUntilEvents(3));
    EXPECT_EQ(harness.events(), (Events{"connected", "message 4 1 2 ", "disconnected"}));
}

TEST(GameClient, AFailingCallbackEndsTheDrainAndTheRestRunAtTheNextStep) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    std::vector<std::pair<uint32_t, int64_t>> heard;
    harness.OnMessage([&](uint32_t id, uint32_t, uint32_t, ByteSpan) {
        // The entry is recorded before the throw, so the failing message 2 still counts towards
        // the three awaited below.
        heard.emplace_back(id, harness.fixedSteps());
        if (id == 2)
            throw std::runtime_error("script error in message 2");
    });
    Bytes burst;
    for (uint8_t id = 1; id <= 3; ++id) {
        Bytes frame = Frame(Bytes{0, id, 0, 0, 0, 0, 0, 0, 0, 0});
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    peer.Send(burst);
    ASSERT_TRUE(harness.WaitPending(3));
    ASSERT_TRUE(harness.RunUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard[0].second, heard[1].second);
    EXPECT_GT(heard[2].second, heard[1].second) << "message 3 waits for the next fixed step";
    EXPECT_TRUE(harness.log().Has("GameClient.FixedUpdate failed: script error in message 2"));
}

TEST(GameClient, AnAbsentCallbackIsAnErrorOfThatStep) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    harness.OnMessage(nullptr);
    // Ten zero bytes make a complete header with an empty body, so only the missing callback can
    // cause the error.
    peer.Send(Frame(Bytes(10)));
    ASSERT_TRUE(harness.RunUntil([&] {
        return harness.log().Has(
            "GameClient.FixedUpdate failed: GameClient: no receive message callback is set");
    }));
}

TEST(GameClient, OnRemoveReportsDisconnectedOnceWithOrWithoutATransport) {
    // Without a transport there was no connection to lose, yet the script must still hear one
    // "disconnected".
    for (bool withTransport : {false, true}) {
        ClientHarness harness;
        LoopbackPeer peer;
        if (withTransport) {
            ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
        }
        harness.client().OnRemove();
        EXPECT_TRUE(harness.log().Has("on remove from game client ~~~~~~~~~~~~~~"));
        if (withTransport) {
            EXPECT_TRUE(peer.SeesEnd());
        }
        // Settling first gives a second report the chance to show up before the count is taken.
        harness.Settle();
        EXPECT_EQ(harness.Count("disconnected"), 1) << "with transport: " << withTransport;
        EXPECT_FALSE(harness.client().IsConnected());
        EXPECT_THROW(harness.client().Send(1, 1, 1, Bytes{}), std::logic_error);
    }
}

TEST(GameClient, SendConnectWhileConnectedDoesNothing) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    harness.client().SendConnect();
    harness.client().Send(1, 2, 3, Bytes{4});
    EXPECT_EQ(peer.Receive(19).back(), 4) << "the first connection still carries the messages";
    EXPECT_FALSE(peer.Accept(std::chrono::milliseconds(50)));
    EXPECT_EQ(harness.Count("connected"), 1);
}

TEST(GameClient, BreakBytesAndCombineTurnIntegersBigEndian) {
    Bytes bytes{1, 2, 3, 4, 5};
    // The last argument keeps the byte order when true and reverses the slice when false; offset 1
    // and length 3 pick out 2, 3, 4.
    EXPECT_EQ(GameClient::BreakBytes(bytes, 1, 3, false), (Bytes{4, 3, 2}));
    EXPECT_EQ(GameClient::BreakBytes(bytes, 1, 3, true), (Bytes{2, 3, 4}));
    // An offset equal to the size is accepted with length 0, while 3 + 3 = 6 runs past the 5 bytes
    // and throws.
    EXPECT_EQ(GameClient::BreakBytes(bytes, 5, 0, false), Bytes{});
    EXPECT_THROW(GameClient::BreakBytes(bytes, 3, 3, true), std::out_of_range);
    EXPECT_THROW(GameClient::BreakBytes(bytes, -1, 1, true), std::out_of_range);

    std::vector<Bytes> parts{{1, 2}, {}, {3, 4, 5}};
    // Each part is reversed by itself, the parts keep their order, and an empty part adds nothing.
    EXPECT_EQ(GameClient::Combine(parts), (Bytes{2, 1, 5, 4, 3}));
    EXPECT_EQ(parts, (std::vector<Bytes>{{2, 1}, {}, {5, 4, 3}})) << "parts are reversed in place";
}

TEST(GameClient, SendBeforeSendConnectIsAnError) {
    ClientHarness harness;
    // Both ways of sending must throw here rather than drop the data silently.
    EXPECT_THROW(harness.client().Send(1, 1, 1, Bytes{}), std::logic_error);
    EXPECT_THROW(harness.client().SendMessage(Bytes{0, 0, 0, 0}), std::logic_error);
    EXPECT_FALSE(harness.client().IsConnected());
    EXPECT_FALSE(harness.client().IsConnectionValide());
}

}  // namespace
}  // namespace velmor
