/*
 * Drives an animator through a small state machine on the virtual clock and checks which state it
 * is in, what it fades to and where x ends up. The states of Hero hold or move x in ranges of
 * their own, so x also shows how far a fade has come. A case sets parameters or calls the animator
 * directly and then runs frames of 0.1 s; a parameter set between frames is acted on in the next
 * one. The other tests cover each kind of condition and the exact texts of the errors for wrong
 * names and impossible machines.
 */
#include <functional>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "platform/animation/animator.h"

namespace velmor {
namespace {

using test::AnimationRig;
using test::MoveX;

// A constant curve still gives the clip its length, so a looping state ends a pass every `length`
// seconds while x stays at the value that marks the state.
std::shared_ptr<AnimationClip> HoldX(const std::string& name, float x, float length,
                                     ClipWrap wrap = ClipWrap::Loop) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrap = wrap;
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, length, x));
    return clip;
}

// The result has neither condition nor exit time yet; the caller adds one before AddTransition,
// which refuses it otherwise. With a duration of 0 the new state is current in the same frame that
// takes the transition.
StateTransition Way(std::string from, std::string to, float duration = 0) {
    StateTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.duration = duration;
    return t;
}

// idle (x = 0) and run (x = 10) loop for 1 s; jump plays once for 0.5 s (x from 20 to 25).
// idle -> run when speed > 0.5 (a 0.2 s fade); run -> idle when speed < 0.5; any state ->
// jump on the trigger "jump"; jump -> idle at the end of its clip.
std::shared_ptr<AnimationStateMachine> Hero() {
    auto machine = std::make_shared<AnimationStateMachine>("hero");
    // Parameters and states go in before the transitions that name them, because AddTransition
    // looks both up. "idle" is the first state added and therefore the one the machine starts in.
    machine->AddParameter("speed", AnimationParameterType::Float);
    machine->AddParameter("jump", AnimationParameterType::Trigger);
    machine->AddState("idle", HoldX("idle", 0, 1));
    machine->AddState("run", HoldX("run", 10, 1));
    // The clip is named differently from its state, which lets the cases show that onClipEnd
    // reports the clip's name.
    machine->AddState("jump", MoveX("jumping", 20, 25, 0.5f));
    StateTransition toRun = Way("idle", "run", 0.2f);
    // This test and the one for the way back both leave out 0.5 itself, so at exactly that speed
    // the machine stays in whichever of the two states it is in.
    toRun.AddCondition("speed", ConditionTest::Greater, 0.5f);
    machine->AddTransition(toRun);
    StateTransition toIdle = Way("run", "idle");
    toIdle.AddCondition("speed", ConditionTest::Less, 0.5f);
    machine->AddTransition(toIdle);
    StateTransition jump = Way("", "jump");
    jump.AddCondition("jump", ConditionTest::IsSet);
    machine->AddTransition(jump);
    StateTransition land = Way("jump", "idle");
    // Counted in lengths of the clip, not in seconds: the clip takes 0.5 s, and the way out is
    // taken once those 0.5 s are over.
    land.exitTime = 1;
    machine->AddTransition(land);
    return machine;
}

struct AnimatorRig : AnimationRig {
    // The base class is built before this member, so the hero exists and the engine has run its
    // first frame when the animator is added.
    std::shared_ptr<Animator> animator = hero->AddComponent<Animator>();
    std::vector<std::string> ended;
    AnimatorRig() {
        animator->set_stateMachine(Hero());
        animator->onClipEnd = [this](const std::string& clip) { ended.push_back(clip); };
    }
};

