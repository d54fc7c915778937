/*
 * Plays an audio source from Lua and checks both what the script reads of it and what reaches the
 * mixed output, then what a clip tells of itself and how loading fails. Sound advances by the
 * frames the test asks Mix for, at 48000 a second, so positions in a clip come out exactly and do
 * not depend on real time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/engine.h"
#include "support/script_surface_fixture.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

// Scripts drive an audio source on the engine's mixer; the test mixes it, standing in for
// the audio thread. `clip` is 0.1 s of a constant 0.5 at the mixer's rate.
class AudioLua : public ScriptSurfaceFixture {
  protected:
    AudioLua() {
        AudioSamples samples;
        samples.frequency = AudioMixer::kFrequency;
        // 4800 samples at 48000 a second make the 0.1 s. A constant level means that a mixed
        // sample shows the volume directly, wherever in the clip it was taken.
        samples.data.assign(4800, 0.5f);
        env->Globals().Set("clip", std::make_shared<AudioClip>("beep", std::move(samples)));
        Run(R"(
            speaker = SceneObject("speaker")
            source = speaker:AddComponent(AudioSource)
            source.clip = clip
        )");
    }
    void Mix(int frames) {
        // Two floats for each frame, as the mixed output has two channels; out[0] is the first
        // channel of the first frame.
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        AudioOutput::Current().mixer()->Mix(out.data(), frames);
        first = out[0];
    }

    Engine engine;
    TempDir data;
    float first = 0;
};

TEST_F(AudioLua, SourcesPlayAsScriptsSayAndReportWhatWasMixed) {
    struct Case {
        std::string script;
        int frames;
        std::string state;  // "playing time" as the script reads them after the mix
        float first;        // the first mixed sample
    };
    // 2400 frames are 0.05 s. At pitch 2, 1200 frames use up 2400 samples, so the time is again
    // 0.05. With looping, 6000 frames run 1200 past the end, to 0.025. Starting at 0.05, 1200
    // frames lead to 0.075. The last row mixes exactly the whole clip: the source has stopped and
    // reads 0, yet its first sample was heard.
    const Case cases[] = {
        {"source:Play()", 2400, "true 0.05", 0.5f},
        {"source.volume = 0.5 source:Play()", 2400, "true 0.05", 0.25f},
        {"source.pitch = 2 source:Play()", 1200, "true 0.05", 0.5f},
        {"source.loop = true source:Play()", 6000, "true 0.025", 0.5f},
        {"source:Play() source:Pause()", 1200, "false 0", 0},
        {"source:Play() source:Stop()", 1200, "false 0", 0},
        {"source.time = 0.05 source:Play()", 1200, "true 0.075", 0.5f},
        {"source:Play()", 4800, "false 0", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The rows share one source, so what earlier rows changed is put back before the row's own
        // script runs.
        Run("source:Stop() source.volume = 1 source.pitch = 1 source.loop = false " + c.script);
        Mix(c.frames);
        EXPECT_EQ(Eval<std::string>(
                      "tostring(source.isPlaying) .. ' ' .. string.format('%.5g', source.time)"),
                  c.state);
        EXPECT_FLOAT_EQ(first, c.first);
    }
}

TEST_F(AudioLua, ClipsTellWhatTheyHoldAndFilesThatDoNotDecodeRaiseErrors) {
    EXPECT_EQ(Eval<std::string>("string.format('%s %g %d %d %d', clip.name, clip.length, "
                                "clip.samples, clip.channels, clip.frequency)"),
              "beep 0.1 4800 1 48000");
    EXPECT_EQ(Eval<std::string>("source.clip.name"), "beep");
    // Set before the loads, because relative names are looked up in this folder, as the full paths
    // in the errors show.
    engine.app().persistentDataPath = data.path().string();
    std::filesystem::copy_file(VELMOR_SOURCE_DIR "/tests/platform/audio/resources/tone.ogg",
                               data / "tone.ogg");
    // A text file under an .ogg name: it can be read, so the failure comes from its content and
    // not from its name.
    std::filesystem::copy_file(VELMOR_SOURCE_DIR "/CMakeLists.txt", data / "notes.ogg");
    // Joining an empty name leaves a separator at the end, so the file name can follow directly in
    // the expected messages.
    const std::string inData = (data / "").string();
    EXPECT_EQ(ErrorOf("AudioClip.Load('missing.ogg')"),
              "cannot read the audio file " + inData + "missing.ogg: No such file or directory");
    EXPECT_EQ(ErrorOf("AudioClip.Load('notes.ogg')"),
              "cannot decode the audio file " + inData +
                  "notes.ogg: it is neither a WAV nor an Ogg Vorbis file");
    EXPECT_EQ(Eval<int>("AudioClip.Load('tone.ogg').channels"), 2);
    // A script reads sounds only from the folders it may read.
    EXPECT_NE(ErrorOf("AudioClip.Load('" VELMOR_SOURCE_DIR "/CMakeLists.txt')")
                  .find("is outside the data folder"),
              std::string::npos);
}

}  // namespace
}  // namespace velmor::test
