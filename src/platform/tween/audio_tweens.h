#pragma once

#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tweens of an audio source. Each ends with the source.
class AudioTweens {
  public:
    using Handle = std::shared_ptr<Tween>;

    static Handle FadeTo(AudioSource* target, float volume, float duration);
    static Handle PitchTo(AudioSource* target, float pitch, float duration);
};

}  // namespace velmor
