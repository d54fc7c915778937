#include "platform/tween/audio_tweens.h"

#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

AudioTweens::Handle AudioTweens::FadeTo(AudioSource* a, float volume, float duration) {
    return StartTween<ValueTween<float>>(TweenTarget(a), duration, FieldOf(a, &AudioSource::volume),
                                         volume);
}

AudioTweens::Handle AudioTweens::PitchTo(AudioSource* a, float pitch, float duration) {
    return StartTween<ValueTween<float>>(TweenTarget(a), duration, FieldOf(a, &AudioSource::pitch),
                                         pitch);
}

}  // namespace velmor
