#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace velmor {

// The values an animator's scripts set to steer its state machine. A trigger is a flag
// that the transition it lets through clears.
enum class AnimationParameterType { Float, Int, Bool, Trigger };

// How a condition reads its parameter: a bool or trigger is set or not; a float is greater
// or less than the threshold; an int also equal or not equal to it.
enum class ConditionTest { IsSet, IsNotSet, Greater, Less, Equal, NotEqual };

struct AnimationParameter {
    std::string name;
    AnimationParameterType type = AnimationParameterType::Float;
    float defaultValue = 0;  // a bool or trigger is set when not 0
};

struct TransitionCondition {
    std::string parameter;
    ConditionTest test = ConditionTest::IsSet;
    float threshold = 0;
};

// A way from one state to another, taken once all its conditions hold and, with an exit
// time, once the state has played that many lengths of its clip. `from` empty is any
// state (but never into the state that plays). The new state fades in over `duration`.
struct StateTransition {
    std::string from;
    std::string to;
    float duration = 0;
    std::optional<float> exitTime;
    std::vector<TransitionCondition> conditions;

    void AddCondition(const std::string& parameter, ConditionTest test, float threshold = 0) {
        conditions.push_back({parameter, test, threshold});
    }
};

struct MachineState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
};

// The states an animator moves between, the clip each plays, the transitions between them
// and the parameters those read. The first state added is the one an animator enters.
// Each addition is checked against what is there: states and parameters before the
// transitions that name them.
class AnimationStateMachine {
  public:
    explicit AnimationStateMachine(std::string name = "state machine") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void AddParameter(const std::string& name, AnimationParameterType type, float defaultValue = 0);
    void AddState(const std::string& name, std::shared_ptr<AnimationClip> clip, float speed = 1);
    void AddTransition(StateTransition transition);

    const std::string& defaultState() const { return defaultState_; }
    void set_defaultState(const std::string& name);

    const std::vector<AnimationParameter>& parameters() const { return parameters_; }
    const std::vector<MachineState>& states() const { return states_; }
    const std::vector<StateTransition>& transitions() const { return transitions_; }
    const AnimationParameter* FindParameter(const std::string& name) const;
    const MachineState* FindState(const std::string& name) const;

  private:
    const MachineState& RequireState(const std::string& name, const std::string& what) const;
    void CheckCondition(const TransitionCondition& condition, const std::string& where) const;

    std::string name_;
    std::vector<AnimationParameter> parameters_;
    std::vector<MachineState> states_;
    std::vector<StateTransition> transitions_;
    std::string defaultState_;
};

}  // namespace velmor
