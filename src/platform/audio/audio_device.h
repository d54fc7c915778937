#pragma once

#include "platform/sdl/sdl.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/audio/audio_mixer.h"

namespace velmor {

// No audio output could be opened, not even SDL's dummy driver.
class AudioDeviceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The sound card: SDL's audio output, whose audio thread fills each buffer with
// AudioMixer::Mix. Where no sound device opens, SDL's dummy driver takes the sound, so
// a machine without a sound card runs the same. SDL has one audio driver per process.
class AudioDevice {
  public:
    // Opens the output of the SDL audio driver that SDL_AUDIODRIVER names (SDL's own
    // choice without it) at the mixer's rate and channels.
    explicit AudioDevice(std::shared_ptr<AudioMixer> mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The SDL audio driver in use ("dummy" where no sound device opened).
    const std::string& driver() const { return driver_; }

  private:
    static void Fill(void* self, Uint8* stream, int bytes);
    // Starts SDL's audio and opens the default output; false, with the reason, if either fails.
    bool Open(std::string& why);

    std::shared_ptr<AudioMixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::string driver_;
};

}  // namespace velmor
