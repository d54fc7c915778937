/*
 * Lets Lua scripts build the state machine that an Animator plays. A script makes the machine,
 * adds its parameters and states, and only then the transitions, since a transition must refer to
 * states and parameters that are there already. The two enums name the kinds of parameter and the
 * tests that a transition's conditions apply to them.
 */
#include "platform/animation/animation_state_machine.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// A transition is a value: scripts fill one in and hand a copy to the state machine.
void RegisterAnimationStateMachine(LuaEnv& env) {
    env.Enum<AnimationParameterType>("AnimationParameterType")
        .Doc("The kind of a value that scripts set to steer an animator's state machine.")
        .Value("Float", AnimationParameterType::Float)
        .Value("Int", AnimationParameterType::Int)
        .Value("Bool", AnimationParameterType::Bool)
        .Value("Trigger", AnimationParameterType::Trigger)
        .Doc("A flag that the transition it lets through clears again.");
    // The test has to suit the parameter's type: the two flag tests go with bools and triggers,
    // the ordering tests with floats and ints, and the equality tests with ints alone. IsSet and
    // IsNotSet have no use for the threshold, which is why AddCondition can default it to 0.
    env.Enum<ConditionTest>("ConditionTest")
        .Doc("How a transition's condition reads its parameter against the threshold.")
        .Value("IsSet", ConditionTest::IsSet)
        .Doc("A bool or trigger parameter is set.")
        .Value("IsNotSet", ConditionTest::IsNotSet)
        .Doc("A bool or trigger parameter is not set.")
        .Value("Greater", ConditionTest::Greater)
        .Doc("A float or int parameter is greater than the threshold.")
        .Value("Less", ConditionTest::Less)
        .Doc("A float or int parameter is less than the threshold.")
        .Value("Equal", ConditionTest::Equal)
        .Doc("An int parameter equals the threshold.")
        .Value("NotEqual", ConditionTest::NotEqual)
        .Doc("An int parameter differs from the threshold.");
    // Finish the transition, conditions included, before AddTransition: the machine keeps a copy,
    // so later changes to the script's object do not reach it. An exitTime of 1.5 on a state whose
    // clip lasts 2 seconds holds the transition back for 3 seconds of clip time.
    env.Class<StateTransition>("StateTransition")
        .Doc("A way from one state to another, taken once all its conditions hold.")
        .Constructor(
            [](const std::string& from, const std::string& to, float duration) {
                // Starting from a default-made transition leaves exitTime and the conditions at
                // their own defaults. StateTransition("idle", "run") then has a duration of 0, a
                // switch without a fade.
                StateTransition transition;
                transition.from = from;
                transition.to = to;
                transition.duration = duration;
                return transition;
            },
            Defaults(0.0f))
        .Doc("A transition between two named states, fading over duration seconds (0 unless told).")
        .Field("from", &StateTransition::from)
        .Doc("The state it leaves; \"\" for any state but the one it leads into.")
        .Field("to", &StateTransition::to)
        .Doc("The state it leads into.")
        .Field("duration", &StateTransition::duration)
        .Doc("How long the new state fades in, in seconds.")
        .Field("exitTime", &StateTransition::exitTime)
        .Doc("When set, it waits until the state has played that many lengths of its clip.")
        .Method("AddCondition", &StateTransition::AddCondition, Defaults(0.0f))
        .Doc("Adds a condition: the named parameter, its test and the threshold (0 unless told).");
    // The first state added becomes the default one, so the order of the AddState calls matters
    // unless defaultState is set. Parameter and state names must be new to the machine. The
    // machine's own name is fixed by the constructor, as only a getter is bound.
    env.Class<AnimationStateMachine>("AnimationStateMachine")
        .Doc("The states an animator moves between, the clip each plays and the ways between them.")
        .Constructor(
            [](const std::string& name) { return std::make_shared<AnimationStateMachine>(name); },
            Defaults(std::string("state machine")))
        .Doc("An empty state machine with the given name.")
        .Property("name", &AnimationStateMachine::name)
        .Doc("The name the state machine was made with.")
        .Property("defaultState", &AnimationStateMachine::defaultState,
                  &AnimationStateMachine::set_defaultState)
        .Doc("The state an animator enters: the first one added unless set to another.")
        .Method("AddParameter", &AnimationStateMachine::AddParameter, Defaults(0.0f))
        .Doc("Adds a parameter of a new name, of the type, with its default (0 unless told).")
        .Method("AddState", &AnimationStateMachine::AddState, Defaults(1.0f))
        .Doc("Adds a state of a new name playing the clip at the speed (1 unless told).")
        .Method("AddTransition", &AnimationStateMachine::AddTransition)
        .Doc("Adds a copy of the transition; its states and parameters must be there already.");
}

}  // namespace velmor
