/*
 * Feeds key, mouse button and position reports to an engine's Input and checks what scripts see
 * after each frame. Reports made between frames take effect when RunFrame runs, which turns them
 * into held, down and up states or into a touch phase. The static queries are read while the
 * test's engine is alive, and each step builds on the state left by the one before.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace velmor {
namespace {

// What a frame sees of a key: held, went down, went up.
struct Seen {
    bool held, down, up;
    bool operator==(const Seen&) const = default;
};

Seen KeyState(const Input& input, KeyCode key) {
    return {input.held(key), input.wentDown(key), input.wentUp(key)};
}

TEST(Input, KeysGoDownAreHeldAndGoUpFrameByFrame) {
    Engine engine;
    Input& input = engine.input();
    struct Step {
        const char* what;
        std::function<void()> report;
        Seen seen;
    };
    const Step steps[] = {
        {"pressed", [&] { input.SetHeld(KeyCode::A, true); }, {true, true, false}},
        {"still held", [] {}, {true, false, false}},
        {"released", [&] { input.SetHeld(KeyCode::A, false); }, {false, false, true}},
        {"nothing", [] {}, {false, false, false}},
        {"tapped (a terminal)", [&] { input.Tap(KeyCode::A); }, {true, true, false}},
        {"the tap is over", [] {}, {false, false, true}},
        {"pressed and released in one frame",
         [&] {
             // The release arrives before a frame has shown the press. The frame must still show
             // the key held and down, or a quick press would be lost to the scripts.
             input.Tap(KeyCode::A);
             input.SetHeld(KeyCode::A, false);
         },
         {true, true, false}},
    };
    for (const auto& step : steps) {
        step.report();
        engine.RunFrame();
        EXPECT_EQ(KeyState(input, KeyCode::A), step.seen) << step.what;
        // B is never reported, so a change here would mean that one key's state leaks into
        // another's.
        EXPECT_EQ(KeyState(input, KeyCode::B), (Seen{false, false, false})) << step.what;
    }
}

TEST(Input, TheLeftButtonIsATouchWithItsPhases) {
    Engine engine;
    Input& input = engine.input();
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

    struct Step {
        const char* what;
        bool held;
        Vector2 position;
        TouchPhase phase;
    };
    // The phase comes from comparing with the previous frame: the same position while held is
    // Stationary, and going from (10, 20) to (15, 25) is Moved.
    const Step steps[] = {
        {"down", true, {10, 20}, TouchPhase::Began},
        {"still", true, {10, 20}, TouchPhase::Stationary},
        {"dragged", true, {15, 25}, TouchPhase::Moved},
        {"up", false, {15, 25}, TouchPhase::Ended},
    };
    for (const auto& step : steps) {
        input.SetMouseButton(0, step.held);
        input.SetMousePosition(step.position);
        engine.RunFrame();
        ASSERT_EQ(Input::touchCount(), 1) << step.what;
        Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.phase, step.phase) << step.what;
        EXPECT_EQ(touch.position, step.position) << step.what;
        EXPECT_EQ(Input::mousePosition(), (Vector3{step.position.x, step.position.y, 0}));
    }
    // The button went up at the position of the drag before it, so the last frame has no movement.
    // The ended touch stays readable for that one frame and is gone after the next.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    input.SetMouseButton(1, true);
    // A button number that Input does not track is ignored and reads as not held, rather than
    // throwing.
    input.SetMouseButton(7, true);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0) << "only the left button touches";
    EXPECT_FALSE(Input::GetMouseButton(7));
}

}  // namespace
}  // namespace velmor
