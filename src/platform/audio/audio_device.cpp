#include "platform/audio/audio_device.h"

#include "platform/audio/alsa_messages.h"
#include "platform/engine/log.h"

namespace velmor {

AudioDevice::AudioDevice(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {
    // Without the library there is no output at all, not even the dummy driver.
    LoadSdlOr<AudioDeviceError>("no audio output could be opened: ");
    std::string why;
    AlsaMessages alsa;
    bool opened = Open(why);
    if (std::string said = alsa.Take(); !said.empty()) {
        said = "the sound library said: " + said;
        if (opened)
            Log::Info(said);
        else
            why += "; " + said;
    }
    if (!opened) {
        Log::Warning("no sound device could be opened (" + why +
                     "); sound goes to SDL's dummy audio driver");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = Open(why);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened)
            throw AudioDeviceError("no audio output could be opened: " + why);
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    // Closing waits for the audio thread, so the mixer outlives its last buffer.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer_->frequency();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(mixer_->channels());
    wanted.samples = 1024;
    wanted.callback = &AudioDevice::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts the mixer's format to the card's.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    driver_ = SDL_GetCurrentAudioDriver();
    return true;
}

// SDL's audio thread.
void AudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<AudioDevice*>(self);
    int frames = bytes / static_cast<int>(sizeof(float) * device.mixer_->channels());
    device.mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace velmor
