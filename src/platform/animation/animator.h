#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/animation/animation_state_machine.h"
#include "platform/animation/clip_end_handler.h"
#include "platform/animation/clip_player.h"
#include "platform/engine/component.h"

namespace velmor {

// Plays a state machine on its object in game time times `speed`. Each frame: the states
// play on; then, while no transition runs, the first transition that may be taken is taken
// (those from any state first, then those of the current state, each in the order added);
// then the pose is set, the fading state weighted by how far the fade has come. Every time
// a playing clip reaches its end `onClipEnd` is told the clip's name, after the pose.
class Animator : public Component {
  public:
    float speed = 1;
    ClipEndHandler onClipEnd;

    const std::shared_ptr<AnimationStateMachine>& stateMachine() const { return machine_; }
    // Takes the machine's parameters at their defaults and enters its default state (or,
    // for a machine still without states, the default state once it has one).
    void set_stateMachine(std::shared_ptr<AnimationStateMachine> machine);

    // Each names a parameter of that type; another name is an error.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Enters the state now, from its start, ending any transition.
    void Play(const std::string& state);
    // Fades into the state over `duration` seconds from its start.
    void CrossFade(const std::string& state, float duration);

    // The state that plays ("" without a machine); during a transition, the one it leaves.
    const std::string& currentState() const;
    // The state a transition fades into ("" when none runs).
    const std::string& nextState() const;
    bool isInTransition() const { return next_.has_value(); }
    // How many lengths of its clip the current state has played.
    float normalizedTime() const;

  protected:
    void Update() override;

  private:
    struct Playing {
        std::string state;
        ClipPlayer player;
        float speed;
    };
    struct Fade {
        Playing into;
        double duration;
        double elapsed = 0;
    };
    struct Value {
        AnimationParameterType type;
        float number;
    };

    Playing Enter(const std::string& state) const;
    void StartTransition(const std::string& state, float duration);
    // A machine may gain parameters after it was given: they start at their defaults.
    Value& Parameter(const std::string& name, AnimationParameterType type) const;
    const StateTransition* TransitionToTake() const;
    bool Holds(const StateTransition& transition) const;
    void Take(const StateTransition& transition);

    std::shared_ptr<AnimationStateMachine> machine_;
    mutable std::map<std::string, Value> values_;
    std::optional<Playing> current_;
    std::optional<Fade> next_;
};

}  // namespace velmor
