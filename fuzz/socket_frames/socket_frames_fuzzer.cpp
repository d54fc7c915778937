// The game connection's receive path without the socket: bytes arrive in reads of any
// size, the reassembler cuts whole frames and the game client splits off each header and
// delivers the message at the next fixed step. What is delivered, put back into frames, is
// exactly the start of what arrived, and nothing is lost or invented in between.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "net/frame_reassembler.h"
#include "net/game_client.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace {

using namespace velmor;

void Require(bool holds) {
    if (!holds)
        std::abort();
}

void AppendBigEndian(Bytes& out, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

Engine* engine = nullptr;
Bytes delivered;

void Deliver() {
    for (int frame = 0; frame < 16 && GameClient::Instance()->PendingMessages() > 0; ++frame)
        engine->RunFrame();
    Require(GameClient::Instance()->PendingMessages() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogType, std::string_view) {});
    engine = new Engine(ClockMode::Virtual);
    GameClient::Instance()->SetCallbacks(
        nullptr, nullptr, [](uint32_t id, uint32_t session, uint32_t ret, ByteSpan body) {
            AppendBigEndian(delivered, GameClient::kIncomingHeaderLength + body.size(), 4);
            AppendBigEndian(delivered, id, 2);
            AppendBigEndian(delivered, session, 4);
            AppendBigEndian(delivered, ret, 4);
            delivered.insert(delivered.end(), body.begin(), body.end());
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const auto limit = input.ConsumeIntegralInRange<uint32_t>(0, 1 << 12);
    FrameReassembler frames;
    Bytes arrived;
    delivered.clear();
    bool closed = false;
    while (input.remaining_bytes() > 0 && !closed) {
        Bytes read = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(1, 300));
        arrived.insert(arrived.end(), read.begin(), read.end());
        auto oversized = frames.Append(read, limit);
        ByteStream& stream = frames.stream();
        try {
            if (stream.Position() == 0)
                stream.KeepRemaining();
            else
                GameClient::Instance()->DispatchFrames(stream);
        } catch (const std::invalid_argument&) {
            closed = true;  // a frame shorter than its header ends the connection
        }
        Deliver();
        Require(delivered.size() <= arrived.size() &&
                std::equal(delivered.begin(), delivered.end(), arrived.begin()));
        if (oversized) {
            Require(*oversized > limit);
            closed = true;
        }
        if (!closed)
            Require(delivered.size() + frames.BufferedLength() == arrived.size());
    }
    return 0;
}
