#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// A random generator for the scripts that repeats on every device: after the same
// seed, the same calls give the same numbers. One state for the whole application.
// Also passes through the engine's own (unseeded) generator and makes UUID texts.
// Main thread only.
class GameRandom {
  public:
    GameRandom() = delete;

    static std::string Guid();

    // The seed and the state become the low 32 bits of the value.
    static void SetSeed(int64_t unSeed);
    static uint32_t GetSeed() { return m_unOgriSeed; }
    // The current state; setting it as the seed later continues the sequence from here.
    static uint32_t UnSeed() { return m_unSeed; }

    // One draw, from 0 to 2^31 - 1.
    static uint32_t Random();
    // From 0 to unRange - 1; 0 without a draw when unRange is 0.
    static uint32_t Random1(uint32_t unRange);
    // From nMinRange to nMaxRange - 1; nMaxRange without a draw when the range is empty.
    static int Random(int nMinRange, int nMaxRange);
    // One of 0.000, 0.001, ..., 0.999.
    static float RandomValue();

    static int EngineRandom(int nMinRange, int nMaxRange);
    static float EngineRandomf(float nMinRange, float nMaxRange);

  private:
    static inline uint32_t m_unSeed = 0;
    static inline uint32_t m_unOgriSeed = 0;
};

}  // namespace velmor
