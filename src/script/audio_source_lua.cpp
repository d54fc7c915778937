#include "platform/audio/audio_source.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAudioSource(LuaEnv& env) {
    env.Class<AudioSource>("AudioSource")
        .Base<Component>()
        .AddableComponent()
        .Property("clip", &AudioSource::clip, &AudioSource::set_clip)
        .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch)
        .Property("loop", &AudioSource::loop, &AudioSource::set_loop)
        .Property("time", &AudioSource::time, &AudioSource::set_time)
        .Property("isPlaying", &AudioSource::isPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace velmor
