/*
 * Appends received bytes, then walks the length prefixes from the start until a frame is
 * incomplete or too long.
 */
#include "net/frame_reassembler.h"

namespace velmor {

std::optional<uint32_t> FrameReassembler::Append(ByteSpan bytes, uint32_t limit) {
    stream_.Seek(stream_.Length());
    stream_.Write(bytes);
    stream_.Seek(0);
    while (RemainingBytes() > 4) {
        uint32_t frameLength = reader_.ReadUInt32WithEdian();
        if (frameLength > limit) {
            // Steps back over the prefix, so the position again marks the end of the whole frames.
            stream_.Seek(stream_.Position() - 4);
            return frameLength;
        }
        if (RemainingBytes() < frameLength) {
            stream_.Seek(stream_.Position() - 4);
            break;
        }
        stream_.Seek(stream_.Position() + frameLength);
    }
    return std::nullopt;
}

}  // namespace velmor
