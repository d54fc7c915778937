#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "net/bytes.h"

namespace velmor {

// A growable in-memory byte stream with a position. Writes at the position
// overwrite or extend the content; reads advance the position.
class ByteStream {
  public:
    ByteStream() = default;
    explicit ByteStream(Bytes data) : data_(std::move(data)) {}

    size_t Length() const { return data_.size(); }
    size_t Position() const { return position_; }
    // Throws when the position lies beyond the end.
    void Seek(size_t position) {
        if (position > data_.size())
            ThrowBeyondEnd(position);
        position_ = position;
    }
    void Write(ByteSpan bytes);
    // Into an empty stream the bytes are taken over, not copied.
    void Write(Bytes&& bytes);
    // Copies up to count bytes from the position; returns how many were copied.
    size_t Read(uint8_t* out, size_t count) {
        size_t n = std::min(count, data_.size() - position_);
        if (n > 0)
            std::memcpy(out, data_.data() + position_, n);
        position_ += n;
        return n;
    }
    // The bytes between the position and the end.
    ByteSpan Remaining() const { return ByteSpan(data_).subspan(position_); }
    // All the bytes, wherever the position is.
    ByteSpan Content() const { return data_; }
    Bytes ToArray() const { return data_; }
    // The content, moved out; the stream is left empty.
    Bytes TakeContent();
    // Keeps only the bytes from the position on, moved to the start; the
    // position ends after them, where the next write appends.
    void KeepRemaining();
    // Hands the first length bytes over in front (its old content is dropped
    // and its memory holds what is kept) and keeps the rest as KeepRemaining.
    void MoveFrontInto(size_t length, Bytes& front);
    // Empties the stream and gives its memory back.
    void Release();

  private:
    [[noreturn]] void ThrowBeyondEnd(size_t position) const;

    Bytes data_;
    size_t position_ = 0;
};

}  // namespace velmor
