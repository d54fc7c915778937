#pragma once

#include <cstdint>
#include <vector>

namespace velmor {

// Decoded sound: interleaved samples in -1..1, `channels` to a frame, `frequency` frames
// a second. Never changed once made, so the audio thread reads it without a lock.
struct AudioSamples {
    std::vector<float> data;
    int channels = 1;
    int frequency = 44100;

    int64_t frames() const {
        return channels > 0 ? static_cast<int64_t>(data.size()) / channels : 0;
    }
};

}  // namespace velmor
