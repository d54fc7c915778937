/*
 * Gives scripts a read-only class for decoded sounds. A script gets a clip from Load, which turns
 * the script's path into a real one through ScriptFolders and only then decodes the file. The
 * remaining entries have a getter and no setter, so a script can inspect a clip but not change it
 * through them.
 */
#include "platform/audio/audio_clip.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"
#include "script/script_folders.h"

namespace velmor {

void RegisterAudioClip(LuaEnv& env) {
    // Object is named as the base, so a clip also offers what scripts can do with an Object.
    env.Class<AudioClip>("AudioClip")
        .Doc("A sound held in memory, ready to play.")
        .Base<Object>()
        .StaticMethod("Load",
                      [](const std::string& path) {
                          // Scripts read sounds from the data and package folders and the
                          // shell's resources only.
                          return AudioClip::Load(
                              ScriptFolders::Resolve(path, ScriptFolders::Access::Read).string());
                      })
        .Doc("Decodes a WAV or Ogg Vorbis file of the readable folders, named after the file.")
        .Property("name", &AudioClip::name)
        .Doc("The clip's name: its file's name without the extension.")
        .Property("length", &AudioClip::length)
        .Doc("How long the sound lasts, in seconds.")
        .Property("samples", &AudioClip::samples)
        .Doc("The number of samples in each channel.")
        .Property("channels", &AudioClip::channels)
        .Doc("The number of channels (1 mono, 2 stereo).")
        .Property("frequency", &AudioClip::frequency)
        .Doc("The sample rate, in samples a second per channel.");
}

}  // namespace velmor
