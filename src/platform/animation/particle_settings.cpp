/*
 * Rejects particle settings by throwing at the first rule they break.
 */
#include "platform/animation/particle_settings.h"

#include <cmath>
#include <stdexcept>

namespace velmor {

void ParticleSettings::Check() const {
    auto fail = [&](const std::string& what) {
        throw std::invalid_argument("the particle settings " + (name.empty() ? "" : name + " ") +
                                    "need " + what);
    };
    // The comparisons are negated so that NaN, for which >= is false, is rejected too.
    if (!(duration >= 0.001f) || !std::isfinite(duration))
        fail("a duration of 1 ms or more");
    // An infinite lifetime passes, but the rate must be finite because emission counts are
    // computed from it.
    if (!(lifetime >= 0) || !(rate >= 0) || !(size >= 0) || !std::isfinite(rate))
        fail("a lifetime, size and rate of 0 or more");
    if (maxParticles < 0)
        fail("a particle limit of 0 or more");
    for (const ParticleBurst& burst : bursts)
        if (!(burst.time >= 0) || burst.count < 0)
            fail("bursts at 0 s or later of 0 or more particles");
}

}  // namespace velmor
