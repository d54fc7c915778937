/*
 * Assembles little-endian integers from the stream's bytes. Every read goes through ReadExactly,
 * which checks the remaining length before it moves the position.
 */
#include "net/byte_reader.h"

#include <stdexcept>
#include <string>

namespace velmor {

void ByteReader::ThrowEndOfStream(size_t count) const {
    throw std::out_of_range("unexpected end of stream: " + std::to_string(count) +
                            " bytes wanted, " + std::to_string(stream_->Remaining().size()) +
                            " left");
}

// The bytes 34 12 give 0x1234. Each byte is widened to 64 bits before its shift, as shifts of up
// to 56 would overflow an int.
template <class T>
T ByteReader::ReadLittleEndian() {
    uint8_t bytes[sizeof(T)];
    ReadExactly(bytes, sizeof(T));
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= uint64_t(bytes[i]) << (8 * i);
    return static_cast<T>(value);
}

uint8_t ByteReader::ReadByte() {
    return ReadLittleEndian<uint8_t>();
}
uint16_t ByteReader::ReadUInt16() {
    return ReadLittleEndian<uint16_t>();
}
// Read as unsigned, then converted, so FF FF becomes -1.
int16_t ByteReader::ReadInt16() {
    return static_cast<int16_t>(ReadLittleEndian<uint16_t>());
}
int32_t ByteReader::ReadInt32() {
    return static_cast<int32_t>(ReadLittleEndian<uint32_t>());
}
uint32_t ByteReader::ReadUInt32() {
    return ReadLittleEndian<uint32_t>();
}
int64_t ByteReader::ReadInt64() {
    return static_cast<int64_t>(ReadLittleEndian<uint64_t>());
}

// A count of 0 gives an empty array.
Bytes ByteReader::ReadBytes(size_t count) {
    Bytes bytes(count);
    ReadExactly(bytes.data(), count);
    return bytes;
}

}  // namespace velmor
