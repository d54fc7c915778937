#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace velmor::test {

// A clip of `frames` frames, each holding one value per channel.
inline std::shared_ptr<AudioClip> ConstantClip(int64_t frames, std::vector<float> frame = {0.5f},
                                               int frequency = AudioMixer::kFrequency) {
    AudioSamples samples;
    samples.channels = static_cast<int>(frame.size());
    samples.frequency = frequency;
    for (int64_t i = 0; i < frames; ++i)
        samples.data.insert(samples.data.end(), frame.begin(), frame.end());
    return std::make_shared<AudioClip>("clip", std::move(samples));
}

// An engine on the virtual clock with an audio source on a scene object. The test mixes
// the engine's mixer itself, standing in for the audio thread.
struct AudioRig {
    Engine engine;
    std::shared_ptr<AudioMixer> mixer = AudioOutput::Current().mixer();
    std::shared_ptr<SceneObject> speaker = SceneObject::Create("speaker");
    std::shared_ptr<AudioSource> source = speaker->AddComponent<AudioSource>();

    // Mixes `frames` frames and returns them, interleaved.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * mixer->channels());
        mixer->Mix(out.data(), frames);
        return out;
    }
};

// Keeps the log's lines in `logged` instead of printing them.
class LogCapture : public ::testing::Test {
  protected:
    LogCapture() {
        Log::SetSink([](LogType, std::string_view) {});
        handler_ = Log::AddMessageHandler([this](const std::string& text, const std::string&,
                                                 LogType) { logged.push_back(text); });
    }
    ~LogCapture() override {
        Log::RemoveMessageHandler(handler_);
        Log::SetSink({});
    }

    std::vector<std::string> logged;

  private:
    int handler_ = 0;
};

}  // namespace velmor::test
