/*
 * Binds the tweening library to Lua: its enumerations, the tween class, sequences and the global
 * settings. One entry point runs three helpers around its own registration of the tween class:
 * enumerations first, then Tween, then the sequences that build on it, then the settings. Calls on
 * a tween or a sequence go straight to the bound C++ members, while the settings go through small
 * functions that look up the current manager on each call. Nothing is stored here; what a script
 * changes lives in the tween or in the manager.
 */
#include "presentation/tween_lua.h"

#include "platform/lua/lua_bindings.h"
#include "platform/tween/ease.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace velmor {

namespace {

// Registers the three enumerations that the tween, sequence and settings members take or return.
// The script names are spelled like the C++ enumerators but are separate strings, so a new
// enumerator stays unknown to scripts until it gets a line here.
void RegisterEnumerations(LuaEnv& env) {
    // With the standard quadratic curves, a tween from 0 to 100 stands at 25 after half its time
    // with InQuad, at 75 with OutQuad and at 50 with Linear. The Back and Elastic curves leave the
    // range between start and end on the way, so a tweened value that must stay within limits
    // needs another ease.
    env.Enum<Ease>("Ease")
        .Doc("How a tween's progress is shaped: In starts slowly, Out ends slowly, InOut both.")
        .Value("Linear", Ease::Linear)
        .Doc("Even progress from start to end.")
        .Value("InSine", Ease::InSine)
        .Value("OutSine", Ease::OutSine)
        .Value("InOutSine", Ease::InOutSine)
        .Value("InQuad", Ease::InQuad)
        .Value("OutQuad", Ease::OutQuad)
        .Value("InOutQuad", Ease::InOutQuad)
        .Value("InCubic", Ease::InCubic)
        .Value("OutCubic", Ease::OutCubic)
        .Value("InOutCubic", Ease::InOutCubic)
        .Value("InQuart", Ease::InQuart)
        .Value("OutQuart", Ease::OutQuart)
        .Value("InOutQuart", Ease::InOutQuart)
        .Value("InQuint", Ease::InQuint)
        .Value("OutQuint", Ease::OutQuint)
        .Value("InOutQuint", Ease::InOutQuint)
        .Value("InExpo", Ease::InExpo)
        .Value("OutExpo", Ease::OutExpo)
        .Value("InOutExpo", Ease::InOutExpo)
        .Value("InCirc", Ease::InCirc)
        .Value("OutCirc", Ease::OutCirc)
        .Value("InOutCirc", Ease::InOutCirc)
        .Value("InBack", Ease::InBack)
        .Doc("Pulls back below the start before it goes.")
        .Value("OutBack", Ease::OutBack)
        .Doc("Overshoots the end, then settles on it.")
        .Value("InOutBack", Ease::InOutBack)
        .Doc("Pulls back at the start and overshoots the end.")
        .Value("InElastic", Ease::InElastic)
        .Doc("Springs back and forth around the start, growing, before it goes.")
        .Value("OutElastic", Ease::OutElastic)
        .Doc("Springs past the end and back, dying out.")
        .Value("InOutElastic", Ease::InOutElastic)
        .Doc("Springs around the start, then around the end.")
        .Value("InBounce", Ease::InBounce)
        .Doc("Bounces off the start, higher each time, before it goes.")
        .Value("OutBounce", Ease::OutBounce)
        .Doc("Bounces off the end, lower each time, until it rests there.")
        .Value("InOutBounce", Ease::InOutBounce)
        .Doc("Bounces off the start, then off the end.");
    // For a tween from 0 to 10 with three loops, Restart runs 0 to 10 three times, Yoyo runs 0 to
    // 10, 10 to 0 and 0 to 10, and Incremental runs on to 20 and then 30. With an even number of
    // loops Yoyo therefore finishes at the start value.
    env.Enum<LoopType>("LoopType")
        .Doc("How a tween with several loops plays them.")
        .Value("Restart", LoopType::Restart)
        .Doc("Each loop from the start.")
        .Value("Yoyo", LoopType::Yoyo)
        .Doc("Forth and back: every second loop runs from the end to the start.")
        .Value("Incremental", LoopType::Incremental)
        .Doc("Each loop goes on from where the last one ended.");
    // The first two modes read the angles as a destination, the last two as an amount to turn by.
    // From 0 to 270 degrees about one axis, ShortestPath turns 90 degrees backwards while
    // FullTurns goes the whole 270 forwards.
    env.Enum<RotateMode>("RotateMode")
        .Doc("How a rotation tween reads its Euler angles (degrees).")
        .Value("ShortestPath", RotateMode::ShortestPath)
        .Doc("To the end rotation the shorter way.")
        .Value("FullTurns", RotateMode::FullTurns)
        .Doc("Angle by angle from the current ones, so 720 turns twice.")
        .Value("AddWorldAxes", RotateMode::AddWorldAxes)
        .Doc("By the angles, about the axes of the parent space.")
        .Value("AddLocalAxes", RotateMode::AddLocalAxes)
        .Doc("By the angles, about the object's own axes.");
}

// Fetches the manager at the moment of use. The settings functions below call this instead of
// capturing a manager at registration, so they act on whichever one is current when the script
// runs.
TweenManager& Manager() {
    return TweenManager::Current();
}

void RegisterSequence(LuaEnv& env) {
    // Naming Tween as the base gives a sequence the tween members too, so it can be looped, paused
    // or killed as a whole. Timeline example: Append a 2 second tween A, Join a 1 second tween B,
    // then Append C. A and B start at 0 and C at 2; a PrependInterval of 1 then moves them to 1, 1
    // and 3.
    env.Class<Sequence>("Sequence")
        .Doc("Tweens, pauses and functions placed on one timeline and played as one tween.")
        .Base<Tween>()
        .Constructor([] { return Sequence::Create(); })
        .Doc("A new, empty sequence, already started; fill it in the frame it is made.")
        .Method("Append", &Sequence::Append)
        .Doc("Places a tween at the end of the timeline.")
        .Method("Prepend", &Sequence::Prepend)
        .Doc("Places a tween at the start; everything else moves later by its length.")
        .Method("Join", &Sequence::Join)
        .Doc("Places a tween at the start of the one appended, joined or prepended last.")
        .Method("Insert", &Sequence::Insert)
        .Doc("Places a tween at the given second; the timeline grows to hold it.")
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Doc("Adds a pause of the given seconds at the end of the timeline.")
        .Method("PrependInterval", &Sequence::PrependInterval)
        .Doc("Adds a pause of the given seconds at the start; everything else moves later.")
        .Method("AppendCallback", &Sequence::AppendCallback)
        .Doc("Adds a function called when the timeline passes its present end.")
        .Method("PrependCallback", &Sequence::PrependCallback)
        .Doc("Adds a function called when the timeline passes its start.")
        .Method("InsertCallback", &Sequence::InsertCallback)
        .Doc("Adds a function called when the timeline passes the given second.")
        .Property("itemCount", &Sequence::itemCount)
        .Doc("How many tweens and functions the sequence holds.");
}

void RegisterSettings(LuaEnv& env) {
    // Scripts see the manager as TweenSettings, with static members only, so they need no
    // instance. The lambdas are there because the manager's own functions need an object to be
    // called on. The global time scale multiplies each tween's own: 0.5 here and 2 on the tween
    // give normal pace. Since Defaults(false) fills in the last argument, Kill(target) and
    // KillAll() leave values where they stand; passing true moves them to their end first.
    env.Class<TweenManager>("TweenSettings")
        .Doc("The defaults of new tweens, and control over every running tween.")
        .StaticProperty(
            "defaultEase", [] { return Manager().defaultEase(); },
            [](Ease ease) { Manager().set_defaultEase(ease); })
        .Doc("The ease of tweens started from now on without one of their own.")
        .StaticProperty(
            "defaultAutoKill", [] { return Manager().defaultAutoKill(); },
            [](bool autoKill) { Manager().set_defaultAutoKill(autoKill); })
        .Doc("Whether tweens started from now on are killed once complete, unless set.")
        .StaticProperty(
            "defaultLoopType", [] { return Manager().defaultLoopType(); },
            [](LoopType type) { Manager().set_defaultLoopType(type); })
        .Doc("The loop type of tweens started from now on when SetLoops names none.")
        .StaticProperty(
            "timeScale", [] { return Manager().timeScale(); },
            [](float scale) { Manager().set_timeScale(scale); })
        .Doc("How fast every tween plays (0 stops them all), times each tween's own scale.")
        .StaticMethod("Reset", [] { Manager().ResetSettings(); })
        .Doc("Restores the starting settings: OutQuad, auto-kill on, Restart, time scale 1.")
        .StaticMethod(
            "KillAll", [](bool complete) { Manager().KillAll(complete); }, Defaults(false))
        .Doc("Kills every tween, first completing them when told to.")
        .StaticMethod(
            "Kill",
            [](const Object& target, bool complete) { Manager().KillTweensOf(target, complete); },
            Defaults(false))
        .Doc("Kills every tween on the object (a scene object, for its transform's tweens).")
        .StaticMethod("PauseAll", [] { Manager().PauseAll(); })
        .Doc("Pauses every tween.")
        .StaticMethod("PlayAll", [] { Manager().PlayAll(); })
        .Doc("Resumes every paused tween that is not complete.")
        .StaticProperty("activeCount", [] { return Manager().activeCount(); })
        .Doc("How many tweens are not yet killed.");
}

}  // namespace

