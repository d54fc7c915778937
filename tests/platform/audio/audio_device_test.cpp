/*
 * Checks that an AudioDevice pulls sound from a mixer on the audio thread, falls back to the dummy
 * driver, and is opened late by the engine's AudioOutput. The fixture picks the driver through an
 * environment variable before a test body runs. Each test then builds an AudioRig and uses either
 * a device of its own or the one that RunFrame opens.
 */
#include <cstdlib>

#include "audio_fixture.h"
#include "platform/audio/audio_device.h"
#include "support/poll.h"

namespace velmor {
namespace {

using test::AudioRig;
using test::ConstantClip;

// SDL's dummy driver plays to nowhere, on a real audio thread paced by the clock: the
// machine needs no sound card.
class AudioDeviceTest : public test::LogCapture {
  protected:
    AudioDeviceTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioDeviceTest, TheAudioThreadMixesThePlayingSources) {
    AudioRig rig;
    rig.source->set_clip(ConstantClip(4800));
    // Looping keeps isPlaying true however long the poll takes; unlooped, the 4800 frames would
    // end after 0.1 s.
    rig.source->set_loop(true);
    rig.source->Play();
    AudioDevice device(rig.mixer);
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_TRUE(test::PollUntil([&] { return rig.source->time() > 0; }));
    EXPECT_TRUE(rig.source->isPlaying());
}

TEST_F(AudioDeviceTest, WithoutASoundDeviceTheDummyDriverTakesTheSound) {
    // Replaces the fixture's choice, and has to come before the device is made.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioRig rig;
    AudioDevice device(rig.mixer);
    EXPECT_EQ(device.driver(), "dummy");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "no sound device could be opened (Audio target 'no-such-driver' not available); "
              "sound goes to SDL's dummy audio driver");
}

TEST_F(AudioDeviceTest, TheEnginesDeviceOpensAtTheFrameAfterTheFirstSound) {
    struct Case {
        const char* name;
        bool enabled;
        bool play;
        bool opened;
    };
    const Case cases[] = {
        {"enabled, a sound plays", true, true, true},
        {"enabled, nothing plays", true, false, false},
        {"not enabled", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioRig rig;
        AudioOutput& output = AudioOutput::Current();
        if (c.enabled)
            output.EnableDevice();
        rig.source->set_clip(ConstantClip(4800));
        rig.engine.RunFrame();
        EXPECT_EQ(output.device(), nullptr);
        if (c.play)
            rig.source->Play();
        // Play by itself opens nothing; the device appears in the next RunFrame.
        EXPECT_EQ(output.device(), nullptr);
        rig.engine.RunFrame();
        EXPECT_EQ(output.device() != nullptr, c.opened);
    }
}

}  // namespace
}  // namespace velmor
