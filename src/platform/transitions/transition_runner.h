#pragma once

#include <functional>
#include <memory>

#include "platform/engine/texture.h"
#include "platform/transitions/transition_effect.h"
#include "platform/transitions/transition_event.h"

namespace velmor {

class Engine;

// Plays full-screen transition effects, one at a time, from the engine's transitions
// stage (after tweens, before LateUpdate) in unscaled time, so a transition also runs
// while the game's time stands still.
//
// An effect handed to Start begins in the next pass of the stage (the same frame when
// started from an Update): the screen is captured and its timeline starts. When the
// timeline passes the point where the picture fully hides the content, screenObscured
// is raised; when it ends, the effect is removed and transitionComplete is raised, so a
// handler of that event may start the next one. Each engine has one runner, made on
// first use of Current() and ended with its engine.
//
//   auto fade = std::make_shared<FadeEffect>(shader);
//   fade->color = Color::black();
//   TransitionRunner::Current().Start(fade);
class TransitionRunner {
  public:
    using ScreenCapture = std::function<std::shared_ptr<Texture>()>;

    static TransitionRunner& Current();
    // The current engine's runner, or null while nothing has used it.
    static TransitionRunner* Find();

    TransitionRunner() = default;
    TransitionRunner(const TransitionRunner&) = delete;
    TransitionRunner& operator=(const TransitionRunner&) = delete;

    TransitionEvent screenObscured{"screen obscured"};
    TransitionEvent transitionComplete{"transition complete"};

    // False, with a warning in the log, while another effect runs.
    bool Start(std::shared_ptr<TransitionEffect> effect);
    bool running() const { return current_ != nullptr; }
    // The effect that runs, or null.
    const std::shared_ptr<TransitionEffect>& current() const { return current_; }

    // How the screen is captured when an effect begins; a view that draws sets it.
    void SetScreenCapture(ScreenCapture capture) { capture_ = std::move(capture); }

    // One pass of the transitions stage.
    void Tick(double seconds);

  private:
    std::shared_ptr<Texture> Capture() const;

    std::shared_ptr<TransitionEffect> current_;
    bool begun_ = false;
    ScreenCapture capture_;
};

}  // namespace velmor
