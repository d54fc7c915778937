#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/component.h"

namespace velmor {

// Plays a clip on its engine's mixer: play, pause, stop, loop, loudness (0..1) and
// playback speed (pitch, 1 is normal, from 0 up). Its time and whether it plays follow
// what the mixer has mixed. Changes reach the mixer at once. Disabling or destroying the
// source stops it.
class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.get(); }
    // A new clip stops the source and rewinds it.
    void set_clip(std::shared_ptr<AudioClip> clip);
    float volume() const { return levels_.volume; }
    void set_volume(float volume);
    float pitch() const { return levels_.pitch; }
    void set_pitch(float pitch);
    bool loop() const { return levels_.loop; }
    void set_loop(bool loop);

    // Plays the clip from `time` (0 unless set since it stopped), or again from its start
    // while it plays; without a clip, a warning and nothing else.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void set_time(float seconds);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void PushLevels();

    std::shared_ptr<AudioMixer> mixer_;
    int voice_;
    std::shared_ptr<AudioClip> clip_;
    VoiceLevels levels_;
};

}  // namespace velmor
