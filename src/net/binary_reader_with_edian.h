#pragma once

#include <cstdint>

#include "net/byte_reader.h"

namespace velmor {

// The frame prefix reader: little-endian reads plus one big-endian 32-bit read.
class BinaryReaderWithEdian : public ByteReader {
  public:
    using ByteReader::ByteReader;

    uint32_t ReadUInt32WithEdian() {
        uint8_t bytes[4];
        ReadExactly(bytes, 4);
        return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
               uint32_t(bytes[3]);
    }
};

}  // namespace velmor
