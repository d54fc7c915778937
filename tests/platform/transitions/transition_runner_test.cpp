/*
 * Plays screen transitions on an engine with a virtual clock and checks in which frame each is
 * reported as obscured and as complete. The fixture listens to the runner's two events and turns
 * every call into a name with a frame number, so a test can compare a whole history at once. Tests
 * hand an effect to the runner and then advance the engine one frame at a time, because nothing
 * moves between frames. Log lines are gathered the same way, which lets refused starts and failing
 * handlers be checked by their text.
 */
#include "platform/transitions/transition_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/transitions/blur_effect.h"
#include "platform/transitions/doorway_effect.h"
#include "platform/transitions/fade_effect.h"
#include "platform/transitions/image_mask_effect.h"
#include "platform/transitions/pixelate_effect.h"
#include "platform/transitions/ripple_effect.h"
#include "platform/transitions/squares_effect.h"
#include "platform/transitions/triangle_slices_effect.h"
#include "platform/transitions/vertical_slices_effect.h"
#include "platform/transitions/wind_effect.h"

namespace velmor {
namespace {

// Defaulted equality compares both name and frame, so whole vectors of events can be checked with
// one EXPECT_EQ.
struct Event {
    std::string name;
    int64_t frame;
    bool operator==(const Event&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it must
// stay in the namespace of Event.
void PrintTo(const Event& event, std::ostream* out) {
    *out << event.name << " in frame " << event.frame;
}

class TransitionsTest : public ::testing::Test {
  protected:
    TransitionsTest() {
        Log::SetSink([this](LogType, std::string_view line) { log.emplace_back(line); });
        runner.screenObscured.Add([this] { Note("obscured"); });
        runner.transitionComplete.Add([this] { Note("complete"); });
    }
    // The sink captures this, so it is taken away here, before the log vector it writes to is
    // destroyed.
    ~TransitionsTest() override { Log::SetSink(nullptr); }

    void Note(const std::string& name) { events.push_back({name, engine.clock().frameCount()}); }

    // Starts the effect before the next frame and runs frames until it is over; returns
    // the frame it began in.
    int64_t Play(std::shared_ptr<TransitionEffect> effect) {
        EXPECT_TRUE(runner.Start(std::move(effect)));
        // The clock still shows the last frame run, so the effect's own frame zero is the one
        // after it.
        const int64_t first = engine.clock().frameCount() + 1;
        // The cap of 200 frames, over six seconds at 30 a second, makes a transition that never
        // ends fail the check below instead of hanging the test.
        for (int i = 0; i < 200 && runner.running(); ++i)
            engine.RunFrame();
        EXPECT_FALSE(runner.running());
        return first;
    }

    // Declared before the runner reference, so the engine is already built when Current() is
    // called.
    Engine engine;  // 30 frames per second on the virtual clock
    TransitionRunner& runner = TransitionRunner::Current();
    std::vector<Event> events;
    std::vector<std::string> log;
};

// Both times are in seconds counted from the frame the effect begins in; the loop turns them into
// frame offsets.
struct EffectCase {
    const char* name;
    std::function<std::shared_ptr<TransitionEffect>()> make;
    double obscuredAt;
    double end;
};

TEST_F(TransitionsTest, EachEffectIsObscuredThenCompleteOnItsTimeline) {
    auto shader = std::make_shared<Shader>("effect", "");
    const std::vector<EffectCase> cases = {
        {"fade",
         [&] {
             auto fade = std::make_shared<FadeEffect>(shader);
             // The pause of 0.2 s lengthens the whole from 0.5 to 0.7 s but leaves the obscured
             // time at 0.25 s, since it is spent after the screen is covered.
             fade->pause = 0.2f;
             return fade;
         },
         0.25, 0.7},
        {"vertical slices", [] { return std::make_shared<VerticalSlicesEffect>(); }, 0, 0.5},
        {"triangle slices", [] { return std::make_shared<TriangleSlicesEffect>(); }, 0, 0.7},
        {"pixelate", [&] { return std::make_shared<PixelateEffect>(shader); }, 0, 0.5},
        {"blur", [&] { return std::make_shared<BlurEffect>(shader); }, 0, 0.5},
        {"squares",
         [&] {
             auto squares = std::make_shared<SquaresEffect>(shader);
             squares->pause = 0.1f;
             return squares;
         },
         0.25, 0.6},
        {"ripple", [&] { return std::make_shared<RippleEffect>(shader); }, 0, 0.5},
        {"doorway", [&] { return std::make_shared<DoorwayEffect>(shader); }, 0, 0.5},
        {"wind", [&] { return std::make_shared<WindEffect>(shader); }, 0, 0.5},
        {"image mask", [&] { return std::make_shared<ImageMaskEffect>(shader); }, 0.45, 0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so events of the previous effect would otherwise be
        // compared too.
        events.clear();
        auto effect = c.make();
        EXPECT_EQ(effect->name(), c.name);
        const int64_t first = Play(effect);
        // Fade gives 0.25 * 30 = 7.5, which lround takes to 8, and 0.7 * 30 = 21, so its events
        // fall 8 and 21 frames after the first.
        EXPECT_EQ(events, (std::vector<Event>{{"obscured", first + std::lround(c.obscuredAt * 30)},
                                              {"complete", first + std::lround(c.end * 30)}}));
        EXPECT_NEAR(effect->length(), c.end, 1e-6);
    }
}

TEST_F(TransitionsTest, FadeCoversTheScreenInItsColourWhenObscured) {
    auto fade = std::make_shared<FadeEffect>(nullptr);
    fade->color = Color(0.2f, 0.4f, 0.6f, 1);
    std::vector<float> progress;
    // The effect is read through the runner here, so it must still be the current one while the
    // obscured handlers run.
    runner.screenObscured.Add([&] { progress.push_back(runner.current()->Value("progress")); });
    runner.transitionComplete.Add([&] { progress.push_back(fade->Value("progress")); });
    Play(fade);
    EXPECT_EQ(progress, (std::vector<float>{1, 0}));
    EXPECT_EQ(fade->values().at("color"), Vector4(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(TransitionsTest, OneAtATimeAndTheNextMayStartFromTheCompletion) {
    auto second = std::make_shared<VerticalSlicesEffect>();
    bool secondStarted = false;
    // This handler also hears the completion of the second effect; the flag keeps it from starting
    // that effect again.
    runner.transitionComplete.Add([&] {
        if (!secondStarted)
            secondStarted = runner.Start(second);
    });
    EXPECT_TRUE(runner.Start(std::make_shared<TriangleSlicesEffect>()));
    EXPECT_FALSE(runner.Start(std::make_shared<VerticalSlicesEffect>()));
    EXPECT_EQ(log, (std::vector<std::string>{"a screen transition (triangle slices) is already "
                                             "running; the vertical slices transition is not "
                                             "started"}));
    // The two effects last 0.7 and 0.5 s, 21 and 15 frames, so 60 frames leave room for all four
    // events.
    for (int i = 0; i < 60 && events.size() < 4; ++i)
        engine.RunFrame();
    EXPECT_TRUE(secondStarted);
    // An ASSERT, because the lines below index up to events[3].
    ASSERT_EQ(events.size(), 4u);
    // Vertical slices are obscured at time 0, so this event also marks the frame the second effect
    // begins in.
    EXPECT_EQ(events[2].name, "obscured");
    // The next one begins in the frame after the completion.
    EXPECT_EQ(events[2].frame, events[1].frame + 1);
    EXPECT_EQ(events[3].name, "complete");
}

TEST_F(TransitionsTest, ThrowingHandlerIsLoggedAndTheOthersStillHear) {
    int removedCalls = 0;
    runner.screenObscured.Add([] { throw std::runtime_error("handler broke"); });
    // Add returns the number that Remove takes; the handler is gone before anything plays, so its
    // counter must stay at 0.
    const int removed = runner.screenObscured.Add([&] { ++removedCalls; });
    runner.screenObscured.Remove(removed);
    Play(std::make_shared<VerticalSlicesEffect>());
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a screen obscured handler failed: handler broke"}));
}

TEST_F(TransitionsTest, RunsWhileGameTimeStandsStillOverTheCapturedScreen) {
    // Sixteen bytes are four for each of the 2 * 2 pixels.
    auto screen = std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 255), "screen");
    runner.SetScreenCapture([&] { return screen; });
    // Frames go on being counted at time scale 0, so the effect must still complete after 0.5 * 30
    // = 15 of them.
    engine.clock().set_timeScale(0);
    auto effect = std::make_shared<RippleEffect>(nullptr);
    const int64_t first = Play(effect);
    EXPECT_EQ(events.back(), (Event{"complete", first + 15}));
    // Compares the pointers, so the effect must hold the captured texture itself and not an equal
    // copy.
    EXPECT_EQ(effect->picture(), screen);
}

TEST_F(TransitionsTest, NegativeTimesCountAsNone) {
    auto fade = std::make_shared<FadeEffect>(nullptr);
    fade->duration = -1;
    // NaN fails every ordered comparison, so it tests a different path from the negative duration;
    // both must count as 0 and put the two events in the first frame.
    fade->pause = std::nanf("");
    const int64_t first = Play(fade);
    EXPECT_EQ(events, (std::vector<Event>{{"obscured", first}, {"complete", first}}));
}

}  // namespace
}  // namespace velmor
