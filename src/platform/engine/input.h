#pragma once

#include <array>
#include <functional>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace velmor {

// The keys the engine tells apart. Letters and digits are the keys, not the characters:
// A is the same key with or without Shift.
enum class KeyCode {
    Escape,
    F1,
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. On a desktop the mouse's left button is finger 0.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Keys, mouse and touches. A source (the terminal view, the window, a test) reports
// presses, releases and the mouse; the engine turns them into held, went-down and
// went-up states at the start of every frame, so a frame sees one consistent state.
class Input {
  public:
    using Source = std::function<void(Input&)>;
    static constexpr int kMouseButtons = 3;  // left, right, middle

    // Static reads on the current engine's input.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Buttons 0 (left), 1 (right) and 2 (middle); others are never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // In screen pixels from the bottom left; z is 0.
    static Vector3 mousePosition();
    // On a desktop: 1 while the left button is held and in the frame it is let go, else 0.
    static int touchCount();
    // The touch at index (0 to touchCount - 1); throws std::out_of_range otherwise.
    static Touch GetTouch(int index);

    bool held(KeyCode key) const { return keys_.held[Index(key)]; }
    bool wentDown(KeyCode key) const { return keys_.down[Index(key)]; }
    bool wentUp(KeyCode key) const { return keys_.up[Index(key)]; }
    bool buttonHeld(int button) const { return InRange(button) && buttons_.held[button]; }
    bool buttonWentDown(int button) const { return InRange(button) && buttons_.down[button]; }
    bool buttonWentUp(int button) const { return InRange(button) && buttons_.up[button]; }
    Vector3 mouse() const { return {mouse_.x, mouse_.y, 0}; }
    int touches() const;
    Touch touch(int index) const;

    // Called by sources during BeginFrame, or by tests between frames.
    void SetHeld(KeyCode key, bool held) { keys_.pending[Index(key)] = held; }
    // A press that is held for exactly one frame (terminals report no releases).
    void Tap(KeyCode key) { keys_.taps[Index(key)] = true; }
    void SetMouseButton(int button, bool held);
    void TapMouseButton(int button);
    void SetMousePosition(Vector2 position) { pendingMouse_ = position; }

    void SetSource(Source source) { source_ = std::move(source); }
    const Source& source() const { return source_; }
    void BeginFrame();

  private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static bool InRange(int button) { return button >= 0 && button < kMouseButtons; }

    // Held, went-down and went-up states of a set of switches, from what the source reported.
    template <size_t N>
    struct Switches {
        std::array<bool, N> pending{}, taps{}, held{}, down{}, up{};
        void Advance() {
            for (size_t i = 0; i < N; ++i) {
                bool now = pending[i] || taps[i];
                down[i] = now && !held[i];
                up[i] = !now && held[i];
                held[i] = now;
                taps[i] = false;
            }
        }
    };

    Source source_;
    Switches<static_cast<size_t>(KeyCode::Count)> keys_;
    Switches<kMouseButtons> buttons_;
    Vector2 pendingMouse_;
    Vector2 mouse_;
    Vector2 previousMouse_;
};

}  // namespace velmor
