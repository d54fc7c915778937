/*
 * Keeps a table of voices and adds those that play into one output buffer. The public calls take
 * the lock and change a voice's state; Mix reads that state under the same lock and moves the
 * positions on. At, ToPosition and MixVoice do not lock, so their callers must hold the lock
 * already. A voice plays only while it has samples: Play refuses without them and SetSamples stops
 * the voice, which lets MixVoice use the pointer unchecked.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmor {

AudioMixer::AudioMixer(int frequency, int channels) : frequency_(frequency), channels_(channels) {
    if (frequency < 1 || channels < 1)
        throw std::invalid_argument("an audio mixer needs a rate and channels above 0");
}

int AudioMixer::AddVoice() {
    std::lock_guard guard(lock_);
    // Ids count upwards and are not reused after RemoveVoice, so an old id does not reach a newer
    // voice.
    int id = nextVoice_++;
    voices_.emplace(id, Voice{});
    return id;
}

void AudioMixer::RemoveVoice(int voice) {
    std::lock_guard guard(lock_);
    voices_.erase(voice);
}

AudioMixer::Voice& AudioMixer::At(int voice) {
    // Shares the const lookup; casting const away is allowed because this object is not const
    // here.
    return const_cast<Voice&>(std::as_const(*this).At(voice));
}

const AudioMixer::Voice& AudioMixer::At(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        throw std::out_of_range("the audio mixer has no voice " + std::to_string(voice));
    return it->second;
}

void AudioMixer::SetLevels(int voice, VoiceLevels levels) {
    std::lock_guard guard(lock_);
    At(voice).levels = levels;
}

void AudioMixer::ToPosition(Voice& voice, double seconds) {
    // The negated test sends NaN to the start along with negative times.
    if (!voice.samples || !(seconds > 0)) {
        voice.position = 0;
        return;
    }
    // At 44100 frames a second, 2 seconds is frame 88200. A seek past the end lands on the length
    // itself, one past the last frame, and the next mix then ends or wraps the voice.
    voice.position =
        std::min(seconds * voice.samples->frequency, static_cast<double>(voice.samples->frames()));
}

void AudioMixer::SetSamples(int voice, std::shared_ptr<const AudioSamples> samples) {
    std::lock_guard guard(lock_);
    Voice& v = At(voice);
    v.samples = std::move(samples);
    v.playing = false;
    v.paused = false;
    v.position = 0;
}

void AudioMixer::Play(int voice) {
    std::lock_guard guard(lock_);
    Voice& v = At(voice);
    // A paused voice still counts as playing, so Play restarts it from 0; SetPaused(false) is the
    // way to go on from where it was held.
    if (v.playing)
        v.position = 0;
    v.playing = v.samples != nullptr;
    v.paused = false;
}

void AudioMixer::Stop(int voice) {
    std::lock_guard guard(lock_);
    Voice& v = At(voice);
    v.playing = false;
    v.paused = false;
    v.position = 0;
}

void AudioMixer::SetPaused(int voice, bool paused) {
    std::lock_guard guard(lock_);
    Voice& v = At(voice);
    v.paused = paused && v.playing;
}

void AudioMixer::Seek(int voice, double seconds) {
    std::lock_guard guard(lock_);
    ToPosition(At(voice), seconds);
}

VoiceState AudioMixer::State(int voice) const {
    std::lock_guard guard(lock_);
    const Voice& v = At(voice);
    double time = v.samples ? v.position / v.samples->frequency : 0;
    return {v.playing, v.paused, time};
}

bool AudioMixer::Sounding() const {
    std::lock_guard guard(lock_);
    return std::any_of(voices_.begin(), voices_.end(), [](const auto& entry) {
        return entry.second.playing && !entry.second.paused;
    });
}

void AudioMixer::Mix(float* out, int frames) {
    // Voices add to the buffer, so it has to start as silence. A negative frame count is treated
    // as 0.
    std::fill(out, out + static_cast<size_t>(std::max(frames, 0)) * channels_, 0.0f);
    std::lock_guard guard(lock_);
    for (auto& [id, voice] : voices_)
        if (voice.playing && !voice.paused)
            MixVoice(voice, out, frames);
    // Clamped only after all voices are summed: two voices at 0.8 make 1.6, which becomes 1.
    std::transform(out, out + static_cast<size_t>(std::max(frames, 0)) * channels_, out,
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
}

// Linear interpolation between neighbouring frames; a mono voice sounds on every output
// channel, a voice with more channels than the output gives only its first ones.
void AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const AudioSamples& samples = *voice.samples;
    const int64_t length = samples.frames();
    const float gain = std::clamp(voice.levels.volume, 0.0f, 1.0f);
    // Sample frames to move per output frame: 44100 Hz samples in a 48000 Hz mix at pitch 1 give
    // 0.91875. A pitch of 0 gives 0, so the voice holds its frame and does not end.
    const double step =
        std::max(voice.levels.pitch, 0.0f) * samples.frequency / static_cast<double>(frequency_);
    auto ended = [&] {
        if (voice.position < length)
            return false;
        if (voice.levels.loop && length > 0) {
            // Keeps the overshoot so the loop stays in time: position 1000.5 in 1000 frames
            // becomes 0.5. The length test above keeps empty samples from looping.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
            return false;
        }
        voice.playing = false;
        voice.position = 0;
        return true;
    };
    // Needed before the first read, since a seek or empty samples can leave the position at the
    // end.
    if (ended())
        return;
    for (int frame = 0; frame < frames; ++frame) {
        const auto at = static_cast<int64_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(at));
        int64_t next = at + 1;
        // The last frame has no neighbour: a looping voice blends it into frame 0, another voice
        // holds it.
        if (next >= length)
            next = voice.levels.loop ? 0 : at;
        for (int channel = 0; channel < channels_; ++channel) {
            int from = samples.channels == 1 ? 0 : channel;
            if (from >= samples.channels)
                continue;
            float a = samples.data[static_cast<size_t>(at * samples.channels + from)];
            float b = samples.data[static_cast<size_t>(next * samples.channels + from)];
            // At position 10.25 this takes three quarters of frame 10 and one quarter of frame 11.
            out[static_cast<size_t>(frame) * channels_ + channel] +=
                gain * (a + (b - a) * fraction);
        }
        voice.position += step;
        // Checked after each frame, so the next pass reads within the samples; the rest of the
        // buffer keeps what the other voices put there.
        if (ended())
            return;
    }
}

}  // namespace velmor
