#pragma once

#include <vector>

#include "platform/animation/particle_settings.h"
#include "platform/engine/component.h"
#include "platform/engine/vector3.h"

namespace velmor {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    Color color;
};

// Emits particles from its object's position in random directions (the engine's Random,
// so Random::InitState repeats them) and lets them live out their lifetime, in game time.
// While it plays it emits `rate` particles a second through each cycle of `duration`
// seconds (the first at the cycle's start) plus its bursts, cycle after cycle when it
// loops; at the end of a cycle that does not loop it stops. Stopping ends the emission; the
// particles out there live on. Pausing holds everything still.
class ParticleSystem : public Component {
  public:
    const ParticleSettings& settings() const { return settings_; }
    void set_settings(ParticleSettings settings);
    float duration() const { return settings_.duration; }
    void set_duration(float seconds);
    bool loop() const { return settings_.loop; }
    void set_loop(bool loop) { settings_.loop = loop; }

    // Starts a cycle, or goes on after a pause.
    void Play();
    void Stop();
    void Pause();
    // Removes every particle.
    void Clear();
    // Emits `count` particles now, playing or not, up to the limit.
    void Emit(int count);
    // Moves the system on by `seconds` as a frame of that length does.
    void Simulate(double seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Playing, or particles still live.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the cycle.
    float time() const { return static_cast<float>(time_); }
    const std::vector<Particle>& particles() const { return particles_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    // Emits what falls due from one time of a cycle up to (not at) another.
    void EmitBetween(double from, double to);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace velmor
