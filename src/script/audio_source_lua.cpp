/*
 * Lets scripts add a sound player to a scene object and control it. The state that can be changed
 * goes through getter and setter pairs rather than bare fields, so the source can clamp a value,
 * seek or stop as part of an assignment. Playing is driven by Play, Pause, UnPause and Stop, and
 * isPlaying reports the outcome without a setter.
 */
#include "platform/audio/audio_source.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAudioSource(LuaEnv& env) {
    // The order in which a script sets things matters: assigning clip rewinds, so a start position
    // must be written to time after the clip and before Play.
    env.Class<AudioSource>("AudioSource")
        .Doc("Plays a clip on its object; disabling or destroying the source stops it.")
        .Base<Component>()
        .AddableComponent()
        .Property("clip", &AudioSource::clip, &AudioSource::set_clip)
        .Doc("The clip played, or nil; a new clip stops the source and rewinds it.")
        .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
        .Doc("The loudness, from 0 (silent) to 1 (full); other values are clamped.")
        .Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch)
        .Doc("The playback speed: 1 is normal, 2 twice as fast; below 0 counts as 0.")
        .Property("loop", &AudioSource::loop, &AudioSource::set_loop)
        .Doc("Whether the clip starts again when it reaches its end.")
        .Property("time", &AudioSource::time, &AudioSource::set_time)
        .Doc("How far into the clip playing has come, in seconds; setting it seeks.")
        .Property("isPlaying", &AudioSource::isPlaying)
        .Doc("Whether the source is playing and not paused.")
        .Method("Play", &AudioSource::Play)
        .Doc("Plays the clip from time (0 after a stop), or again from its start while it plays.")
        .Method("Stop", &AudioSource::Stop)
        .Doc("Stops playing and rewinds to the start.")
        .Method("Pause", &AudioSource::Pause)
        .Doc("Pauses playing where it is.")
        .Method("UnPause", &AudioSource::UnPause)
        .Doc("Goes on playing from where it was paused.");
}

}  // namespace velmor
