/*
 * Starts each kind of transition through the switcher and checks the effect that reaches the
 * runner, its parameters and the callbacks heard. Slice effects start inside the call, while
 * effects with a shader start only in a later frame, once their bundle has loaded. The fixture
 * writes small bundles to a temporary directory, and its callbacks and log sink append to vectors
 * that the tests compare. RunTransition supplies the frames that load bundles and move effects
 * along.
 */
#include "presentation/scene_switcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/asset_bundle_writer.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/transitions/blur_effect.h"
#include "platform/transitions/doorway_effect.h"
#include "platform/transitions/fade_effect.h"
#include "platform/transitions/image_mask_effect.h"
#include "platform/transitions/pixelate_effect.h"
#include "platform/transitions/ripple_effect.h"
#include "platform/transitions/squares_effect.h"
#include "platform/transitions/transition_runner.h"
#include "platform/transitions/triangle_slices_effect.h"
#include "platform/transitions/vertical_slices_effect.h"
#include "platform/transitions/wind_effect.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class SceneSwitcherTest : public ::testing::Test {
  protected:
    SceneSwitcherTest() {
        engine.app().persistentDataPath = data.path().string();
        // The sink captures this fixture, so the destructor removes it before the members, log
        // among them, are destroyed.
        Log::SetSink([this](LogType, std::string_view line) { log.emplace_back(line); });
        // The two bundles differ in what they hold: this one has a shader, while "notes" has only
        // text and so loads without giving one.
        WriteAssetBundle(
            AssetBundleManager::BundleFile("shaders/effect"),
            {"effect.shader", {{"effect.shader", AssetKind::Shader, Bytes("void main() {}")}}});
        WriteAssetBundle(AssetBundleManager::BundleFile("notes"),
                         {"notes.txt", {{"notes.txt", AssetKind::Text, Bytes("no shader")}}});
        switcher->SetCallBacks([this] { heard.push_back("obscured"); },
                               [this] { heard.push_back("complete"); });
    }
    ~SceneSwitcherTest() override { Log::SetSink(nullptr); }

    // Runs frames until the running effect is over (or a few when none starts).
    std::shared_ptr<TransitionEffect> RunTransition() {
        // Keeps a reference to the effect, so that a test can still inspect it after the runner
        // has let it go.
        std::shared_ptr<TransitionEffect> seen;
        // An effect has seven frames to appear, as the loop gives up at i = 6 when none was seen.
        // The limit of 120 stops the loop even if an effect does not end.
        for (int i = 0; i < 120; ++i) {
            engine.RunFrame();
            if (runner.current())
                seen = runner.current();
            else if (seen || i > 5)
                break;
        }
        return seen;
    }

    test::TempDir data;
    // Members are built in the order they are declared, so the engine already exists when
    // Instance() and Current() are called below.
    Engine engine;
    SceneSwitcher* switcher = SceneSwitcher::Instance();
    TransitionRunner& runner = TransitionRunner::Current();
    std::vector<std::string> heard;
    std::vector<std::string> log;
};

TEST_F(SceneSwitcherTest, SliceEffectsStartAtOnceAndEachTransitionIsReported) {
    switcher->DoVerticalSlicesTransition(5);
    // Read before any frame has run, which proves that the effect started within the call.
    auto vertical = std::dynamic_pointer_cast<VerticalSlicesEffect>(runner.current());
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->slices, 5);
    EXPECT_FLOAT_EQ(vertical->duration, 0.5f);
    // Runs the first effect to its end before the next is started, so the two pairs of reports
    // stay in order.
    RunTransition();

    switcher->DoTriangleSlicesTransition(5);
    auto triangle = std::dynamic_pointer_cast<TriangleSlicesEffect>(runner.current());
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->slices, 5);
    EXPECT_FLOAT_EQ(triangle->duration, 0.7f);
    RunTransition();
    EXPECT_EQ(heard, (std::vector<std::string>{"obscured", "complete", "obscured", "complete"}));
}

TEST_F(SceneSwitcherTest, NullObscuredCallbackLeavesOnlyTheCompletion) {
    // Replaces both callbacks set by the fixture. The old obscured callback must not remain, or it
    // would add an entry to heard.
    switcher->SetCallBacks(nullptr, [this] { heard.push_back("complete"); });
    switcher->DoVerticalSlicesTransition(3);
    RunTransition();
    EXPECT_EQ(heard, (std::vector<std::string>{"complete"}));
}

