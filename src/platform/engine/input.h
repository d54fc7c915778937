#pragma once

#include <array>
#include <functional>

namespace velmor {

enum class KeyCode { Escape, F1, Enter, Count };

// Key state for the keys the shell reads. A source (the terminal view, the
// window, a test) reports key presses; the engine turns them into held and
// went-down-this-frame states at the start of every frame.
class Input {
  public:
    using Source = std::function<void(Input&)>;

    // Static reads on the current engine's input.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);

    bool held(KeyCode key) const { return held_[Index(key)]; }
    bool wentDown(KeyCode key) const { return down_[Index(key)]; }

    // Called by sources during BeginFrame, or by tests between frames.
    void SetHeld(KeyCode key, bool held) { pendingHeld_[Index(key)] = held; }
    // A press that is held for exactly one frame (terminals report no releases).
    void Tap(KeyCode key) { taps_[Index(key)] = true; }

    void SetSource(Source source) { source_ = std::move(source); }
    void BeginFrame();

  private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

    Source source_;
    std::array<bool, kKeys> pendingHeld_{};
    std::array<bool, kKeys> taps_{};
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
};

}  // namespace velmor
