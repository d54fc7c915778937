/*
 * Pins how the client cuts a TCP byte stream into frames and how it reports connects, failures and
 * closes. A LoopbackPeer plays the server with hand-built bytes, while ClientHarness runs the
 * client and records what it delivers as event strings. The usual course is to connect, split or
 * break the stream at a chosen place, run until the expected number of events is there and then
 * compare. Where a report must come once, the test settles the harness before comparing, so that a
 * late duplicate would show.
 */
#include "net/socket_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_harness.h"
#include "loopback_peer.h"
#include "net/game_client.h"

namespace velmor {
namespace {

using namespace std::chrono_literals;
using test::ClientHarness;
using test::ClosedPort;
using test::Frame;
using test::LoopbackPeer;
using Events = std::vector<std::string>;

// A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well. It counts connected events and not all events, so it also works after an earlier failed
// attempt. The count must be exactly 1, which limits it to the first successful connect of a
// harness.
void Connect(ClientHarness& harness, LoopbackPeer& peer) {
    harness.Configure(peer.port());
    harness.client().SendConnect();
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(harness.RunUntil([&] { return harness.Count("connected") == 1; }));
}

// Counts bytes that were read but not yet delivered, the length prefix included. Tests wait on it
// to be sure that a partial send has arrived before they send more.
size_t Buffered(ClientHarness& harness) {
    return harness.client().socketClient()->BufferedLength();
}

// Lays out the 10-byte header high byte first: two bytes of id, four of session (1) and four of
// return code (0). Frame puts the 4-byte length in front, so Message(8) is 14 bytes on the wire
// and is reported as message 8 1 0 with an empty body.
Bytes Message(uint8_t id, Bytes body = {}) {
    Bytes frame{0, id, 0, 0, 0, 1, 0, 0, 0, 0};
    frame.insert(frame.end(), body.begin(), body.end());
    return Frame(frame);
}

TEST(SocketClient, TwoFramesInOneReadAreBothDeliveredInOrder) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    Bytes both = Message(1, {0xA1});
    Bytes second = Message(2, {0xB2, 0xB3});
    both.insert(both.end(), second.begin(), second.end());
    peer.Send(both);
    ASSERT_TRUE(harness.RunUntilEvents(3));
    EXPECT_EQ(harness.events(), (Events{"connected", "message 1 1 0 A1", "message 2 1 0 B2B3"}));
    // Equal step numbers show that both frames were delivered in the same step, not one per step.
    EXPECT_EQ(harness.eventSteps()[1], harness.eventSteps()[2]);
}

TEST(SocketClient, AFrameSplitOverThreeReadsWithItsPrefixSplitIsDeliveredOnce) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    Bytes frame = Message(6, {1, 2, 3, 4, 5, 6});
    ByteSpan all(frame);
    // Two of the four prefix bytes, so the length is not known yet.
    peer.Send(all.subspan(0, 2));
    ASSERT_TRUE(harness.RunUntil([&] { return Buffered(harness) == 2; }));
    // Now 9 of the 20 bytes are there: the whole prefix and half of the header. The length is
    // known, but nothing may be delivered.
    peer.Send(all.subspan(2, 7));
    ASSERT_TRUE(harness.RunUntil([&] { return Buffered(harness) == 9; }));
    EXPECT_EQ(harness.events().size(), 1u);
    peer.Send(all.subspan(9));
    ASSERT_TRUE(harness.RunUntilEvents(2));
    harness.Settle();
    EXPECT_EQ(harness.events(), (Events{"connected", "message 6 1 0 010203040506"}));
    EXPECT_EQ(Buffered(harness), 0u);
}

TEST(SocketClient, LargeFramesOfManySizesBackToBackAreDeliveredWholeAndInOrder) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    std::vector<Bytes> bodies;
    harness.OnMessage([&](uint32_t, uint32_t, uint32_t, ByteSpan body) {
        bodies.emplace_back(body.begin(), body.end());
    });
    // Small and large frames mixed, so that reads of every size end inside frames.
    auto bodyLength = [](size_t i) { return i * 7919 % 70000; };
    const size_t count = 60;
    Bytes stream;
    for (size_t i = 0; i < count; ++i) {
        // Each body is filled with its own index, so a byte that slips into a neighbouring frame
        // shows. The lengths jump about: frame 0 is empty, frame 8 has 63352 bytes and frame 9 has
        // 71271 - 70000 = 1271.
        Bytes frame = Message(uint8_t(i), Bytes(bodyLength(i), uint8_t(i)));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    peer.Send(stream);
    ASSERT_TRUE(harness.RunUntil([&] { return bodies.size() == count; }));
    for (size_t i = 0; i < count; ++i)
        ASSERT_EQ(bodies[i], Bytes(bodyLength(i), uint8_t(i))) << "frame " << i;
    EXPECT_EQ(Buffered(harness), 0u);
}

TEST(SocketClient, AZeroLengthPrefixAloneWaitsForMoreBytes) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    peer.Send(Bytes{0, 0, 0, 0});
    ASSERT_TRUE(harness.RunUntil([&] { return Buffered(harness) == 4; }));
    // Gives the client time to act on the bare prefix; it must neither deliver a message nor
    // close.
    harness.Settle();
    EXPECT_EQ(harness.events(), Events{"connected"});
    EXPECT_TRUE(harness.client().IsConnected());
    // One more byte completes an empty frame, which has no room for a header.
    peer.Send(Bytes{0});
    ASSERT_TRUE(harness.RunUntilEvents(2));
    EXPECT_EQ(harness.events(), (Events{"connected", "disconnected"}));
    EXPECT_TRUE(harness.log().Has(
        "OnDisconnected in socket client : message of 0 bytes is shorter than its 10-byte header"));
}

