#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_samples.h"

namespace velmor {

// The decoder module's reading of a video file's whole sound track, decoded to floats at
// its own rate, mono or stereo as it is (more channels are mixed down to stereo). Null when
// the file has no sound. Throws VideoFileError when the track does not decode.
std::shared_ptr<const AudioSamples> ReadSoundTrack(const std::string& path);

}  // namespace velmor
