#pragma once

#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"

namespace velmor {

class Engine;

// The sound of one engine: its mixer, which every audio source plays on, and the device
// that plays the mix. A device opens only once enabled (the shell enables it, tests drive
// the mixer themselves) and then at the start of the frame after a sound first starts, so a
// game that plays no sound opens no sound card. One per engine, owned by the engine's
// FrameBegin hook, so the device closes with its engine.
class AudioOutput {
  public:
    static AudioOutput& Current();

    const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
    void EnableDevice() { deviceEnabled_ = true; }
    // Null until a device has opened.
    const AudioDevice* device() const { return device_.get(); }

  private:
    void OpenDeviceOnFirstSound();

    std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
    std::unique_ptr<AudioDevice> device_;
    bool deviceEnabled_ = false;
    bool deviceFailed_ = false;
};

}  // namespace velmor
