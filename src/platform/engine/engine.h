#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"

namespace velmor {

// Services that live beside the engine core hook into the frame at their stage.
enum class FrameStage {
    FrameBegin,   // after the clock and input, before the fixed steps
    Timers,       // after routines
    Tweens,       // tweening library
    Transitions,  // screen-transition effects
    Gui,          // after OnGUI: the debug GUI ends its frame
    View,         // after destruction: the terminal view or window draws
};

// The engine: one per process at a time (tests make one per case). RunFrame
// runs one frame: clock; fixed steps; Start of new components; Update;
// routines; timers; tweens; transitions; LateUpdate; GUI; destruction of what
// was marked; the view; frame pacing.
class Engine {
  public:
    explicit Engine(ClockMode mode = ClockMode::Virtual);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Whether the engine of this generation still runs: the current one or one it was made inside.
    static bool IsRunning(uint64_t generation);

    Scene& scene() { return scene_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    ApplicationInfo& app() { return app_; }
    // Distinguishes engines over the process's life (process-wide state keyed to one engine).
    uint64_t generation() const { return generation_; }

    void RunFrame();
    // Runs frames until a quit is requested or maxFrames have run; returns the quit status.
    std::optional<int> RunUntilQuit(int64_t maxFrames = -1);

    int AddFrameHook(FrameStage stage, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Application pause (true) and resume (false): OnApplicationPause on active components,
    // then the pause handlers. Reports that change nothing are passed on all the same.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Input focus gained (true) or lost (false): the focus handlers.
    void SetFocused(bool focused);
    bool focused() const { return focused_; }
    ApplicationEvents& applicationEvents() { return applicationEvents_; }

    // Ends the run after this frame; the reason, when given, says why in one line.
    void RequestQuit(int status, std::string reason = {}) {
        quitStatus_ = status;
        quitReason_ = std::move(reason);
    }
    std::optional<int> quitStatus() const { return quitStatus_; }
    const std::string& quitReason() const { return quitReason_; }

  private:
    struct Hook {
        int id;
        FrameStage stage;
        std::function<void()> run;
    };
    void RunHooks(FrameStage stage);
    void RunStarts();

    Scene scene_;
    Clock clock_;
    Input input_;
    Screen screen_;
    ApplicationInfo app_;
    uint64_t generation_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::optional<int> quitStatus_;
    ApplicationEvents applicationEvents_;
    bool paused_ = false;
    bool focused_ = true;
    std::string quitReason_;
    Engine* previous_ = nullptr;
};

}  // namespace velmor
