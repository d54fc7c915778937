/*
 * Pins the byte layout, the modes and the errors of ByteBuffer, and the byte order of the frame
 * prefix reader. Integers and string counts are expected low byte first, floats and doubles high
 * byte first. A buffer made without data writes and one made from bytes reads, so the round trip
 * copies the writer's bytes into a second buffer and must read them back in the order they were
 * written.
 */
#include "net/byte_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "net/binary_reader_with_edian.h"

namespace velmor {
namespace {

struct WriteCase {
    const char* name;
    std::function<void(ByteBuffer&)> write;
    Bytes expected;
};

TEST(ByteBuffer, WritesTheDocumentedBytes) {
    const WriteCase cases[] = {
        {"WriteFloat(1.0)", [](ByteBuffer& b) { b.WriteFloat(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
        {"WriteInt(1)", [](ByteBuffer& b) { b.WriteInt(1); }, {0x01, 0x00, 0x00, 0x00}},
        {"WriteString(abc)",
         [](ByteBuffer& b) { b.WriteString("abc"); },
         {0x03, 0x00, 0x61, 0x62, 0x63}},
        {"WriteShort", [](ByteBuffer& b) { b.WriteShort(0x0102); }, {0x02, 0x01}},
        {"WriteLong",
         [](ByteBuffer& b) { b.WriteLong(-2); },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"WriteDouble(1.0)",
         [](ByteBuffer& b) { b.WriteDouble(1.0); },
         {0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"WriteBytes has no count",
         [](ByteBuffer& b) {
             b.WriteBytes(Bytes{9, 8});
         },
         {9, 8}},
    };
    for (const auto& c : cases) {
        // A fresh buffer for each case, so the expected bytes are the full content and not a tail.
        ByteBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(buffer.ToBytes(), c.expected) << c.name;
    }
}

TEST(ByteBuffer, TakeBytesHandsTheContentOverAndLeavesTheBufferEmpty) {
    ByteBuffer buffer;
    const Bytes first{1};
    buffer.WriteBytes(ByteSpan(first));
    buffer.WriteBytes(Bytes{2, 3});
    EXPECT_EQ(buffer.TakeBytes(), (Bytes{1, 2, 3}));
    EXPECT_TRUE(buffer.ToBytes().empty());

    // The buffer is empty again and still in write mode, the state in which an array can be taken
    // over instead of appended.
    Bytes frame(100, 7);
    // Noted before the move, since frame must not be relied on afterwards. The same address at the
    // end shows that neither the write nor the take copied the block.
    const uint8_t* block = frame.data();
    buffer.WriteBytes(std::move(frame));
    Bytes taken = buffer.TakeBytes();
    EXPECT_EQ(taken, Bytes(100, 7));
    EXPECT_EQ(taken.data(), block) << "an array written into an empty buffer is not copied";
}

TEST(ByteBuffer, ReadsWhatTheWriterWrote) {
    ByteBuffer writer;
    writer.WriteByte(7);
    writer.WriteShort(65535);
    writer.WriteInt(-5);
    // The same four bytes, all ones, are read back below as unsigned, giving 0xFFFFFFFF.
    writer.WriteInt(-1);
    writer.WriteLong(1234567890123LL);
    writer.WriteFloat(2.5f);
    writer.WriteDouble(-0.125);
    writer.WriteString("h\xC3\xA9llo");
    // WriteBytes adds no count, so this 2 is the one ReadBytes() takes. It covers AA and BB and
    // leaves CC for the read with an explicit length.
    writer.WriteInt(2);
    writer.WriteBytes(Bytes{0xAA, 0xBB, 0xCC});

    ByteBuffer reader(writer.ToBytes());
    EXPECT_EQ(reader.ReadByte(), 7);
    EXPECT_EQ(reader.ReadShort(), 65535);
    EXPECT_EQ(reader.ReadInt(), -5);
    EXPECT_EQ(reader.ReadUnit32(), 0xFFFFFFFFu);
    EXPECT_EQ(reader.ReadLong(), 1234567890123LL);
    EXPECT_EQ(reader.ReadFloat(), 2.5f);
    EXPECT_EQ(reader.ReadDouble(), -0.125);
    EXPECT_EQ(reader.ReadString(), "h\xC3\xA9llo");
    EXPECT_EQ(reader.ReadBytes(), (Bytes{0xAA, 0xBB}));
    EXPECT_EQ(reader.ReadBytes(1), (Bytes{0xCC}));
    EXPECT_THROW(reader.ReadByte(), std::out_of_range);
}

TEST(ByteBuffer, BadInputGivesClearErrorsOrReplacementCharacters) {
    // Invalid UTF-8 becomes U+FFFD.
    ByteBuffer text(Bytes{0x03, 0x00, 'a', 0xFF, 'b'});
    // The count of 3 covers a, FF and b. FF cannot occur in UTF-8 and turns into the three bytes
    // of U+FFFD. The literal is split because b is a hex digit and would otherwise join the \xBD
    // escape.
    EXPECT_EQ(text.ReadString(),
              "a\xEF\xBF\xBD"
              "b");
    // Counts that lie about what follows.
    EXPECT_THROW(ByteBuffer(Bytes{0x05, 0x00, 'a'}).ReadString(), std::out_of_range);
    // The largest counts with nothing behind them must end in out_of_range too, not in an
    // allocation error.
    EXPECT_THROW(ByteBuffer(Bytes{0xFF, 0xFF}).ReadString(), std::out_of_range);
    EXPECT_THROW(ByteBuffer(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).ReadBytes(), std::out_of_range);
    ByteBuffer shortInt(Bytes{1, 2, 3});
    EXPECT_THROW(shortInt.ReadInt(), std::out_of_range);
    EXPECT_EQ(shortInt.ReadBytes(3), (Bytes{1, 2, 3})) << "a failed read consumes nothing";
    // A string that a 16-bit count cannot describe.
    ByteBuffer tooLong;
    // 70000 is above 65535, the largest two-byte count. The refusal must come without leaving a
    // count or part of the text in the buffer.
    EXPECT_THROW(tooLong.WriteString(std::string(70000, 'x')), std::length_error);
    EXPECT_TRUE(tooLong.ToBytes().empty());
}

TEST(ByteBuffer, OperationsOfTheOtherModeOrAfterCloseAreErrors) {
    ByteBuffer absent{std::optional<Bytes>()};
    absent.WriteByte(1);
    EXPECT_EQ(absent.ToBytes(), Bytes{1}) << "absent data falls back to write mode";

    ByteBuffer writeMode;
    EXPECT_THROW(writeMode.ReadByte(), std::logic_error);
    EXPECT_THROW(writeMode.ReadString(), std::logic_error);
    ByteBuffer readMode(Bytes{1, 2});
    EXPECT_THROW(readMode.WriteInt(1), std::logic_error);
    EXPECT_THROW(readMode.ToBytes(), std::logic_error);
    EXPECT_THROW(readMode.TakeBytes(), std::logic_error);
    EXPECT_THROW(readMode.Flush(), std::logic_error);
    readMode.Close();
    // Both bytes are still unread, so the error comes from closing and not from a lack of data,
    // whose out_of_range is a logic_error as well.
    EXPECT_THROW(readMode.ReadByte(), std::logic_error);
    writeMode.Close();
    EXPECT_THROW(writeMode.WriteByte(1), std::logic_error);
    EXPECT_THROW(writeMode.ToBytes(), std::logic_error);
}

TEST(BinaryReaderWithEdian, ReadsTheFramePrefixBigEndian) {
    ByteStream stream(Bytes{0x00, 0x00, 0x01, 0x02, 0x01, 0x02, 0x03, 0x04});
    BinaryReaderWithEdian reader(stream);
    // The first four bytes, high byte first, make 0x0102 or 258. The plain read takes the next
    // four low byte first, 01 02 03 04 giving 0x04030201, and then nothing is left.
    EXPECT_EQ(reader.ReadUInt32WithEdian(), 0x0102u);
    EXPECT_EQ(reader.ReadUInt32(), 0x04030201u);
    EXPECT_THROW(reader.ReadUInt32WithEdian(), std::out_of_range);
}

}  // namespace
}  // namespace velmor
