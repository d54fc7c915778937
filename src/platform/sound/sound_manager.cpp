#include "platform/sound/sound_manager.h"

#include "platform/engine/log.h"

namespace velmor {

namespace {
bool isInitialised = false;
}

void SoundManager::Initialise() {
    if (isInitialised)
        return;
    isInitialised = true;
    Log::Info("sound manager initialised");
}

bool SoundManager::initialised() {
    return isInitialised;
}

}  // namespace velmor
