#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/audio_samples.h"

namespace velmor {

// An audio file that cannot be read or decoded; the text names the file.
class AudioFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Decodes the bytes of a WAV file (through SDL) or an Ogg Vorbis file (through stb_vorbis),
// told apart by their first bytes. `name` names the file in errors.
AudioSamples DecodeAudioFile(const std::vector<uint8_t>& bytes, const std::string& name);

}  // namespace velmor
