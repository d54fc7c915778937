#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// The engine's own random numbers: one generator for the process, seeded from
// the operating system unless a seed is given. Main thread only.
class Random {
  public:
    // Restarts the generator from the seed, so later draws repeat.
    static void InitState(uint32_t seed);
    // From min to max - 1; min itself when max is not above min.
    static int Range(int min, int max);
    // From min to max, both included.
    static float Range(float min, float max);
    // From 0 to 1, both included.
    static float value() { return Range(0.0f, 1.0f); }
};

// A new random (version-4) UUID in its standard text form: 36 characters,
// lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by "-".
std::string NewUuidText();

}  // namespace velmor
