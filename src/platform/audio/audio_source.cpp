/*
 * Drives one mixer voice for a component, from the constructor that adds it to the destructor that
 * removes it. Volume, pitch and loop are kept here and pushed together on every change, while the
 * playing state and time are read back from the mixer.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_output.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace velmor {

// mixer_ is declared before voice_, so it is already set when AddVoice runs.
AudioSource::AudioSource() : mixer_(AudioOutput::Current().mixer()), voice_(mixer_->AddVoice()) {}

AudioSource::~AudioSource() {
    mixer_->RemoveVoice(voice_);
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    // Clearing the clip hands the voice null samples.
    mixer_->SetSamples(voice_, clip_ ? clip_->data() : nullptr);
}

void AudioSource::set_volume(float volume) {
    // Out-of-range values are pulled in: 1.5 becomes 1 and -0.2 becomes 0.
    levels_.volume = std::clamp(volume, 0.0f, 1.0f);
    PushLevels();
}

void AudioSource::set_pitch(float pitch) {
    // Pitch has a floor but no ceiling: -1 becomes 0, 3 stays 3.
    levels_.pitch = std::max(pitch, 0.0f);
    PushLevels();
}

void AudioSource::set_loop(bool loop) {
    levels_.loop = loop;
    PushLevels();
}

void AudioSource::PushLevels() {
    mixer_->SetLevels(voice_, levels_);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("the audio source on " + sceneObject().name() + " has no clip to play");
        return;
    }
    mixer_->Play(voice_);
}

void AudioSource::Stop() {
    mixer_->Stop(voice_);
}

void AudioSource::Pause() {
    mixer_->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    mixer_->SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
    VoiceState state = mixer_->State(voice_);
    return state.playing && !state.paused;
}

float AudioSource::time() const {
    return static_cast<float>(mixer_->State(voice_).time);
}

void AudioSource::set_time(float seconds) {
    mixer_->Seek(voice_, seconds);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace velmor
