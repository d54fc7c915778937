#include "platform/audio/audio_clip.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"
#include "script/script_folders.h"

namespace velmor {

void RegisterAudioClip(LuaEnv& env) {
    env.Class<AudioClip>("AudioClip")
        .Base<Object>()
        .StaticMethod("Load",
                      [](const std::string& path) {
                          // Scripts read sounds from the data and package folders and the
                          // shell's resources only.
                          return AudioClip::Load(
                              ScriptFolders::Resolve(path, ScriptFolders::Access::Read).string());
                      })
        .Property("name", &AudioClip::name)
        .Property("length", &AudioClip::length)
        .Property("samples", &AudioClip::samples)
        .Property("channels", &AudioClip::channels)
        .Property("frequency", &AudioClip::frequency);
}

}  // namespace velmor
