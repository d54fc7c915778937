#pragma once

#include <array>
#include <functional>

#include "platform/engine/vector2.h"

namespace velmor {

enum class KeyCode { Escape, F1, Enter, Count };

// Mouse buttons as numbered for scripts; a touch counts as the left button.
enum class MouseButton { Left = 0, Right = 1, Middle = 2, Count };

// Key and mouse state. A source (the terminal view, the window, a test) reports
// key presses and the mouse; the engine turns them into held and
// went-down-this-frame states at the start of every frame. The mouse position is
// in screen pixels from the bottom-left corner.
class Input {
  public:
    using Source = std::function<void(Input&)>;

    // Static reads on the current engine's input.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);

    static Vector2 mousePosition();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);

    bool held(KeyCode key) const { return held_[Index(key)]; }
    bool wentDown(KeyCode key) const { return down_[Index(key)]; }
    Vector2 mouse() const { return mouse_; }
    bool held(MouseButton button) const { return mouseHeld_[Index(button)]; }
    bool wentDown(MouseButton button) const { return mouseDown_[Index(button)]; }
    bool wentUp(MouseButton button) const { return mouseUp_[Index(button)]; }

    // Called by sources during BeginFrame, or by tests between frames.
    void SetHeld(KeyCode key, bool held) { pendingHeld_[Index(key)] = held; }
    // A press that is held for exactly one frame (terminals report no releases).
    void Tap(KeyCode key) { taps_[Index(key)] = true; }
    void SetMousePosition(Vector2 position) { mouse_ = position; }
    // A press released before the next frame is held for that frame.
    void SetMouseButton(MouseButton button, bool held);

    void SetSource(Source source) { source_ = std::move(source); }
    const Source& source() const { return source_; }
    void BeginFrame();

  private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static size_t Index(MouseButton button) { return static_cast<size_t>(button); }
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    static constexpr size_t kButtons = static_cast<size_t>(MouseButton::Count);
    void BeginMouseFrame();

    Source source_;
    std::array<bool, kKeys> pendingHeld_{};
    std::array<bool, kKeys> taps_{};
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    Vector2 mouse_;
    std::array<bool, kButtons> pendingMouse_{}, mousePressed_{};
    std::array<bool, kButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
};

}  // namespace velmor
