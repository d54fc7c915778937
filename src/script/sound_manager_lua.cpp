/*
 * Gives Lua one piece of music at a time, with fades, and a limited pool of sources for effects.
 * While one piece gives way to another, music and fadingMusic show the two sources side by side,
 * each with its own level. Volumes, mute and pause are set on the manager and hold for its
 * sources, so scripts need not visit each source.
 */
#include "platform/lua/lua_bindings.h"
#include "platform/sound/sound_manager.h"
#include "script/libraries_lua.h"

namespace velmor {

void RegisterSoundManager(LuaEnv& env) {
    // Bound as a singleton and not as an addable component, so scripts share one manager.
    // PlayMusic with only a clip starts it at once and loops it; with a fade of 2 it fades over
    // two seconds and still loops. The group volumes are scaled by the master: master 0.5 and
    // effects 0.5 give 0.25 for the effects, while music at 1 stays at 0.5. Properties without a
    // setter, such as musicLevel and playingEffects, only report what the manager is doing.
    env.Class<SoundManager>("SoundManager")
        .Doc("Plays the music and the sound effects on audio sources of its own.")
        .Base<Component>()
        .Singleton()
        .Doc("The one sound manager, made on first use.")
        .Method("PlayMusic", &SoundManager::PlayMusic, Defaults(0.0f, true))
        .Doc("Makes the clip the music, fading over fadeSeconds (0: at once), looping by default.")
        .Method("StopMusic", &SoundManager::StopMusic, Defaults(0.0f))
        .Doc("Fades the music out over fadeSeconds and stops it; 0 stops it at once.")
        .Property("music", &SoundManager::music)
        .Doc("The audio source of the music, or nil before the first piece.")
        .Property("fadingMusic", &SoundManager::fadingMusic)
        .Doc("The audio source of the music fading out, or nil while none does.")
        .Property("musicLevel", &SoundManager::musicLevel)
        .Doc("How far the music has faded in, 0 to 1.")
        .Property("fadingMusicLevel", &SoundManager::fadingMusicLevel)
        .Doc("How far the music fading out is still faded in, 0 to 1.")
        .Method("PlayEffect", &SoundManager::PlayEffect, Defaults(1.0f, 1.0f))
        .Doc("Plays the clip once at volume (0..1) and pitch, default 1 each; gives its source.")
        .Method("StopEffects", &SoundManager::StopEffects)
        .Doc("Stops every sound effect.")
        .Property("effectPoolSize", &SoundManager::effectPoolSize,
                  &SoundManager::set_effectPoolSize)
        .Doc("Most sources the effects may use (8); a smaller size lets the surplus go.")
        .Property("effectSources", &SoundManager::effectSources)
        .Doc("Sources the effects have now.")
        .Property("playingEffects", &SoundManager::playingEffects)
        .Doc("Effect sources sounding now.")
        .Property("masterVolume", &SoundManager::masterVolume, &SoundManager::set_masterVolume)
        .Doc("Volume of everything, 0 to 1 (1).")
        .Property("musicVolume", &SoundManager::musicVolume, &SoundManager::set_musicVolume)
        .Doc("Volume of the music, 0 to 1 (1), times the master volume.")
        .Property("effectsVolume", &SoundManager::effectsVolume, &SoundManager::set_effectsVolume)
        .Doc("Volume of the effects, 0 to 1 (1), times the master volume.")
        .Property("mute", &SoundManager::mute, &SoundManager::set_mute)
        .Doc("Silences everything while true.")
        .Method("PauseAll", &SoundManager::PauseAll)
        .Doc("Pauses every source that sounds, music fades included.")
        .Method("ResumeAll", &SoundManager::ResumeAll)
        .Doc("Goes on with the sources that PauseAll paused.")
        .Property("paused", &SoundManager::paused)
        .Doc("Whether PauseAll holds the sound.");
}

}  // namespace velmor
