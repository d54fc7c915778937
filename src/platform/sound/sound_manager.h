#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/singleton.h"

namespace velmor {

// Music and sound effects for the scripts, on audio sources of its own scene object.
//
// Music plays on one of two sources: a new piece fades in on the idle one while the piece
// before it fades out on the other (a cross-fade), in real time, so a game whose time
// stands still still hears its music change. Effects play on a pool of sources: a free one,
// a new one while the pool is below its size, else the one that started first. What a
// source sounds at is its own level times the music's or the effects' volume times the
// master volume, and nothing while muted.
class SoundManager : public Singleton<SoundManager> {
  public:
    // The boot's start-up: safe to call more than once; only the first call logs.
    static void Initialise();
    static bool initialised();

    // Plays the clip as the music, fading it in (and the music before it out) over
    // fadeSeconds; 0 switches at once. The clip that is the music already goes on as it is.
    void PlayMusic(std::shared_ptr<AudioClip> clip, float fadeSeconds, bool loop);
    // Fades the music out over fadeSeconds and stops it; 0 stops it at once.
    void StopMusic(float fadeSeconds);
    // The source of the music (null before the first piece), and the one fading out (null
    // while none does).
    AudioSource* music() const;
    AudioSource* fadingMusic() const;
    // How far each has faded in, 0 to 1.
    float musicLevel() const;
    float fadingMusicLevel() const;

    // Plays the clip once at this level (0..1) and speed; gives the source it plays on.
    AudioSource* PlayEffect(std::shared_ptr<AudioClip> clip, float volume, float pitch);
    void StopEffects();
    // Sources the pool may hold (1 or more); a smaller size lets the surplus go.
    int effectPoolSize() const { return poolSize_; }
    void set_effectPoolSize(int size);
    // Sources in the pool now, and of those the ones sounding.
    int effectSources() const { return static_cast<int>(effects_.size()); }
    int playingEffects() const;

    float masterVolume() const { return master_; }
    void set_masterVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void set_musicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void set_effectsVolume(float volume);
    bool mute() const { return mute_; }
    void set_mute(bool mute);

    // Pauses every source that sounds, music fades included; ResumeAll goes on with them.
    void PauseAll();
    void ResumeAll();
    bool paused() const { return paused_; }

  protected:
    void Update() override;

  private:
    struct MusicChannel {
        std::shared_ptr<AudioSource> source;
        float level = 0;
        float rate = 0;  // level per second: above 0 fades in, below 0 fades out
    };
    struct EffectSlot {
        std::shared_ptr<AudioSource> source;
        float volume = 1;
        uint64_t started = 0;
    };

    MusicChannel& Channel(int index);
    std::shared_ptr<AudioSource> NewSource();
    EffectSlot& FreeEffectSlot();
    void StepFades(float seconds);
    void ApplyVolumes();
    float Gain(float ownLevel, float groupVolume) const;

    MusicChannel channels_[2];
    int current_ = 0;  // the channel of the music; the other one fades out or is idle
    std::vector<EffectSlot> effects_;
    int poolSize_ = 8;
    uint64_t nextStart_ = 0;
    float master_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    std::vector<std::shared_ptr<AudioSource>> pausedSources_;
};

}  // namespace velmor
