#pragma once

#include <cstdint>

namespace velmor {

// Static reads of the current engine's clock.
class Time {
  public:
    static double time();
    static double deltaTime();
    static double unscaledDeltaTime();
    static double realtimeSinceStartup();
    static double fixedDeltaTime();
    static int64_t frameCount();
    static double timeScale();
    static void set_timeScale(double scale);
};

}  // namespace velmor
