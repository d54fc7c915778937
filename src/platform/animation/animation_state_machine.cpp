/*
 * Builds the description of a state machine and refuses additions that do not fit what is already
 * there. States and parameters have to come before the transitions that name them, and since the
 * class removes neither, a stored transition keeps naming things that exist. Animator relies on
 * this when it looks up a condition's parameter without a null check. The checks run before
 * anything is stored, so a refused addition leaves the machine as it was.
 */
#include "platform/animation/animation_state_machine.h"

#include <cmath>
#include <stdexcept>

namespace velmor {

namespace {

// A float gets no equality tests and a trigger can only be tested as set; an int takes all four
// comparisons but not the set tests.
bool Fits(AnimationParameterType type, ConditionTest test) {
    switch (type) {
        case AnimationParameterType::Trigger:
            return test == ConditionTest::IsSet;
        case AnimationParameterType::Bool:
            return test == ConditionTest::IsSet || test == ConditionTest::IsNotSet;
        case AnimationParameterType::Float:
            return test == ConditionTest::Greater || test == ConditionTest::Less;
        case AnimationParameterType::Int:
            return test == ConditionTest::Greater || test == ConditionTest::Less ||
                   test == ConditionTest::Equal || test == ConditionTest::NotEqual;
    }
    return false;
}

}  // namespace

void AnimationStateMachine::AddParameter(const std::string& name, AnimationParameterType type,
                                         float defaultValue) {
    if (name.empty() || FindParameter(name))
        throw std::invalid_argument("the state machine " + name_ +
                                    " needs a new name for each parameter (\"" + name + "\")");
    parameters_.push_back({name, type, defaultValue});
}

void AnimationStateMachine::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip,
                                     float speed) {
    // An empty name is refused because it has meanings of its own: in a transition's `from` it
    // stands for any state, and in defaultState_ for a machine without states.
    if (name.empty() || FindState(name))
        throw std::invalid_argument("the state machine " + name_ +
                                    " needs a new name for each state (\"" + name + "\")");
    if (!clip)
        throw std::invalid_argument("the state " + name + " of " + name_ + " needs a clip");
    states_.push_back({name, std::move(clip), speed});
    // Only the first state finds this empty, so later additions leave the default alone.
    if (defaultState_.empty())
        defaultState_ = name;
}

const MachineState& AnimationStateMachine::RequireState(const std::string& name,
                                                        const std::string& what) const {
    const MachineState* state = FindState(name);
    if (!state)
        throw std::invalid_argument(what + ": the state machine " + name_ + " has no state \"" +
                                    name + "\"");
    return *state;
}

void AnimationStateMachine::CheckCondition(const TransitionCondition& condition,
                                           const std::string& where) const {
    const AnimationParameter* parameter = FindParameter(condition.parameter);
    if (!parameter)
        throw std::invalid_argument(where + ": the state machine " + name_ +
                                    " has no parameter \"" + condition.parameter + "\"");
    if (!Fits(parameter->type, condition.test))
        throw std::invalid_argument(where + ": the parameter \"" + condition.parameter +
                                    "\" cannot be tested that way");
}

void AnimationStateMachine::AddTransition(StateTransition transition) {
    const std::string where = "the transition " +
                              (transition.from.empty() ? "from any state" : transition.from) +
                              " -> " + transition.to;
    if (!transition.from.empty())
        RequireState(transition.from, where);
    RequireState(transition.to, where);
    // With neither, nothing would hold the transition back and it would be taken as soon as its
    // `from` state played.
    if (transition.conditions.empty() && !transition.exitTime)
        throw std::invalid_argument(where + " needs a condition or an exit time");
    // The negated comparison catches NaN as well as negative values. Infinity needs the second
    // test, since such a fade would never finish.
    if (!(transition.duration >= 0) || !std::isfinite(transition.duration))
        throw std::invalid_argument(where + " needs a duration of 0 s or more");
    for (const TransitionCondition& condition : transition.conditions)
        CheckCondition(condition, where);
    transitions_.push_back(std::move(transition));
}

void AnimationStateMachine::set_defaultState(const std::string& name) {
    RequireState(name, "the default state");
    defaultState_ = name;
}

// The pointer goes into the vector, so a later AddParameter may leave it dangling; look the
// parameter up again after adding.
const AnimationParameter* AnimationStateMachine::FindParameter(const std::string& name) const {
    for (const AnimationParameter& p : parameters_)
        if (p.name == name)
            return &p;
    return nullptr;
}

// Names are compared exactly, case included, and AddState keeps them unique, so the first match is
// the only one. The pointer holds until the next AddState.
const MachineState* AnimationStateMachine::FindState(const std::string& name) const {
    for (const MachineState& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

}  // namespace velmor
