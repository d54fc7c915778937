/*
 * Runs a state machine on one object: it holds the parameter values, the state that plays and,
 * during a fade, the state coming in. Setters only store numbers; Update later reads them through
 * Holds to pick a transition, and Take clears its triggers and starts the fade. A state is entered
 * through Enter, which needs a machine, so whenever current_ is set machine_ is too. The machine
 * itself is only read, which leaves the values and play times to each animator.
 */
#include "platform/animation/animator.h"

#include <stdexcept>
#include <vector>

#include "platform/animation/clip_blend.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace velmor {

namespace {

// The name getters return references, so the empty answer needs a string that outlives the call.
const std::string kNone;

const char* TypeName(AnimationParameterType type) {
    switch (type) {
        case AnimationParameterType::Float:
            return "float";
        case AnimationParameterType::Int:
            return "integer";
        case AnimationParameterType::Bool:
            return "bool";
        case AnimationParameterType::Trigger:
            return "trigger";
    }
    return "";
}

}  // namespace

void Animator::set_stateMachine(std::shared_ptr<AnimationStateMachine> machine) {
    // Values and states of the former machine go before the new ones come in. Giving the same
    // machine again therefore restarts it with its parameters at their defaults.
    machine_ = std::move(machine);
    values_.clear();
    current_.reset();
    next_.reset();
    if (!machine_)
        return;
    for (const AnimationParameter& p : machine_->parameters())
        values_[p.name] = {p.type, p.defaultValue};
    if (!machine_->defaultState().empty())
        current_ = Enter(machine_->defaultState());
}

// Although const, this may add to the mutable values_: a parameter the machine gained later is
// copied in when it is first asked for. An unknown name and a wrong type both throw, so callers
// can use the reference without a check.
Animator::Value& Animator::Parameter(const std::string& name, AnimationParameterType type) const {
    auto it = values_.find(name);
    if (it == values_.end() && machine_)
        if (const AnimationParameter* added = machine_->FindParameter(name))
            it = values_.emplace(name, Value{added->type, added->defaultValue}).first;
    if (it == values_.end() || it->second.type != type)
        throw std::invalid_argument("the animator on " + sceneObject().name() + " has no " +
                                    TypeName(type) + " parameter \"" + name + "\"");
    return it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    Parameter(name, AnimationParameterType::Float).number = value;
}

float Animator::GetFloat(const std::string& name) const {
    return Parameter(name, AnimationParameterType::Float).number;
}

void Animator::SetInteger(const std::string& name, int value) {
    // All parameter types share one float, which holds whole numbers exactly up to 16777216.
    Parameter(name, AnimationParameterType::Int).number = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(Parameter(name, AnimationParameterType::Int).number);
}

void Animator::SetBool(const std::string& name, bool value) {
    Parameter(name, AnimationParameterType::Bool).number = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    return Parameter(name, AnimationParameterType::Bool).number != 0;
}

// The flag outlasts the frame: it waits until Take clears it for a transition that tests it, or
// until ResetTrigger or a new machine does.
void Animator::SetTrigger(const std::string& name) {
    Parameter(name, AnimationParameterType::Trigger).number = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    Parameter(name, AnimationParameterType::Trigger).number = 0;
}

Animator::Playing Animator::Enter(const std::string& state) const {
    const MachineState* found = machine_ ? machine_->FindState(state) : nullptr;
    if (!found)
        throw std::invalid_argument("the animator on " + sceneObject().name() + " has no state \"" +
                                    state + "\"");
    return {found->name, ClipPlayer(found->clip), found->speed};
}

// Enter throws on an unknown state before anything is assigned, so a failed call leaves the
// playing state and the fade as they were.
void Animator::Play(const std::string& state) {
    current_ = Enter(state);
    next_.reset();
}

void Animator::StartTransition(const std::string& state, float duration) {
    // Zero, negative and NaN durations switch at once, which also keeps Update from dividing by a
    // zero duration.
    if (!(duration > 0))
        return Play(state);
    // During a fade this replaces the target: current_ stays the state being left, and the former
    // target is dropped.
    next_ = Fade{Enter(state), duration};
}

