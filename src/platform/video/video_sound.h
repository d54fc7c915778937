#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_samples.h"

namespace velmor {

// The whole sound track of a video file, decoded to floats at its own rate, mono or stereo
// as it is (more channels are mixed down to stereo); the mixer resamples it and plays mono
// on both sides. Null when the file has no sound. Throws VideoFileError when the track
// does not decode.
std::shared_ptr<const AudioSamples> ReadVideoSound(const std::string& path);

}  // namespace velmor