// One row of the table below: start makes the call on the switcher, and check examines the effect
// that came out of it. The name must equal the effect's own name(), as the test compares the two.
struct ShaderCase {
    const char* name;
    std::function<void(SceneSwitcher&)> start;
    std::function<void(TransitionEffect&)> check;
};

TEST_F(SceneSwitcherTest, ShaderEffectsWaitForTheirBundleAndTakeTheirParameters) {
    const std::string path = "shaders/effect";
    // All four channels differ, so a swapped or dropped channel fails the comparison.
    const Color color{0.1f, 0.2f, 0.3f, 0.4f};
    auto mask = std::make_shared<Texture>(1, 1, std::vector<uint8_t>(4, 9), "mask");
    const std::vector<ShaderCase> cases = {
        {"fade", [&](SceneSwitcher& s) { s.DoFadeTransition(path, 0.3f, color); },
         [&](TransitionEffect& e) {
             // A cast to a reference throws when the effect has another type, so a wrong effect
             // fails the test here rather than passing unchecked.
             auto& fade = dynamic_cast<FadeEffect&>(e);
             EXPECT_FLOAT_EQ(fade.pause, 0.3f);
             EXPECT_EQ(fade.color, color);
             // The call takes no duration, so this pins the value the effect gets without one.
             EXPECT_FLOAT_EQ(fade.duration, 0.5f);
         }},
        {"pixelate", [&](SceneSwitcher& s) { s.DoPixelateTransition(path, 0.8f); },
         [&](TransitionEffect& e) {
             auto& pixelate = dynamic_cast<PixelateEffect&>(e);
             EXPECT_FLOAT_EQ(pixelate.duration, 0.8f);
             // Only the duration was passed; the amounts and the pause are fixed values that
             // callers rely on without naming them.
             EXPECT_FLOAT_EQ(pixelate.startAmount, 0.001f);
             EXPECT_FLOAT_EQ(pixelate.endAmount, 0.08f);
             EXPECT_FLOAT_EQ(pixelate.pause, 0);
         }},
        {"blur", [&](SceneSwitcher& s) { s.DoBlurTransition(path, 0.6f, 2.5f); },
         [&](TransitionEffect& e) {
             auto& blur = dynamic_cast<BlurEffect&>(e);
             EXPECT_FLOAT_EQ(blur.duration, 0.6f);
             EXPECT_FLOAT_EQ(blur.strongest, 2.5f);
             // The call sets only the strongest blur, and the weakest stays at zero.
             EXPECT_FLOAT_EQ(blur.weakest, 0);
         }},
        {"squares",
         [&](SceneSwitcher& s) {
             s.DoSquaresTransition(path, 0.4f, {8, 6}, 0.25f, color);
         },
         [&](TransitionEffect& e) {
             auto& squares = dynamic_cast<SquaresEffect&>(e);
             EXPECT_FLOAT_EQ(squares.duration, 0.4f);
             EXPECT_EQ(squares.squareSize, (Vector2{8, 6}));
             EXPECT_FLOAT_EQ(squares.edgeSmoothness, 0.25f);
             EXPECT_EQ(squares.color, color);
             EXPECT_FLOAT_EQ(squares.pause, 0);
         }},
        {"ripple", [&](SceneSwitcher& s) { s.DoRippleTransition(path, 0.7f, 30, 12); },
         [&](TransitionEffect& e) {
             auto& ripple = dynamic_cast<RippleEffect&>(e);
             EXPECT_FLOAT_EQ(ripple.duration, 0.7f);
             EXPECT_FLOAT_EQ(ripple.amplitude, 30);
             EXPECT_FLOAT_EQ(ripple.speed, 12);
         }},
        {"doorway", [&](SceneSwitcher& s) { s.DoDoorwayTransition(path, 0.9f, 1.2f, 4, true); },
         [&](TransitionEffect& e) {
             auto& doorway = dynamic_cast<DoorwayEffect&>(e);
             EXPECT_FLOAT_EQ(doorway.duration, 0.9f);
             EXPECT_FLOAT_EQ(doorway.perspective, 1.2f);
             EXPECT_FLOAT_EQ(doorway.depth, 4);
             EXPECT_TRUE(doorway.reverse);
         }},
        {"wind", [&](SceneSwitcher& s) { s.DoWindTransition(path, 0.5f, 0.7f); },
         [&](TransitionEffect& e) {
             auto& wind = dynamic_cast<WindEffect&>(e);
             EXPECT_FLOAT_EQ(wind.streakSize, 0.7f);
             // Neither curved nor segments can be seen in the call, so these two checks hold their
             // preset values in place.
             EXPECT_FALSE(wind.curved);
             EXPECT_EQ(wind.segments, 100);
         }},
        {"image mask", [&](SceneSwitcher& s) { s.DoImageMaskTransition(path, mask, color); },
         [&](TransitionEffect& e) {
             auto& imageMask = dynamic_cast<ImageMaskEffect&>(e);
             // Compares pointers: the effect must use the very texture that was passed, not a
             // copy.
             EXPECT_EQ(imageMask.mask, mask);
             EXPECT_EQ(imageMask.backgroundColor, color);
             // The colour must also be present among the effect's named values, as a vector with
             // its channels in the order r, g, b, a.
             EXPECT_EQ(imageMask.values().at("backgroundColor"), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
             EXPECT_FLOAT_EQ(imageMask.duration, 0.9f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the reports of the previous case have to be cleared for
        // the comparison at the end of the loop.
        heard.clear();
        c.start(*switcher);
        EXPECT_FALSE(runner.running()) << "nothing starts before the bundle has loaded";
        auto effect = RunTransition();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->name(), c.name);
        ASSERT_NE(effect->shader(), nullptr);
        // The text is what the fixture wrote into the bundle, so the shader really came from that
        // file.
        EXPECT_EQ(effect->shader()->source(), "void main() {}");
        c.check(*effect);
        EXPECT_EQ(heard, (std::vector<std::string>{"obscured", "complete"}));
    }
}

// A bundle that loads but holds no shader does not cancel the transition. The effect runs with a
// null shader and both callbacks still arrive, so code that waits for them is not left hanging.
TEST_F(SceneSwitcherTest, BundleWithoutAShaderRunsTheEffectWithNone) {
    switcher->DoRippleTransition("notes", 0.2f, 1, 1);
    auto effect = RunTransition();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->shader(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"obscured", "complete"}));
}

// A bundle that is not found gives no effect and no callback, so a caller learns of it only from
// the log.
TEST_F(SceneSwitcherTest, BundleThatCannotLoadStartsNothing) {
    switcher->DoFadeTransition("shaders/missing", 0, Color::black());
    EXPECT_EQ(RunTransition(), nullptr);
    EXPECT_TRUE(heard.empty());
    ASSERT_FALSE(log.empty());
    // rfind with position 0 can match only at the start of the line, so this tests the beginning
    // and leaves the rest of the message open.
    EXPECT_EQ(log.back().rfind("asset bundle shaders/missing not found", 0), 0u) << log.back();
}

TEST_F(SceneSwitcherTest, PixelateEndingIsDrawnAnewForEachTransition) {
    // A fixed seed makes the endings the same in every run, so whether 24 transitions reach all
    // four does not depend on luck.
    Random::InitState(7);
    std::set<PixelateEnding> endings;
    for (int i = 0; i < 24; ++i) {
        switcher->DoPixelateTransition("shaders/effect", 0.1f);
        // Each transition has to finish before the next call, and its short duration keeps the
        // loop quick.
        auto effect = std::dynamic_pointer_cast<PixelateEffect>(RunTransition());
        ASSERT_NE(effect, nullptr);
        endings.insert(effect->ending);
    }
    EXPECT_EQ(endings.size(), 4u);
}

// Disabling silences the callbacks but does not stop transitions: the first effect still runs
// while heard stays empty.
TEST_F(SceneSwitcherTest, DisabledSwitcherHearsNoTransitionAndOnceEnabledHearsEachOnce) {
    switcher->set_enabled(false);
    switcher->DoVerticalSlicesTransition(2);
    EXPECT_NE(RunTransition(), nullptr);
    EXPECT_TRUE(heard.empty());

    // Enabling again must connect the switcher to the runner exactly once. A second connection
    // would report each moment twice and give four entries instead of two.
    switcher->set_enabled(true);
    // Transitions that others start are heard too.
    runner.Start(std::make_shared<TriangleSlicesEffect>());
    RunTransition();
    EXPECT_EQ(heard, (std::vector<std::string>{"obscured", "complete"}));
}

}  // namespace
}  // namespace velmor
