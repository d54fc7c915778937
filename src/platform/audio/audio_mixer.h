#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/audio/audio_samples.h"

namespace velmor {

// What a source sets on its voice. Volume counts within 0..1 and pitch from 0 up (a
// pitch of 2 plays twice as fast and an octave higher); the mixer clamps them.
struct VoiceLevels {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

// Where a voice is, as of the last mix.
struct VoiceState {
    bool playing = false;  // started and not yet stopped or at its end (also while paused)
    bool paused = false;
    double time = 0;  // seconds into its samples
};

// Mixes the voices that play into interleaved float output. The main thread adds, starts,
// changes and reads voices; SDL's audio thread (or a test, standing in for it) calls Mix.
// One lock guards the voices: Mix holds it for one buffer and calls nothing outside the
// mixer, and the main thread's calls hold it for one change.
class AudioMixer {
  public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;

    explicit AudioMixer(int frequency = kFrequency, int channels = kChannels);

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    int AddVoice();
    void RemoveVoice(int voice);
    void SetLevels(int voice, VoiceLevels levels);
    // Gives the voice what it plays (null for nothing); it stops and rewinds.
    void SetSamples(int voice, std::shared_ptr<const AudioSamples> samples);
    // Starts the voice where it stands (see Seek), or from the start if it plays already.
    void Play(int voice);
    // Ends the voice and rewinds it.
    void Stop(int voice);
    // Holds a playing voice where it is, or lets it go on; a stopped voice stays stopped.
    void SetPaused(int voice, bool paused);
    // Moves the voice `seconds` into its samples (clamped to their length).
    void Seek(int voice, double seconds);
    VoiceState State(int voice) const;
    // Whether any voice plays and is not paused.
    bool Sounding() const;

    // Writes `frames` frames of the mix into `out` (frames × channels floats, in -1..1)
    // and moves every playing voice on by what it gave.
    void Mix(float* out, int frames);

  private:
    struct Voice {
        std::shared_ptr<const AudioSamples> samples;
        VoiceLevels levels;
        double position = 0;  // in frames of the samples
        bool playing = false;
        bool paused = false;
    };
    Voice& At(int voice);
    const Voice& At(int voice) const;
    void MixVoice(Voice& voice, float* out, int frames) const;
    static void ToPosition(Voice& voice, double seconds);

    const int frequency_;
    const int channels_;
    mutable std::mutex lock_;
    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace velmor
