#include "platform/lua/lua_bindings.h"
#include "platform/sound/sound_manager.h"
#include "script/libraries_lua.h"

namespace velmor {

void RegisterSoundManager(LuaEnv& env) {
    env.Class<SoundManager>("SoundManager")
        .Base<Component>()
        .Singleton()
        .Method("PlayMusic", &SoundManager::PlayMusic, Defaults(0.0f, true))
        .Method("StopMusic", &SoundManager::StopMusic, Defaults(0.0f))
        .Property("music", &SoundManager::music)
        .Property("fadingMusic", &SoundManager::fadingMusic)
        .Property("musicLevel", &SoundManager::musicLevel)
        .Property("fadingMusicLevel", &SoundManager::fadingMusicLevel)
        .Method("PlayEffect", &SoundManager::PlayEffect, Defaults(1.0f, 1.0f))
        .Method("StopEffects", &SoundManager::StopEffects)
        .Property("effectPoolSize", &SoundManager::effectPoolSize,
                  &SoundManager::set_effectPoolSize)
        .Property("effectSources", &SoundManager::effectSources)
        .Property("playingEffects", &SoundManager::playingEffects)
        .Property("masterVolume", &SoundManager::masterVolume, &SoundManager::set_masterVolume)
        .Property("musicVolume", &SoundManager::musicVolume, &SoundManager::set_musicVolume)
        .Property("effectsVolume", &SoundManager::effectsVolume, &SoundManager::set_effectsVolume)
        .Property("mute", &SoundManager::mute, &SoundManager::set_mute)
        .Method("PauseAll", &SoundManager::PauseAll)
        .Method("ResumeAll", &SoundManager::ResumeAll)
        .Property("paused", &SoundManager::paused);
}

}  // namespace velmor
