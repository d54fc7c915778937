/*
 * Runs a particle system in steps: Update passes the frame's game time to Simulate, which first
 * ages and moves the live particles and then walks through the emission cycle. Particles added in
 * a step therefore start at age 0 and first move in the next one. EmitBetween turns a stretch of
 * the cycle into a count, and Emit applies the particle limit.
 */
#include "platform/animation/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace velmor {

namespace {

// Frame times add up in floating point: 30 frames of 1/30 s must make 1 s of emission.
constexpr double kTolerance = 1e-6;

// Emissions fall at 0, 1/rate, 2/rate, ... of a cycle; those before `time`.
long long DueBefore(double time, float rate) {
    // At a rate of 10, time 0.25 gives 3 (the emissions at 0, 0.1 and 0.2). Time 0.1 gives 1, and
    // the tolerance keeps it at 1 when the sum lands a hair above 0.1.
    return static_cast<long long>(std::ceil(time * rate - kTolerance));
}

Vector3 RandomDirection() {
    // An even z together with an even angle spreads the directions evenly over the sphere.
    const float z = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

void ParticleSystem::set_settings(ParticleSettings settings) {
    // Check throws before the assignment, so a bad value leaves the old settings in force.
    settings.Check();
    settings_ = std::move(settings);
}

void ParticleSystem::set_duration(float seconds) {
    ParticleSettings changed = settings_;
    changed.duration = seconds;
    set_settings(std::move(changed));
}

void ParticleSystem::Play() {
    // time_ stays as it is, so a held cycle goes on from the same point.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_)
        return;
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void ParticleSystem::Pause() {
    paused_ = IsAlive();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    // Taken once, before the loop makes particleCount() grow. If the limit was lowered below the
    // count, this is negative and nothing is emitted.
    const int room = settings_.maxParticles - particleCount();
    for (int i = 0; i < std::min(count, room); ++i)
        particles_.push_back({origin, RandomDirection() * settings_.speed, 0, settings_.lifetime,
                              settings_.size, settings_.color});
}

void ParticleSystem::EmitBetween(double from, double to) {
    // The difference of two counts puts an emission on the border of two steps into just one of
    // them.
    long long due = DueBefore(to, settings_.rate) - DueBefore(from, settings_.rate);
    for (const ParticleBurst& burst : settings_.bursts)
        if (burst.time + kTolerance >= from && burst.time + kTolerance < to)
            due += burst.count;
    Emit(static_cast<int>(std::min<long long>(due, settings_.maxParticles)));
}

void ParticleSystem::Simulate(double seconds) {
    if (paused_ || !(seconds > 0))
        return;
    const auto step = static_cast<float>(seconds);
    std::erase_if(particles_, [&](Particle& p) {
        p.age += step;
        if (p.age + kTolerance >= p.lifetime)
            return true;
        p.velocity.y -= settings_.gravity * step;
        p.position = p.position + p.velocity * step;
        return false;
    });
    if (!playing_)
        return;
    // Each pass ends the step or the cycle.
    double left = seconds;
    while (left > 0 && playing_) {
        // With a duration of 5, time_ at 4.9 and 0.3 left, this pass takes 0.1 and a looping
        // system spends the other 0.2 in the next cycle. If the duration was cut below time_, the
        // span is 0 and the cycle ends at once.
        const double span = std::clamp(settings_.duration - time_, 0.0, left);
        EmitBetween(time_, time_ + span);
        time_ += span;
        left -= span;
        if (time_ + kTolerance >= settings_.duration) {
            if (settings_.loop)
                time_ = 0;
            else
                Stop();
        }
    }
}

void ParticleSystem::Start() {
    if (settings_.playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

}  // namespace velmor
