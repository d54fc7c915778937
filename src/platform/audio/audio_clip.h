#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_decoding.h"
#include "platform/audio/audio_samples.h"
#include "platform/engine/object.h"

namespace velmor {

// A sound held in memory. Its samples are shared with the voices playing it, so a clip
// may be let go while it still sounds.
class AudioClip : public Object {
  public:
    // Samples must hold whole frames of 1 or more channels at a rate above 0.
    AudioClip(std::string name, AudioSamples samples);

    // Decodes a WAV or Ogg Vorbis file, named after the file without its extension;
    // AudioFileError names the file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // Decodes the bytes of a WAV or Ogg Vorbis file; `name` names the clip and the errors.
    static std::shared_ptr<AudioClip> Decode(const std::string& name,
                                             const std::vector<uint8_t>& bytes);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const;
    // Frames (samples per channel).
    int64_t samples() const { return samples_->frames(); }
    int channels() const { return samples_->channels; }
    int frequency() const { return samples_->frequency; }
    const std::shared_ptr<const AudioSamples>& data() const { return samples_; }

  private:
    std::string name_;
    std::shared_ptr<const AudioSamples> samples_;
};

}  // namespace velmor
