/*
 * Keeps one linear congruential state that Random advances and the ranged draws reduce to their
 * range. The Engine functions leave that state alone, so mixing them in does not disturb the
 * repeatable sequence.
 */
#include "presentation/game_random.h"

#include "platform/engine/random.h"

namespace velmor {

namespace {

constexpr uint32_t kMultiplier = 1103515245;
constexpr uint32_t kIncrement = 12345;

uint32_t Step(uint32_t state) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    return state * kMultiplier + kIncrement;
}

}  // namespace

std::string GameRandom::Guid() {
    return NewUuidText();
}

void GameRandom::SetSeed(int64_t unSeed) {
    m_unSeed = static_cast<uint32_t>(unSeed);
    m_unOgriSeed = m_unSeed;
}

// Three steps of the linear congruential generator give 11, 10 and 10 bits.
uint32_t GameRandom::Random() {
    const uint32_t a = Step(m_unSeed);
    const uint32_t b = Step(a);
    const uint32_t c = Step(b);
    m_unSeed = c;
    // The parts fill bits 30-20, 19-10 and 9-0. They come from bit 16 upwards because the low bits
    // of such a generator repeat after short periods.
    return ((a >> 16) & 2047) << 20 | ((b >> 16) & 1023) << 10 | ((c >> 16) & 1023);
}

uint32_t GameRandom::Random1(uint32_t unRange) {
    if (unRange == 0)
        return 0;
    return Random() % unRange;
}

int GameRandom::Random(int nMinRange, int nMaxRange) {
    if (nMinRange >= nMaxRange)
        return nMaxRange;
    // Subtracted as unsigned because the span may not fit an int: -2000000000 to 2000000000 is
    // 4000000000.
    const uint32_t range = static_cast<uint32_t>(nMaxRange) - static_cast<uint32_t>(nMinRange);
    return static_cast<int>(static_cast<int64_t>(nMinRange) + Random1(range));
}

float GameRandom::RandomValue() {
    return static_cast<float>(Random1(1000) / 1000.0);
}

int GameRandom::EngineRandom(int nMinRange, int nMaxRange) {
    return velmor::Random::Range(nMinRange, nMaxRange);
}

float GameRandom::EngineRandomf(float nMinRange, float nMaxRange) {
    return velmor::Random::Range(nMinRange, nMaxRange);
}

}  // namespace velmor
