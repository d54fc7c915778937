/*
 * Keeps bytes in one vector with a position that never passes its end. That rule lets the
 * subtractions of position from size go unchecked.
 */
#include "net/byte_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmor {

void ByteStream::ThrowBeyondEnd(size_t position) const {
    throw std::out_of_range("cannot seek to " + std::to_string(position) + " in a stream of " +
                            std::to_string(data_.size()) + " bytes");
}

// With 10 bytes and the position at 8, writing 5 overwrites 2, appends 3 and ends at 13.
void ByteStream::Write(ByteSpan bytes) {
    size_t overwritten = std::min(bytes.size(), data_.size() - position_);
    if (overwritten > 0)
        std::memcpy(data_.data() + position_, bytes.data(), overwritten);
    data_.insert(data_.end(), bytes.begin() + overwritten, bytes.end());
    position_ += bytes.size();
}

void ByteStream::Write(Bytes&& bytes) {
    if (!data_.empty()) {
        Write(ByteSpan(bytes));
        return;
    }
    data_ = std::move(bytes);
    position_ = data_.size();
}

Bytes ByteStream::TakeContent() {
    position_ = 0;
    return std::exchange(data_, Bytes());
}

void ByteStream::KeepRemaining() {
    size_t kept = data_.size() - position_;
    // The ranges can overlap, hence memmove.
    if (position_ > 0 && kept > 0)
        std::memmove(data_.data(), data_.data() + position_, kept);
    data_.resize(kept);
    position_ = kept;
}

void ByteStream::MoveFrontInto(size_t length, Bytes& front) {
    // Checked before the swap, so a failure changes neither side.
    if (length > data_.size())
        throw std::out_of_range("cannot take " + std::to_string(length) +
                                " bytes from a stream of " + std::to_string(data_.size()) +
                                " bytes");
    // Taking 6 of 8 bytes leaves 6 in front, and 2 here with the position at 2.
    std::swap(data_, front);
    data_.assign(front.begin() + length, front.end());
    front.resize(length);
    position_ = data_.size();
}

void ByteStream::Release() {
    // Swapping with a temporary frees the memory, which clear would keep.
    Bytes().swap(data_);
    position_ = 0;
}

}  // namespace velmor
