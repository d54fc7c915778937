#include "net/byte_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace velmor {

void ByteStream::Seek(size_t position) {
    if (position > data_.size())
        throw std::out_of_range("cannot seek to " + std::to_string(position) + " in a stream of " +
                                std::to_string(data_.size()) + " bytes");
    position_ = position;
}

void ByteStream::Write(ByteSpan bytes) {
    if (bytes.empty())
        return;
    size_t end = position_ + bytes.size();
    if (end > data_.size())
        data_.resize(end);
    std::memcpy(data_.data() + position_, bytes.data(), bytes.size());
    position_ = end;
}

size_t ByteStream::Read(uint8_t* out, size_t count) {
    size_t n = std::min(count, data_.size() - position_);
    if (n > 0)
        std::memcpy(out, data_.data() + position_, n);
    position_ += n;
    return n;
}

void ByteStream::SetLength(size_t length) {
    data_.resize(length);
    position_ = std::min(position_, length);
}

void ByteStream::Release() {
    Bytes().swap(data_);
    position_ = 0;
}

}  // namespace velmor
