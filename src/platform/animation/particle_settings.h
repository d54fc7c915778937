#pragma once

#include <string>
#include <vector>

#include "platform/engine/color.h"

namespace velmor {

// `count` particles at once, `time` seconds into each cycle (before its end).
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// What a particle system emits and how its particles live. Speeds are in world units a
// second, gravity pulls down the world's y axis in units a second per second.
struct ParticleSettings {
    std::string name;
    float duration = 5;  // seconds of one cycle of emission
    bool loop = true;
    bool playOnAwake = true;
    float lifetime = 5;
    float speed = 5;
    float size = 1;
    Color color = Color::white();
    float rate = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float gravity = 0;

    // Throws std::invalid_argument naming the settings when a value cannot work.
    void Check() const;
};

}  // namespace velmor
