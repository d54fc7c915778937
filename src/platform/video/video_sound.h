#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_samples.h"

namespace velmor {

// The whole sound track of a video file, decoded and converted to floats at `frequency`
// and `channels`; null when the file has no sound. Throws VideoFileError when the track
// does not decode.
std::shared_ptr<const AudioSamples> ReadVideoSound(const std::string& path, int frequency,
                                                   int channels);

}  // namespace velmor
