#include "platform/base/block_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace velmor {
namespace {

constexpr size_t kBlock = BlockPipeline::kBlockBytes;

std::string Patterned(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 131 % 251);
    return bytes;
}

// A transfer's body: pieces of changing sizes out of one buffer that is scribbled over as
// soon as each call returns, far beyond the blocks in flight.
void Feed(const BlockPipeline::Feeder& feeder, const std::string& bytes, bool ended) {
    std::vector<uint8_t> buffer(40000);
    for (size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 7 % 40000 + 1) {
        piece = std::min(piece, bytes.size() - at);
        std::copy_n(bytes.data() + at, piece, buffer.begin());
        feeder(buffer.data(), piece);
        std::fill(buffer.begin(), buffer.end(), uint8_t{0xee});
    }
    if (ended)
        feeder(nullptr, 0);
}

// Both consumers get every byte in order, on the pipeline threads or inline, whatever the
// size: the first by the end of the stream, the second by Finish, and both by Finish when
// the feeder is not told of the end.
TEST(BlockPipeline, GivesEveryByteInOrderToTheFirstByTheEndAndToTheSecondByFinish) {
    for (size_t size :
         {size_t{0}, size_t{1}, BlockPipeline::kInlineBytes, BlockPipeline::kInlineBytes + 1,
          kBlock - 1, kBlock, kBlock + 1, kBlock * BlockPipeline::kBlocksInFlight * 3 + 17}) {
        const std::string bytes = Patterned(size);
        for (bool ended : {true, false}) {
            std::string written, digested;
            auto append = [](std::string& to) {
                return [&to](const uint8_t* data, size_t length) {
                    to.append(reinterpret_cast<const char*>(data), length);
                    return true;
                };
            };
            BlockPipeline pipeline(append(written), append(digested));
            std::string writtenAtTheEnd;
            std::thread transfer([&, feeder = pipeline.MakeFeeder()] {
                Feed(feeder, bytes, ended);
                // Without the end the first consumer may still be writing.
                if (ended)
                    writtenAtTheEnd = written;
            });
            transfer.join();
            if (ended) {
                EXPECT_EQ(writtenAtTheEnd, bytes) << size;
            }
            EXPECT_TRUE(pipeline.Finish()) << size;
            EXPECT_EQ(written, bytes) << size << (ended ? " ended" : "");
            EXPECT_EQ(digested, bytes) << size << (ended ? " ended" : "");
        }
    }
}

// A consumer that refuses a block (a full disk) gets nothing more, and the arriving side
// learns of it at its next piece or at the end, so the transfer stops.
TEST(BlockPipeline, AConsumerThatRefusesStopsTheStream) {
    const std::string piece(kBlock, 'p');
    const auto* data = reinterpret_cast<const uint8_t*>(piece.data());
    std::atomic<int> calls{0};
    BlockPipeline pipeline([&](const uint8_t*, size_t) { return ++calls == 1; });
    auto feeder = pipeline.MakeFeeder();
    bool stopped = false;
    for (int i = 0; i < 64 && !stopped; ++i) {
        try {
            feeder(data, piece.size());
        } catch (const BlockPipelineError&) {
            stopped = true;
        }
    }
    if (!stopped) {
        EXPECT_THROW(feeder(nullptr, 0), BlockPipelineError);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(pipeline.Finish());

    BlockPipeline small([](const uint8_t*, size_t) { return false; });
    auto smallFeeder = small.MakeFeeder();
    smallFeeder(data, 10);
    EXPECT_THROW(smallFeeder(nullptr, 0), BlockPipelineError);
    EXPECT_FALSE(small.Finish());

    // A second stage that refuses is told by Finish.
    BlockPipeline digestFails([](const uint8_t*, size_t) { return true; },
                              [](const uint8_t*, size_t) { return false; });
    auto digestFeeder = digestFails.MakeFeeder();
    digestFeeder(data, piece.size());
    try {
        digestFeeder(nullptr, 0);
    } catch (const BlockPipelineError&) {
        // The end knows of it only when the second stage refused before the end waited.
    }
    EXPECT_FALSE(digestFails.Finish());
}

}  // namespace
}  // namespace velmor
