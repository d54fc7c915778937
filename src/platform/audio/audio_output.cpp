/*
 * Finds or makes the sound output of the current engine and opens its device when a sound first
 * needs it. The slot holds a weak pointer and the frame hook's capture the strong one, so the hook
 * decides how long the output lives.
 */
#include "platform/audio/audio_output.h"

#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"
#include "platform/engine/log.h"

namespace velmor {

namespace {

EngineSlot<std::weak_ptr<AudioOutput>>& Outputs() {
    static EngineSlot<std::weak_ptr<AudioOutput>> outputs;
    return outputs;
}

}  // namespace

AudioOutput& AudioOutput::Current() {
    Engine& engine = Engine::Current();
    std::weak_ptr<AudioOutput>& held = Outputs().Get(engine);
    if (auto output = held.lock())
        return *output;
    auto output = std::make_shared<AudioOutput>();
    // Without this copy the output would die when Current returns, leaving the caller a dangling
    // reference.
    engine.AddFrameHook(FrameStage::FrameBegin, [output] { output->OpenDeviceOnFirstSound(); });
    held = output;
    return *output;
}

void AudioOutput::OpenDeviceOnFirstSound() {
    if (!deviceEnabled_ || device_ || deviceFailed_ || !mixer_->Sounding())
        return;
    try {
        device_ = std::make_unique<AudioDevice>(mixer_);
    } catch (const AudioDeviceError& e) {
        // Remembered so that later frames neither try again nor repeat the log line.
        deviceFailed_ = true;
        Log::Error(std::string(e.what()) + "; the game plays without sound");
    }
}

}  // namespace velmor