TEST(SocketClient, AConnectThatIsNeverAnsweredTimesOut) {
    ClientHarness harness;
    LoopbackPeer silent(0);
    silent.Fill();
    // The second argument is the limit on the connect attempt. A value of 1 lets it run out soon,
    // while the test of an early send passes 60 to keep the time-out from getting in first.
    harness.Configure(silent.port(), 1);
    harness.client().SendConnect();
    ASSERT_TRUE(harness.RunUntilEvents(1));
    harness.Settle();
    EXPECT_EQ(harness.events(), Events{"disconnected"});
    EXPECT_EQ(harness.log().Count("connect time out !"), 1);
    EXPECT_FALSE(harness.client().IsConnected());
}

TEST(SocketClient, ARefusedConnectReportsDisconnectedOnceAndNamesTheCause) {
    ClientHarness harness;
    uint16_t port = ClosedPort();
    harness.Configure(port);
    harness.client().SendConnect();
    ASSERT_TRUE(harness.RunUntilEvents(1));
    harness.Settle();
    // A failed attempt is reported as disconnected even though connected never came.
    EXPECT_EQ(harness.events(), Events{"disconnected"});
    EXPECT_EQ(harness.log().Count("connect to 127.0.0.1:" + std::to_string(port) +
                                  " failed : Connection refused"),
              1);
}

TEST(SocketClient, APeerCloseIsReportedOnce) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    EXPECT_TRUE(harness.client().IsConnectionValide());
    peer.Close();
    ASSERT_TRUE(harness.RunUntilEvents(2));
    harness.Settle();
    EXPECT_EQ(harness.events(), (Events{"connected", "disconnected"}));
    EXPECT_EQ(harness.log().Count("OnDisconnected in socket client : bytesRead < 1"), 1);
    EXPECT_FALSE(harness.client().IsConnected());
    EXPECT_FALSE(harness.client().IsConnectionValide());
    // A send on the closed connection leaves a log line and must not throw.
    harness.client().Send(1, 1, 1, Bytes{});
    EXPECT_TRUE(harness.log().Has("client.connected----->>false"));
}

TEST(SocketClient, AResetConnectionIsReportedOnceWhetherReadOrWriteSeesIt) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    peer.Close(true);
    // Either a failing write or the read may notice the reset first. The loop keeps writing until
    // the client knows, at most 50 times, and whichever side wins, a single disconnected event has
    // to come out.
    for (int i = 0; i < 50 && harness.client().IsConnected(); ++i)
        harness.client().Send(1, 1, 1, Bytes(1000));
    ASSERT_TRUE(harness.RunUntilEvents(2));
    harness.Settle();
    EXPECT_EQ(harness.Count("disconnected"), 1);
}

TEST(SocketClient, SendConnectReconnectsAfterAClose) {
    ClientHarness harness;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    peer.Close();
    ASSERT_TRUE(harness.RunUntilEvents(2));
    harness.client().SendConnect();
    // The same listener takes the second connection. Connect cannot be used here, because it waits
    // for exactly one connected event and this is the second.
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(harness.RunUntilEvents(3));
    peer.Send(Message(8));
    harness.client().Send(9, 0, 0, Bytes{});
    // An empty request from the client is 18 bytes, 4 of prefix and 14 of header. The id follows
    // the prefix in two bytes, so its low byte is at index 5.
    EXPECT_EQ(peer.Receive(18)[5], 9);
    ASSERT_TRUE(harness.RunUntilEvents(4));
    EXPECT_EQ(harness.events(),
              (Events{"connected", "disconnected", "connected", "message 8 1 0 "}));
}

TEST(SocketClient, ATransportTornDownBySendingTooEarlyConnectsAgain) {
    ClientHarness harness;
    LoopbackPeer silent(0);
    silent.Fill();
    harness.Configure(silent.port(), 60);
    harness.client().SendConnect();
    harness.client().Send(1, 1, 1, Bytes{});  // no attempt has completed yet
    ASSERT_TRUE(harness.RunUntilEvents(1));
    EXPECT_EQ(harness.events(), Events{"disconnected"});

    LoopbackPeer peer;
    // The same client is pointed at a new port, which shows that nothing of the abandoned attempt
    // stands in the way.
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    peer.Send(Message(3));
    ASSERT_TRUE(harness.RunUntilEvents(3));
    EXPECT_EQ(harness.events(), (Events{"disconnected", "connected", "message 3 1 0 "}));
}

TEST(SocketClient, AFrameLongerThanTheLimitClosesTheConnection) {
    ClientHarness harness;
    // The default is 16 MiB; it is lowered before connecting so that a few bytes reach the limit.
    EXPECT_EQ(harness.client().maxFrameLength, 16u << 20);
    harness.client().maxFrameLength = 64;
    LoopbackPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(harness, peer));
    // The length counts header and body without the prefix: 10 + 54 = 64, which must still pass.
    Bytes frames = Message(1, Bytes(54));  // exactly the limit
    // A prefix of 65 followed by only one byte of its frame, so the client has to refuse on the
    // prefix alone and not wait for the rest.
    frames.insert(frames.end(), {0, 0, 0, 65, 0});
    peer.Send(frames);
    ASSERT_TRUE(harness.RunUntilEvents(3));
    // The first 12 characters cover id and session and leave out the long run of zero bytes.
    EXPECT_EQ(harness.events()[1].substr(0, 12), "message 1 1 ");
    EXPECT_EQ(harness.events()[2], "disconnected");
    EXPECT_TRUE(harness.log().Has(
        "OnDisconnected in socket client : frame length 65 is above the limit of 64 bytes"));
    // The event alone would not prove that the socket was closed; the peer has to see the end of
    // the stream too.
    EXPECT_TRUE(peer.SeesEnd());
}

}  // namespace
}  // namespace velmor
