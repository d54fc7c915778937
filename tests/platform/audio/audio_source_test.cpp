/*
 * Drives an AudioSource through short scripts of calls and mixes, then checks its state and the
 * samples that come out. No audio thread runs: time moves only when a test calls Mix on the rig,
 * so each expected time follows exactly from the number of frames mixed. The tables hold steps as
 * functions on a fresh AudioRig, which keeps one case from affecting the next.
 */
#include <functional>
#include <string>
#include <vector>

#include "audio_fixture.h"

namespace velmor {
namespace {

using test::AudioRig;
using test::ConstantClip;

constexpr int kRate = AudioMixer::kFrequency;
using Step = std::function<void(AudioRig&)>;

// A step that mixes and drops the samples, just to move time on: 2400 frames are 0.05 s.
Step Mixed(int frames) {
    return [frames](AudioRig& rig) { rig.Mix(frames); };
}
// Wraps a member function without arguments as a step; the source is looked up when the step runs,
// as each case has its own rig.
Step Call(void (AudioSource::*action)()) {
    return [action](AudioRig& rig) { (*rig.source.*action)(); };
}
const Step kPlay = Call(&AudioSource::Play);
const Step kPause = Call(&AudioSource::Pause);

// The mixer runs at 48 kHz; the clip is 0.1 s at 48 kHz unless the case gives another.
TEST(AudioSource, TimeAndPlayingFollowWhatWasMixed) {
    // The steps run in order on a stopped source that already has its clip; playing and time are
    // what it must report after the last one.
    struct Case {
        std::string name;
        std::vector<Step> steps;
        bool playing;
        double time;
    };
    // Times are seconds within the clip. The looped case mixes 6000 frames of a 4800-frame clip,
    // so it stands at frame 1200, or 0.025 s. At pitch 2, 1200 mixed frames use up 2400 clip
    // frames, or 0.05 s. The half-rate clip has 2400 frames at 24 kHz, still 0.1 s long, so 2400
    // mixed frames bring it to 0.05 s and not to its end.
    const Case cases[] = {
        {"plays on for what was mixed", {kPlay, Mixed(2400)}, true, 0.05},
        {"nothing is mixed yet", {kPlay}, true, 0},
        {"ends at the end of the clip", {kPlay, Mixed(4800)}, false, 0},
        {"ends inside a longer buffer", {kPlay, Mixed(6000)}, false, 0},
        {"a looped clip wraps around",
         {[](AudioRig& r) { r.source->set_loop(true); }, kPlay, Mixed(6000)},
         true,
         0.025},
        {"pause holds the time", {kPlay, Mixed(1200), kPause, Mixed(1200)}, false, 0.025},
        {"unpause goes on from there",
         {kPlay, Mixed(1200), kPause, Mixed(1200), Call(&AudioSource::UnPause), Mixed(1200)},
         true,
         0.05},
        {"pause of a stopped source does nothing", {kPause, kPlay, Mixed(1200)}, true, 0.025},
        {"stop rewinds", {kPlay, Mixed(1200), Call(&AudioSource::Stop), Mixed(1200)}, false, 0},
        {"pitch 2 plays twice as fast",
         {[](AudioRig& r) { r.source->set_pitch(2); }, kPlay, Mixed(1200)},
         true,
         0.05},
        {"pitch 0 stands still",
         {[](AudioRig& r) { r.source->set_pitch(0); }, kPlay, Mixed(1200)},
         true,
         0},
        {"a clip at half the rate plays at its own speed",
         {[](AudioRig& r) { r.source->set_clip(ConstantClip(2400, {0.5f}, kRate / 2)); }, kPlay,
          Mixed(2400)},
         true,
         0.05},
        {"time set while stopped is where play starts",
         {[](AudioRig& r) { r.source->set_time(0.05f); }, kPlay, Mixed(1200)},
         true,
         0.075},
        {"time set while playing moves it",
         {kPlay, Mixed(1200), [](AudioRig& r) { r.source->set_time(0.01f); }, Mixed(1200)},
         true,
         0.035},
        {"time past the end ends it at the next mix",
         {kPlay, [](AudioRig& r) { r.source->set_time(5); }, Mixed(1)},
         false,
         0},
        {"play while playing starts again", {kPlay, Mixed(2400), kPlay, Mixed(1200)}, true, 0.025},
        {"disabling stops",
         {kPlay, Mixed(1200), [](AudioRig& r) { r.source->set_enabled(false); }},
         false,
         0},
        {"a new clip stops and rewinds",
         {kPlay, Mixed(1200), [](AudioRig& r) { r.source->set_clip(ConstantClip(100)); }},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioRig rig;
        rig.source->set_clip(ConstantClip(4800));
        for (const Step& step : c.steps)
            step(rig);
        EXPECT_EQ(rig.source->isPlaying(), c.playing);
        // The tolerance takes up the rounding of times that were set as floats, such as 0.05f.
        EXPECT_NEAR(rig.source->time(), c.time, 1e-6);
    }
}

// What reaches the output: the first mixed frame, left and right.
TEST(AudioSource, TheMixCarriesEverySourceAtItsLevel) {
    struct Case {
        std::string name;
        Step setUp;
        float left, right;
    };
    // The default clip holds 0.5, so volume 0.5 gives 0.25, and volume 3 counts as 1 and leaves
    // 0.5.
    const Case cases[] = {
        {"a mono clip sounds on both sides", [](AudioRig&) {}, 0.5f, 0.5f},
        {"volume scales it", [](AudioRig& r) { r.source->set_volume(0.5f); }, 0.25f, 0.25f},
        {"volume counts up to 1", [](AudioRig& r) { r.source->set_volume(3); }, 0.5f, 0.5f},
        {"a stereo clip keeps its sides",
         [](AudioRig& r) {
             r.source->set_clip(ConstantClip(100, {0.2f, -0.4f}));
             // Setting a clip stops the source, so it has to be started again.
             r.source->Play();
         },
         0.2f, -0.4f},
        {"sources add up and the sum is clipped",
         [](AudioRig& r) {
             // The rig's own source keeps playing beside this one: 0.5 + 0.75 = 1.25, which is
             // clipped to 1.
             auto other = r.speaker->AddComponent<AudioSource>();
             other->set_clip(ConstantClip(100, {0.75f}));
             other->Play();
         },
         1.0f, 1.0f},
        {"a paused source is silent", kPause, 0, 0},
        {"a stopped source is silent", Call(&AudioSource::Stop), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioRig rig;
        rig.source->set_clip(ConstantClip(100));
        // Playing starts before setUp, since pausing a stopped source would do nothing and the
        // pause case would prove nothing.
        rig.source->Play();
        c.setUp(rig);
        auto out = rig.Mix(1);
        EXPECT_FLOAT_EQ(out[0], c.left);
        EXPECT_FLOAT_EQ(out[1], c.right);
    }
}

TEST(AudioSource, SamplesBetweenFramesAreInterpolated) {
    AudioRig rig;
    AudioSamples ramp;
    // At half the mixer's rate each output frame moves half a clip frame, so the four frames read
    // positions 0, 0.5, 1 and 1.5. Position 1.5 lies midway between 0.5 and 1.0 and gives 0.75.
    ramp.frequency = kRate / 2;
    ramp.data = {0.0f, 0.5f, 1.0f};
    rig.source->set_clip(std::make_shared<AudioClip>("ramp", std::move(ramp)));
    rig.source->Play();
    auto out = rig.Mix(4);
    // The output is interleaved stereo, so the even indexes are the left side of frames 0 to 3.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.25f);
    EXPECT_FLOAT_EQ(out[4], 0.5f);
    EXPECT_FLOAT_EQ(out[6], 0.75f);
}

TEST(AudioSource, ADestroyedSourceFallsSilent) {
    AudioRig rig;
    rig.source->set_clip(ConstantClip(4800));
    rig.source->Play();
    // The rig still holds pointers to the speaker and the source, so the silence has to come from
    // the destruction and not from the last reference going away.
    SceneObject::Destroy(*rig.speaker);
    rig.engine.RunFrame();
    EXPECT_FALSE(rig.mixer->Sounding());
    EXPECT_EQ(rig.Mix(1)[0], 0.0f);
}

class AudioSourceLog : public test::LogCapture {};

TEST_F(AudioSourceLog, PlayWithoutAClipWarnsAndPlaysNothing) {
    AudioRig rig;
    rig.source->Play();
    EXPECT_FALSE(rig.source->isPlaying());
    // Comparing the whole list also proves that nothing else was logged.
    EXPECT_EQ(logged, std::vector<std::string>{"the audio source on speaker has no clip to play"});
}

}  // namespace
}  // namespace velmor
