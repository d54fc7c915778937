#include "platform/audio/audio_clip.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAudioClip(LuaEnv& env) {
    env.Class<AudioClip>("AudioClip")
        .Base<Object>()
        .StaticMethod("Load", [](const std::string& path) { return AudioClip::Load(path); })
        .Property("name", &AudioClip::name)
        .Property("length", &AudioClip::length)
        .Property("samples", &AudioClip::samples)
        .Property("channels", &AudioClip::channels)
        .Property("frequency", &AudioClip::frequency);
}

}  // namespace velmor
