#include "platform/animation/particle_system.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Settings cross as values: a script changes a copy and gives it back, so each change is
// checked.
void RegisterParticleSystem(LuaEnv& env) {
    env.Class<ParticleSettings>("ParticleSettings")
        .Doc("What a particle system emits; scripts change a copy and give it back.")
        .Constructor<>()
        .Doc("Settings with the defaults.")
        .Field("name", &ParticleSettings::name)
        .Doc("The name asset files give the settings; error messages quote it.")
        .Field("duration", &ParticleSettings::duration)
        .Doc("Seconds of one cycle of emission (5).")
        .Field("loop", &ParticleSettings::loop)
        .Doc("Whether cycles follow each other (true).")
        .Field("playOnAwake", &ParticleSettings::playOnAwake)
        .Doc("Whether the system plays when its component starts (true).")
        .Field("lifetime", &ParticleSettings::lifetime)
        .Doc("Seconds a particle lives (5).")
        .Field("speed", &ParticleSettings::speed)
        .Doc("World units a second a particle moves at when emitted (5).")
        .Field("size", &ParticleSettings::size)
        .Doc("A particle's size in world units (1).")
        .Field("color", &ParticleSettings::color)
        .Doc("The colour of new particles (white).")
        .Field("rate", &ParticleSettings::rate)
        .Doc("Particles emitted a second through each cycle (10).")
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Doc("Particles alive at most (1000).")
        .Field("gravity", &ParticleSettings::gravity)
        .Doc("World units a second per second that pull particles down the y axis (0).")
        .Method("AddBurst",
                [](ParticleSettings& s, float time, int count) {
                    s.bursts.push_back({time, count});
                })
        .Doc("Adds a burst: count particles at once, time seconds into each cycle.")
        .Method("ClearBursts", [](ParticleSettings& s) { s.bursts.clear(); })
        .Doc("Removes every burst.");
    env.Class<ParticleSystem>("ParticleSystem")
        .Doc("A component that emits particles from its object on the game clock.")
        .Base<Component>()
        .AddableComponent()
        .Property(
            "settings", [](const ParticleSystem& p) { return p.settings(); },
            [](ParticleSystem& p, const ParticleSettings& s) { p.set_settings(s); })
        .Doc("A copy of what it emits; setting it checks the values first.")
        .Property("duration", &ParticleSystem::duration, &ParticleSystem::set_duration)
        .Doc("Seconds of one cycle of emission.")
        .Property("loop", &ParticleSystem::loop, &ParticleSystem::set_loop)
        .Doc("Whether cycles follow each other.")
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Doc("Whether it emits and is not paused.")
        .Property("isPaused", &ParticleSystem::isPaused)
        .Doc("Whether it is paused.")
        .Property("particleCount", &ParticleSystem::particleCount)
        .Doc("Particles alive now.")
        .Property("time", &ParticleSystem::time)
        .Doc("Seconds into the current cycle.")
        .Method("IsAlive", &ParticleSystem::IsAlive)
        .Doc("Whether it plays, or particles it emitted still live.")
        .Method("Play", &ParticleSystem::Play)
        .Doc("Starts a cycle, or goes on after a pause.")
        .Method("Stop", &ParticleSystem::Stop)
        .Doc("Ends the emission; the particles out there live on.")
        .Method("Pause", &ParticleSystem::Pause)
        .Doc("Holds the emission and every particle still.")
        .Method("Clear", &ParticleSystem::Clear)
        .Doc("Removes every particle.")
        .Method("Emit", &ParticleSystem::Emit)
        .Doc("Emits count particles now, playing or not, up to the limit.");
}

}  // namespace velmor
