/*
 * Draws numbers from one Mersenne Twister, created on first use, and UUIDs from the uuid library.
 * UUIDs bypass that generator, so InitState does not make them repeat.
 */
#include "platform/engine/random.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <random>

namespace velmor {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // The distribution includes both ends, so Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Generator());
}

float Random::Range(float min, float max) {
    // A 32-bit draw over its largest value gives a fraction that reaches both ends.
    const double fraction = static_cast<double>(Generator()()) / std::mt19937::max();
    // Working in double keeps the difference of two far-apart floats from overflowing.
    const double value = min + (static_cast<double>(max) - min) * fraction;
    // min may be the larger one, and clamp needs its limits in order.
    const auto [low, high] = std::minmax(min, max);
    return std::clamp(static_cast<float>(value), low, high);
}

std::string NewUuidText() {
    uuid_t uuid;
    uuid_generate_random(uuid);
    char text[37];
    uuid_unparse_lower(uuid, text);
    return text;
}

}  // namespace velmor
