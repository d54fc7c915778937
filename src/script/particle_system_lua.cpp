#include "platform/animation/particle_system.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Settings cross as values: a script changes a copy and gives it back, so each change is
// checked.
void RegisterParticleSystem(LuaEnv& env) {
    env.Class<ParticleSettings>("ParticleSettings")
        .Constructor<>()
        .Field("name", &ParticleSettings::name)
        .Field("duration", &ParticleSettings::duration)
        .Field("loop", &ParticleSettings::loop)
        .Field("playOnAwake", &ParticleSettings::playOnAwake)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("speed", &ParticleSettings::speed)
        .Field("size", &ParticleSettings::size)
        .Field("color", &ParticleSettings::color)
        .Field("rate", &ParticleSettings::rate)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("gravity", &ParticleSettings::gravity)
        .Method("AddBurst",
                [](ParticleSettings& s, float time, int count) {
                    s.bursts.push_back({time, count});
                })
        .Method("ClearBursts", [](ParticleSettings& s) { s.bursts.clear(); });
    env.Class<ParticleSystem>("ParticleSystem")
        .Base<Component>()
        .AddableComponent()
        .Property(
            "settings", [](const ParticleSystem& p) { return p.settings(); },
            [](ParticleSystem& p, const ParticleSettings& s) { p.set_settings(s); })
        .Property("duration", &ParticleSystem::duration, &ParticleSystem::set_duration)
        .Property("loop", &ParticleSystem::loop, &ParticleSystem::set_loop)
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Property("isPaused", &ParticleSystem::isPaused)
        .Property("particleCount", &ParticleSystem::particleCount)
        .Property("time", &ParticleSystem::time)
        .Method("IsAlive", &ParticleSystem::IsAlive)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

}  // namespace velmor
