#include "platform/animation/animation_state_machine.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// A transition is a value: scripts fill one in and hand a copy to the state machine.
void RegisterAnimationStateMachine(LuaEnv& env) {
    env.Enum<AnimationParameterType>("AnimationParameterType")
        .Value("Float", AnimationParameterType::Float)
        .Value("Int", AnimationParameterType::Int)
        .Value("Bool", AnimationParameterType::Bool)
        .Value("Trigger", AnimationParameterType::Trigger);
    env.Enum<ConditionTest>("ConditionTest")
        .Value("IsSet", ConditionTest::IsSet)
        .Value("IsNotSet", ConditionTest::IsNotSet)
        .Value("Greater", ConditionTest::Greater)
        .Value("Less", ConditionTest::Less)
        .Value("Equal", ConditionTest::Equal)
        .Value("NotEqual", ConditionTest::NotEqual);
    env.Class<StateTransition>("StateTransition")
        .Constructor(
            [](const std::string& from, const std::string& to, float duration) {
                StateTransition transition;
                transition.from = from;
                transition.to = to;
                transition.duration = duration;
                return transition;
            },
            Defaults(0.0f))
        .Field("from", &StateTransition::from)
        .Field("to", &StateTransition::to)
        .Field("duration", &StateTransition::duration)
        .Field("exitTime", &StateTransition::exitTime)
        .Method("AddCondition", &StateTransition::AddCondition, Defaults(0.0f));
    env.Class<AnimationStateMachine>("AnimationStateMachine")
        .Constructor(
            [](const std::string& name) { return std::make_shared<AnimationStateMachine>(name); },
            Defaults(std::string("state machine")))
        .Property("name", &AnimationStateMachine::name)
        .Property("defaultState", &AnimationStateMachine::defaultState,
                  &AnimationStateMachine::set_defaultState)
        .Method("AddParameter", &AnimationStateMachine::AddParameter, Defaults(0.0f))
        .Method("AddState", &AnimationStateMachine::AddState, Defaults(1.0f))
        .Method("AddTransition", &AnimationStateMachine::AddTransition);
}

}  // namespace velmor
