#include "platform/animation/animator.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAnimator(LuaEnv& env) {
    env.Class<Animator>("Animator")
        .Base<Component>()
        .AddableComponent()
        .Field("speed", &Animator::speed)
        .Field("onClipEnd", &Animator::onClipEnd)
        .Property("stateMachine", &Animator::stateMachine, &Animator::set_stateMachine)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("GetFloat", &Animator::GetFloat)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("GetInteger", &Animator::GetInteger)
        .Method("SetBool", &Animator::SetBool)
        .Method("GetBool", &Animator::GetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play)
        .Method("CrossFade", &Animator::CrossFade)
        .Property("currentState", &Animator::currentState)
        .Property("nextState", &Animator::nextState)
        .Property("isInTransition", &Animator::isInTransition)
        .Property("normalizedTime", &Animator::normalizedTime);
}

}  // namespace velmor