void Animator::CrossFade(const std::string& state, float duration) {
    StartTransition(state, duration);
}

const std::string& Animator::currentState() const {
    return current_ ? current_->state : kNone;
}

const std::string& Animator::nextState() const {
    return next_ ? next_->into.state : kNone;
}

float Animator::normalizedTime() const {
    return current_ ? static_cast<float>(current_->player.normalizedTime()) : 0;
}

bool Animator::Holds(const StateTransition& transition) const {
    // The margin absorbs rounding in the summed steps: with an exit time of 1, a normalized time
    // of 0.9999995 already passes.
    if (transition.exitTime && !(current_->player.normalizedTime() + 1e-6 >= *transition.exitTime))
        return false;
    for (const TransitionCondition& c : transition.conditions) {
        // AddTransition has checked that the parameter exists, so the lookup is not null. Passing
        // the type found there means that Parameter cannot fail on a mismatch.
        const AnimationParameterType type = machine_->FindParameter(c.parameter)->type;
        const float value = Parameter(c.parameter, type).number;
        bool holds = false;
        switch (c.test) {
            case ConditionTest::IsSet:
                holds = value != 0;
                break;
            case ConditionTest::IsNotSet:
                holds = value == 0;
                break;
            case ConditionTest::Greater:
                holds = value > c.threshold;
                break;
            case ConditionTest::Less:
                holds = value < c.threshold;
                break;
            case ConditionTest::Equal:
                holds = value == c.threshold;
                break;
            case ConditionTest::NotEqual:
                holds = value != c.threshold;
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

const StateTransition* Animator::TransitionToTake() const {
    // Leaving out the current state keeps a condition that stays true from restarting that state
    // again and again.
    for (const StateTransition& t : machine_->transitions())
        if (t.from.empty() && t.to != current_->state && Holds(t))
            return &t;
    for (const StateTransition& t : machine_->transitions())
        if (t.from == current_->state && Holds(t))
            return &t;
    return nullptr;
}

void Animator::Take(const StateTransition& transition) {
    // Only the triggers this transition tests are used up; others stay set for later transitions.
    for (const TransitionCondition& c : transition.conditions)
        if (auto it = values_.find(c.parameter);
            it != values_.end() && it->second.type == AnimationParameterType::Trigger)
            it->second.number = 0;
    StartTransition(transition.to, transition.duration);
}

void Animator::Update() {
    if (!current_ && machine_ && !machine_->defaultState().empty())
        current_ = Enter(machine_->defaultState());
    if (!current_)
        return;
    const double step = Time::deltaTime() * speed;
    std::vector<std::string> ended;
    auto advance = [&](Playing& playing) {
        // One step can pass the end of a short clip several times, and the name is then listed
        // once for each.
        for (int ends = playing.player.Advance(step * playing.speed); ends > 0; --ends)
            ended.push_back(playing.player.clip().name());
    };
    advance(*current_);
    if (next_) {
        advance(next_->into);
        next_->elapsed += step;
        // The margin ends the fade even if the summed steps fall just short through rounding. The
        // player moves over with its time, so the new state plays on instead of starting again.
        if (next_->elapsed + 1e-6 >= next_->duration) {
            current_ = std::move(next_->into);
            next_.reset();
        }
    }
    // Checked after the fade may have ended, so a state that has just come in fully can be left in
    // the same frame.
    if (!next_)
        if (const StateTransition* transition = TransitionToTake())
            Take(*transition);
    std::vector<ClipSample> pose;
    // With 0.1 s of a 0.4 s fade gone, the weights are 0.75 for the state being left and 0.25 for
    // the one coming in. A fade begun in this frame still has weight 0.
    const float fade = next_ ? static_cast<float>(next_->elapsed / next_->duration) : 0;
    pose.push_back({&current_->player.clip(), current_->player.time(), 1 - fade});
    if (next_)
        pose.push_back({&next_->into.player.clip(), next_->into.player.time(), fade});
    ApplyBlendedClips(sceneObject(), pose);
    // Update touches neither current_ nor next_ after this, so a handler may change the state. The
    // names in `ended` are copies and do not depend on the players.
    RaiseClipEnds(onClipEnd, ended);
}

}  // namespace velmor
