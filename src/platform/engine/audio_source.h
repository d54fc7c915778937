#pragma once

#include "platform/engine/component.h"

namespace velmor {

// Where a sound plays from: its loudness (0..1) and playback speed (1 is normal).
class AudioSource : public Component {
  public:
    float volume = 1.0f;
    float pitch = 1.0f;
};

}  // namespace velmor
