/*
 * Makes the component that plays a state machine available to Lua scripts. A script assigns the
 * machine, then steers it by setting parameters, which the transitions test, or enters states
 * directly with Play and CrossFade. The read-only properties report where the playback stands.
 */
#include "platform/animation/animator.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAnimator(LuaEnv& env) {
    // Assign stateMachine before setting parameters: a new machine starts from its own defaults,
    // so values set earlier do not carry over. A trigger stays set until a transition uses it or
    // ResetTrigger clears it, whereas a bool keeps its value until a script changes it. During a
    // fade from "idle" to "run", currentState is still "idle" and nextState is "run". A
    // normalizedTime of 2.5 means two and a half lengths of the clip, so it is not limited to the
    // range from 0 to 1.
    env.Class<Animator>("Animator")
        .Doc("Plays a state machine on its object, moving between states as its parameters say.")
        .Base<Component>()
        .AddableComponent()
        .Field("speed", &Animator::speed)
        .Doc("How fast the states play: game time is multiplied by it (1 is normal).")
        .Field("onClipEnd", &Animator::onClipEnd)
        .Doc("A function told the clip's name each time a playing clip reaches its end.")
        .Property("stateMachine", &Animator::stateMachine, &Animator::set_stateMachine)
        .Doc("The state machine played; a new one starts from its default state and parameters.")
        .Method("SetFloat", &Animator::SetFloat)
        .Doc("Sets the named float parameter.")
        .Method("GetFloat", &Animator::GetFloat)
        .Doc("The value of the named float parameter.")
        .Method("SetInteger", &Animator::SetInteger)
        .Doc("Sets the named int parameter.")
        .Method("GetInteger", &Animator::GetInteger)
        .Doc("The value of the named int parameter.")
        .Method("SetBool", &Animator::SetBool)
        .Doc("Sets the named bool parameter.")
        .Method("GetBool", &Animator::GetBool)
        .Doc("The value of the named bool parameter.")
        .Method("SetTrigger", &Animator::SetTrigger)
        .Doc("Sets the named trigger; the transition it lets through clears it.")
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Doc("Clears the named trigger.")
        .Method("Play", &Animator::Play)
        .Doc("Enters the named state now, from its start, ending any transition.")
        .Method("CrossFade", &Animator::CrossFade)
        .Doc("Fades into the named state over the seconds given, from its start.")
        .Property("currentState", &Animator::currentState)
        .Doc("The state that plays (during a transition, the one it leaves); \"\" without one.")
        .Property("nextState", &Animator::nextState)
        .Doc("The state a transition fades into; \"\" when none runs.")
        .Property("isInTransition", &Animator::isInTransition)
        .Doc("Whether a transition is fading from one state into another.")
        .Property("normalizedTime", &Animator::normalizedTime)
        .Doc("How many lengths of its clip the current state has played.");
}

}  // namespace velmor
