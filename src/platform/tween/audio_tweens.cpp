/*
 * Wraps an audio source's accessors in a getter and setter pair and starts a value tween on it.
 * The pair captures a raw pointer and does not own the source, so the tween must not outlive its
 * target.
 */
#include "platform/tween/audio_tweens.h"

#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

namespace {

TweenProperty<float> VolumeOf(AudioSource* a) {
    return {[a] { return a->volume(); }, [a](float volume) { a->set_volume(volume); }};
}

TweenProperty<float> PitchOf(AudioSource* a) {
    return {[a] { return a->pitch(); }, [a](float pitch) { a->set_pitch(pitch); }};
}

}  // namespace

AudioTweens::Handle AudioTweens::FadeTo(AudioSource* a, float volume, float duration) {
    return StartTween<ValueTween<float>>(TweenTarget(a), duration, VolumeOf(a), volume);
}

AudioTweens::Handle AudioTweens::PitchTo(AudioSource* a, float pitch, float duration) {
    return StartTween<ValueTween<float>>(TweenTarget(a), duration, PitchOf(a), pitch);
}

}  // namespace velmor