// The expected values also fix the order of things within a frame. A transition shows its new
// state at the start of its clip: x = 20 in the frame that takes the trigger, 24 four frames
// later, and the sixth frame ends the clip and enters "idle". Play and CrossFade come before the
// frame, which then already moves them on: x = 21 after Play, and 2.5 after a quarter of the 0.4 s
// fade from 0 to 10.
TEST(Animator, ParametersTriggersAndExitTimesMoveItBetweenStates) {
    using Steps = std::function<void(AnimatorRig&)>;
    auto frames = [](int n) { return [n](AnimatorRig& r) { r.Frames(n); }; };
    auto speed = [](float v) { return [v](AnimatorRig& r) { r.animator->SetFloat("speed", v); }; };
    auto jump = [](AnimatorRig& r) { r.animator->SetTrigger("jump"); };
    // Joins several steps into one that runs them in the order given. The list is captured by
    // value because the joined step outlives this call.
    auto steps = [](std::vector<Steps> all) {
        return [all](AnimatorRig& r) {
            for (const auto& s : all)
                s(r);
        };
    };
    struct Case {
        std::string name;
        Steps run;
        std::string current;
        // Empty when no fade is under way. During a fade the state being left is still the current
        // one, and the target becomes current when the fade is done.
        std::string next;
        // For the 0.2 s fade from "idle" to "run" x is 0 in the frame that starts it, 5 one frame
        // later and 10 in the third, when it is complete.
        float x;
        std::vector<std::string> ended;
    };
    const Case cases[] = {
        {"it starts in the first state", frames(1), "idle", "", 0, {}},
        {"a looping state ends its clip at every pass",
         frames(21),
         "idle",
         "",
         0,
         {"idle", "idle"}},
        {"a condition that does not hold leaves it",
         steps({speed(0.5f), frames(3)}),
         "idle",
         "",
         0,
         {}},
        {"a condition that holds starts the fade",
         steps({speed(1), frames(1)}),
         "idle",
         "run",
         0,
         {}},
        {"halfway through the fade", steps({speed(1), frames(2)}), "idle", "run", 5, {}},
        {"the fade done, the new state plays", steps({speed(1), frames(3)}), "run", "", 10, {}},
        {"and the way back is taken at once",
         steps({speed(1), frames(3), speed(0), frames(1)}),
         "idle",
         "",
         0,
         {}},
        {"a trigger takes the transition from any state",
         steps({jump, frames(1)}),
         "jump",
         "",
         20,
         {}},
        {"even while another state plays",
         steps({speed(1), frames(3), jump, frames(1)}),
         "jump",
         "",
         20,
         {}},
        {"the exit time waits for the clip's end", steps({jump, frames(5)}), "jump", "", 24, {}},
        {"then the way out is taken", steps({jump, frames(6)}), "idle", "", 0, {"jumping"}},
        {"the trigger was used up", steps({jump, frames(10)}), "idle", "", 0, {"jumping"}},
        {"a reset trigger lets nothing through",
         steps({jump, [](AnimatorRig& r) { r.animator->ResetTrigger("jump"); }, frames(1)}),
         "idle",
         "",
         0,
         {}},
        {"Play enters a state at once",
         steps({[](AnimatorRig& r) { r.animator->Play("jump"); }, frames(1)}),
         "jump",
         "",
         21,
         {}},
        {"CrossFade fades into it",
         steps({[](AnimatorRig& r) { r.animator->CrossFade("run", 0.4f); }, frames(1)}),
         "idle",
         "run",
         2.5f,
         {}},
        {"speed scales the clock",
         steps({[](AnimatorRig& r) { r.animator->speed = 2; }, jump, frames(4)}),
         "idle",
         "",
         0,
         {"jumping"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorRig rig;
        c.run(rig);
        EXPECT_EQ(rig.animator->currentState(), c.current);
        EXPECT_EQ(rig.animator->nextState(), c.next);
        EXPECT_EQ(rig.animator->isInTransition(), !c.next.empty());
        EXPECT_NEAR(rig.x(), c.x, 1e-4);
        EXPECT_EQ(rig.ended, c.ended);
    }
}

// A state machine of two states a and b, with one transition a -> b on one condition.
TEST(Animator, EachConditionTestReadsItsParameter) {
    struct Case {
        std::string name;
        AnimationParameterType type;
        ConditionTest test;
        // Matters to the comparing tests; rows for a bool or a trigger pass 0. The float values in
        // the table are exact in binary, so 0.5 against 0.5 is a true tie and Greater must fail.
        float threshold;
        std::function<void(Animator&)> set;
        bool taken;
    };
    using T = AnimationParameterType;
    using C = ConditionTest;
    auto f = [](float v) { return [v](Animator& a) { a.SetFloat("p", v); }; };
    auto i = [](int v) { return [v](Animator& a) { a.SetInteger("p", v); }; };
    auto b = [](bool v) { return [v](Animator& a) { a.SetBool("p", v); }; };
    const Case cases[] = {
        {"float greater", T::Float, C::Greater, 0.5f, f(0.75f), true},
        {"float not greater", T::Float, C::Greater, 0.5f, f(0.5f), false},
        {"float less", T::Float, C::Less, 0.5f, f(0.25f), true},
        {"int equal", T::Int, C::Equal, 3, i(3), true},
        {"int not equal when equal", T::Int, C::NotEqual, 3, i(3), false},
        {"int greater", T::Int, C::Greater, 3, i(4), true},
        {"bool set", T::Bool, C::IsSet, 0, b(true), true},
        {"bool set, but false", T::Bool, C::IsSet, 0, b(false), false},
        {"bool not set by default", T::Bool, C::IsNotSet, 0, [](Animator&) {}, true},
        {"trigger set", T::Trigger, C::IsSet, 0, [](Animator& a) { a.SetTrigger("p"); }, true},
        {"trigger not set", T::Trigger, C::IsSet, 0, [](Animator&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationRig rig;
        auto machine = std::make_shared<AnimationStateMachine>("ab");
        machine->AddParameter("p", c.type);
        machine->AddState("a", HoldX("a", 0, 1));
        machine->AddState("b", HoldX("b", 1, 1));
        // Without a fade one frame is enough to decide the case. With a duration, "a" would still
        // be the current state after it.
        StateTransition t = Way("a", "b");
        t.AddCondition("p", c.test, c.threshold);
        machine->AddTransition(t);
        auto animator = rig.hero->AddComponent<Animator>();
        animator->set_stateMachine(machine);
        c.set(*animator);
        rig.Frames(1);
        EXPECT_EQ(animator->currentState(), c.taken ? "b" : "a");
    }
}

// A parameter has to match in type as well as in name: "speed" exists, but as a float, so SetBool
// reports that there is no such bool parameter. Reading with GetInteger is checked in the same way
// as setting.
TEST(Animator, ParametersAndStatesAreCheckedByName) {
    AnimatorRig rig;
    struct Case {
        std::function<void()> call;
        std::string error;
    };
    const Case cases[] = {
        {[&] { rig.animator->SetFloat("speeed", 1); },
         "the animator on hero has no float parameter \"speeed\""},
        {[&] { rig.animator->SetBool("speed", true); },
         "the animator on hero has no bool parameter \"speed\""},
        {[&] { rig.animator->GetInteger("jump"); },
         "the animator on hero has no integer parameter \"jump\""},
        {[&] { rig.animator->Play("fly"); }, "the animator on hero has no state \"fly\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            c.call();
            // Reached only when the call did not throw. It marks the test as failed but lets the
            // remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

// Mistakes must be reported while the machine is being built, before an animator uses it. Each
// case makes one mistake on top of the Hero machine.
TEST(AnimationStateMachine, RefusesWhatCouldNeverWork) {
    struct Case {
        std::string name;
        std::function<void(AnimationStateMachine&)> add;
        std::string error;
    };
    auto transition = [](std::string from, std::string to, std::string parameter,
                         ConditionTest test) {
        return [=](AnimationStateMachine& m) {
            StateTransition t = Way(from, to);
            t.AddCondition(parameter, test);
            // The names can be checked only here, since the transition by itself knows no machine
            // to look them up in.
            m.AddTransition(t);
        };
    };
    const Case cases[] = {
        {"a state twice", [](AnimationStateMachine& m) { m.AddState("idle", HoldX("x", 0, 1)); },
         "the state machine hero needs a new name for each state (\"idle\")"},
        {"a state without a clip", [](AnimationStateMachine& m) { m.AddState("fly", nullptr); },
         "the state fly of hero needs a clip"},
        {"a parameter twice",
         [](AnimationStateMachine& m) { m.AddParameter("speed", AnimationParameterType::Int); },
         "the state machine hero needs a new name for each parameter (\"speed\")"},
        {"to an unknown state", transition("idle", "fly", "jump", ConditionTest::IsSet),
         "the transition idle -> fly: the state machine hero has no state \"fly\""},
        {"from an unknown state", transition("fly", "idle", "jump", ConditionTest::IsSet),
         "the transition fly -> idle: the state machine hero has no state \"fly\""},
        {"on an unknown parameter", transition("", "idle", "height", ConditionTest::Greater),
         "the transition from any state -> idle: the state machine hero has no parameter "
         "\"height\""},
        {"a test the parameter cannot take",
         transition("idle", "run", "speed", ConditionTest::Equal),
         "the transition idle -> run: the parameter \"speed\" cannot be tested that way"},
        {"without condition or exit time",
         [](AnimationStateMachine& m) { m.AddTransition(Way("idle", "run")); },
         "the transition idle -> run needs a condition or an exit time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so a change accepted by mistake in one cannot alter the next.
        auto machine = Hero();
        try {
            c.add(*machine);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace velmor
