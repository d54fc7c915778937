#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace velmor {

// A routine owned by a component: a C++20 coroutine that waits for frames or
// game time. It is resumed by the engine's routine phase and ends with its owner.
class Routine {
  public:
    struct promise_type {
        int64_t resumeFrame = 0;  // earliest frame count at which to resume
        double resumeTime = 0;    // earliest game time at which to resume
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }
    // True when its wait is over at the given frame and game time.
    bool due(int64_t frameCount, double time) const;
    // Runs until the next wait; rethrows what the routine threw.
    void Resume();

  private:
    Handle handle_;
};

// co_await WaitFrame{}: resume in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitSeconds{s}: resume once s seconds of game time have passed, never
// before the next frame.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace velmor
