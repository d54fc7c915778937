/*
 * Runs a particle system on the virtual clock and counts the particles alive after a number of
 * frames. At 10 particles a second and 0.1 s a frame, one particle comes per frame, so most counts
 * can be read off the frames. Further tests follow the fall of a single particle and make sure
 * that impossible settings are refused.
 */
#include <functional>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "platform/animation/particle_system.h"

namespace velmor {
namespace {

using test::AnimationRig;

// 10 particles a second over a 1 s cycle that does not loop, each living 5 s, unless the
// case says otherwise; the system starts with its component, and frames are 0.1 s.
TEST(ParticleSystem, ParticleCountAdvancesWithTheEngineClock) {
    using Change = std::function<void(ParticleSettings&)>;
    using Act = std::function<void(ParticleSystem&, AnimationRig&)>;
    struct Case {
        std::string name;
        Change settings;
        Act act;
        // Particles alive at the end, not all that were emitted: with a lifetime of 0.3 s, 8
        // frames emit 8 particles, of which the last 3 are left.
        int count;
        // Tells whether the system is running, not whether particles are left: after a cycle that
        // does not loop it is false while 10 particles live on.
        bool playing;
    };
    auto none = [](ParticleSettings&) {};
    auto frames = [](int n) { return [n](ParticleSystem&, AnimationRig& r) { r.Frames(n); }; };
    const Case cases[] = {
        {"emits at its rate", none, frames(5), 5, true},
        {"a cycle that does not loop stops at its end", none, frames(10), 10, false},
        {"and emits no more", none, frames(15), 10, false},
        {"a looping cycle goes on", [](ParticleSettings& s) { s.loop = true; }, frames(15), 15,
         true},
        {"particles live out their lifetime", [](ParticleSettings& s) { s.lifetime = 0.3f; },
         frames(8), 3, true},
        {"the limit caps them", [](ParticleSettings& s) { s.maxParticles = 4; }, frames(8), 4,
         true},
        {"a burst at the start",
         [](ParticleSettings& s) {
             s.rate = 0;
             s.bursts = {{0, 7}};
         },
         frames(1), 7, true},
        {"a burst waits for its time",
         [](ParticleSettings& s) {
             s.rate = 0;
             s.bursts = {{0.5f, 4}};
         },
         frames(5), 0, true},
        {"and comes in the frame that reaches it",
         [](ParticleSettings& s) {
             s.rate = 0;
             // The first five frames cover the time before 0.5 s, so a burst at exactly 0.5 s
             // belongs to the sixth. In a looping 1 s cycle it comes in frames 6 and 16, which
             // makes 8 particles.
             s.bursts = {{0.5f, 4}};
         },
         frames(6), 4, true},
        {"bursts come again with each cycle",
         [](ParticleSettings& s) {
             s.rate = 0;
             s.loop = true;
             s.bursts = {{0.5f, 4}};
         },
         frames(16), 8, true},
        {"not played on awake, nothing comes", [](ParticleSettings& s) { s.playOnAwake = false; },
         frames(5), 0, false},
        {"Stop ends the emission; particles live on", none,
         [](ParticleSystem& p, AnimationRig& r) {
             r.Frames(3);
             p.Stop();
             r.Frames(3);
         },
         3, false},
        {"Pause holds everything still", [](ParticleSettings& s) { s.lifetime = 0.3f; },
         [](ParticleSystem& p, AnimationRig& r) {
             r.Frames(2);
             p.Pause();
             // These 0.5 s are longer than the lifetime, so both particles are still there only if
             // the pause stops their ageing too.
             r.Frames(5);
         },
         2, false},
        {"Play after a pause goes on", [](ParticleSettings& s) { s.lifetime = 0.3f; },
         [](ParticleSystem& p, AnimationRig& r) {
             r.Frames(2);
             p.Pause();
             r.Frames(5);
             p.Play();
             // One new particle joins the two from before. Had those aged during the pause, only
             // the new one would be left.
             r.Frames(1);
         },
         3, true},
        {"Clear removes them", none,
         [](ParticleSystem& p, AnimationRig& r) {
             r.Frames(4);
             // Removes the particles without ending the emission, so the system still counts as
             // playing.
             p.Clear();
         },
         0, true},
        {"Emit adds them at once, playing or not",
         [](ParticleSettings& s) { s.playOnAwake = false; },
         [](ParticleSystem& p, AnimationRig& r) {
             r.Frames(1);
             // No frame follows, so the particles must be there as soon as the call returns.
             p.Emit(6);
         },
         6, false},
        {"and up to the limit only",
         [](ParticleSettings& s) {
             s.playOnAwake = false;
             s.maxParticles = 4;
         },
         [](ParticleSystem& p, AnimationRig& r) {
             r.Frames(1);
             p.Emit(6);
         },
         4, false},
        {"a shorter cycle stops sooner", none,
         [](ParticleSystem& p, AnimationRig& r) {
             p.set_duration(0.3f);
             r.Frames(5);
         },
         3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationRig rig;
        ParticleSettings settings;
        settings.duration = 1;
        settings.loop = false;
        settings.rate = 10;
        // Comes after the common values, so a case overrides just the settings it names.
        c.settings(settings);
        auto particles = rig.hero->AddComponent<ParticleSystem>();
        // The component exists already, but no frame has run since it was added, and playOnAwake =
        // false must still take effect at this point.
        particles->set_settings(settings);
        c.act(*particles, rig);
        EXPECT_EQ(particles->particleCount(), c.count);
        EXPECT_EQ(particles->isPlaying(), c.playing);
    }
}

TEST(ParticleSystem, ParticlesMoveFromTheObjectAndFall) {
    AnimationRig rig;
    rig.hero->transform().localPosition = {1, 2, 0};
    ParticleSettings settings;
    settings.playOnAwake = false;
    settings.speed = 0;
    settings.gravity = 10;
    auto particles = rig.hero->AddComponent<ParticleSystem>();
    particles->set_settings(settings);
    // The system is not playing, yet the particle must still move and age with the frames that
    // follow.
    particles->Emit(1);
    rig.Frames(10);
    // The lifetime is left at its default, which has to be longer than the 1 s run here; otherwise
    // the list is empty and at(0) throws.
    const Particle& p = particles->particles().at(0);
    EXPECT_NEAR(p.velocity.y, -10, 1e-4);
    // Each 0.1 s step falls by the speed at its end: 0.1 * (1 + 2 + ... + 10).
    EXPECT_NEAR(p.position.y, 2 - 5.5f, 1e-4);
    EXPECT_EQ(p.position.x, 1);
}

TEST(ParticleSystem, SettingsThatCannotWorkAreRefused) {
    // Each entry spoils a single setting. A rate of 0 is not among them, because a system that
    // emits by bursts alone uses it.
    const std::function<void(ParticleSettings&)> changes[] = {
        [](ParticleSettings& s) { s.duration = 0; },
        [](ParticleSettings& s) { s.rate = -1; },
        [](ParticleSettings& s) { s.maxParticles = -1; },
        [](ParticleSettings& s) {
            s.bursts = {{-1, 3}};
        },
    };
    for (const auto& change : changes) {
        ParticleSettings settings;
        settings.name = "sparks";
        change(settings);
        EXPECT_THROW(settings.Check(), std::invalid_argument);
    }
}

}  // namespace
}  // namespace velmor
