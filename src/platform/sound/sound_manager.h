#pragma once

namespace velmor {

// The sound manager: music and effects for the scripts. The desktop shell
// plays nothing; it only keeps the one-time initialisation the game relies on.
class SoundManager {
  public:
    // Safe to call more than once; only the first call initialises.
    static void Initialise();
    static bool initialised();
};

}  // namespace velmor
