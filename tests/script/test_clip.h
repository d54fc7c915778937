#pragma once

#include <cstdint>
#include <string>

namespace velmor::test {

// Writes a small video with the codec libraries: `frames` pictures of `width` × `height`
// at `rate` a second, lossless (FFV1 in Matroska), picture i all of the colour
// (ClipRed(i), 40, 200); with `sound`, a mono track of the constant 0.25 at 48 kHz.
void WriteTestClip(const std::string& path, int frames, int rate, int width, int height,
                   bool sound);
constexpr uint8_t ClipRed(int frame) {
    return static_cast<uint8_t>(20 * frame + 10);
}

}  // namespace velmor::test