// Call this once the environment exists and before scripts use tweens. The order inside matters to
// anyone adding a class: what a registration refers to is registered ahead of it.
void RegisterTween(LuaEnv& env) {
    RegisterEnumerations(env);
    // No constructor is bound: scripts get plain tweens from the starters. SetLoops defaults to an
    // empty optional rather than a fixed loop type, which keeps "none named" distinct and lets
    // defaultLoopType apply. With SetLoops(3), OnStepComplete runs after loops 1 and 2 and
    // OnComplete after loop 3; with a negative count OnComplete does not come by itself. Each
    // callback has one slot, so calling OnComplete on a tween whose starter was given a function
    // replaces that function.
    env.Class<Tween>("Tween")
        .Doc("An animation over time: a delay, then one or more loops of eased progress.")
        .Method("SetEase", &Tween::SetEase)
        .Doc("Sets how the tween's progress is shaped over each loop.")
        .Method("SetDelay", &Tween::SetDelay)
        .Doc("Sets the seconds to wait before the first play, waited again on every restart.")
        .Method("SetLoops", &Tween::SetLoops, Defaults(std::optional<LoopType>()))
        .Doc("Sets how many times it plays (negative: until killed), and optionally the loop type.")
        .Method("SetAutoKill", &Tween::SetAutoKill)
        .Doc("Off keeps the tween alive once complete, so that it can be restarted or rewound.")
        .Method("SetIgnoreTimeScale", &Tween::SetIgnoreTimeScale)
        .Doc("On advances the tween in real time, also while the game's time scale is 0.")
        .Method("SetTimeScale", &Tween::SetTimeScale)
        .Doc("Sets how fast it plays, 1 being its own pace; times the settings' time scale.")
        .Method("OnComplete", &Tween::OnComplete)
        .Doc("Sets the function called when the last loop ends, replacing the previous one.")
        .Method("OnStepComplete", &Tween::OnStepComplete)
        .Doc("Sets the function called after each loop but the last, replacing the previous one.")
        .Method("OnUpdate", &Tween::OnUpdate)
        .Doc("Sets the function called after each frame's change, replacing the previous one.")
        .Method("OnKill", &Tween::OnKill)
        .Doc("Sets the function called when the tween is killed, replacing the previous one.")
        .Method("Play", &Tween::Play)
        .Doc("Resumes the tween unless it is complete or killed.")
        .Method("Pause", &Tween::Pause)
        .Doc("Pauses the tween where it stands.")
        .Method("Restart", &Tween::Restart, Defaults(true))
        .Doc("Plays again from the start of the first loop, with the delay unless told not to.")
        .Method("Rewind", &Tween::Rewind)
        .Doc("Goes back to the start of the first loop, paused.")
        .Method("Complete", &Tween::Complete)
        .Doc("Jumps to the end of the last loop (of this one, when endless) and completes.")
        .Method("Kill", &Tween::Kill, Defaults(false))
        .Doc("Ends the tween where it stands, or at its end first when told to complete.")
        .Property("isPlaying", &Tween::isPlaying)
        .Doc("Whether the tween is advancing: not paused, complete or killed.")
        .Property("isComplete", &Tween::isComplete)
        .Doc("Whether its last loop has ended.")
        .Property("duration", &Tween::duration)
        .Doc("The seconds one loop takes.")
        .Property("delay", &Tween::delay)
        .Doc("The seconds waited before the first play.")
        .Property("elapsed", &Tween::elapsed)
        .Doc("The seconds played in the current loop.")
        .Property("loops", &Tween::loops)
        .Doc("How many times it plays; negative repeats until killed.")
        .Property("completedLoops", &Tween::completedLoops)
        .Doc("How many loops it has finished.")
        .Property("timeScale", &Tween::timeScale)
        .Doc("How fast it plays, 1 being its own pace.")
        .Property("ease", &Tween::ease)
        .Doc("How its progress is shaped over each loop.")
        .Property("autoKill", &Tween::autoKill)
        .Doc("Whether it is killed once complete.")
        .Property("loopType", &Tween::loopType)
        .Doc("How its loops follow one another.")
        .Property("isNested", &Tween::isNested)
        .Doc("Whether it is held by a sequence, which plays it in its place.");
    // Runs after the Tween registration above, because Sequence names Tween as its base.
    RegisterSequence(env);
    RegisterSettings(env);
}

}  // namespace velmor
