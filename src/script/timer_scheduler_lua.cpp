/*
 * Gives Lua scripts timers that run on game time. A script asks the static side of TimerScheduler
 * for a timer, and gets back a Timer handle with which it can read the count or pause, resume and
 * cancel. The static entries go through one helper that fetches the current scheduler, so scripts
 * share one set of timers with the rest of the engine.
 */
#include "platform/lua/lua_bindings.h"
#include "platform/timers/timer_scheduler.h"
#include "script/libraries_lua.h"

namespace velmor {

namespace {

// Fetches the current scheduler on each call. The lambdas below call it when a script uses them,
// not at registration, so no reference is kept from the time the bindings were made.
TimerScheduler& Scheduler() {
    return TimerScheduler::Current();
}

}  // namespace

void RegisterTimerScheduler(LuaEnv& env) {
    // No constructor is registered: scripts get their timers from Once and Repeat of
    // TimerScheduler.
    env.Class<Timer>("Timer")
        .Doc("A callback due after an amount of game time, once or again and again.")
        .Property("duration", &Timer::duration)
        .Doc("Seconds of game time before it fires, or between firings.")
        .Property("isLooped", &Timer::isLooped)
        .Doc("Whether it fires again and again.")
        .Property("isPaused", &Timer::isPaused)
        .Doc("Whether it is paused.")
        .Property("isCancelled", &Timer::isCancelled)
        .Doc("Whether it was cancelled.")
        .Property("isDone", &Timer::isDone)
        .Doc("Whether it will not run again: fired once, or cancelled.")
        .Property("elapsed", &Timer::elapsed)
        .Doc("Seconds of game time counted towards the next firing.")
        .Property("remaining", &Timer::remaining)
        .Doc("Seconds of game time left until the next firing.")
        .Method("Cancel", &Timer::Cancel)
        .Doc("Ends the timer; it will not run again.")
        .Method("Pause", &Timer::Pause)
        .Doc("Holds the timer's count until Resume.")
        .Method("Resume", &Timer::Resume)
        .Doc("Goes on counting after a pause.");
    // Once and Repeat are each registered twice under one name, and the overloads differ by the
    // trailing owner argument.
    env.Class<TimerScheduler>("TimerScheduler")
        .Doc("Calls functions after an amount of game time; they stand still while time does.")
        .StaticMethod(
            "Once",
            [](double delay, Timer::Callback f) { return Scheduler().Once(delay, std::move(f)); })
        .Doc("Calls f once after delay seconds of game time; gives its timer.")
        .StaticMethod("Once",
                      [](double delay, Timer::Callback f, const Object& owner) {
                          // The callback arrives by value and is moved on, as this is its last use
                          // here; the owner goes along by reference.
                          return Scheduler().Once(delay, std::move(f), owner);
                      })
        .Doc("Calls f once after delay seconds, unless the owner is destroyed first.")
        .StaticMethod("Repeat",
                      [](double interval, Timer::Callback f) {
                          return Scheduler().Repeat(interval, std::move(f));
                      })
        .Doc("Calls f every interval seconds of game time, at most once a frame.")
        .StaticMethod("Repeat",
                      [](double interval, Timer::Callback f, const Object& owner) {
                          // With an owner the repetition has an end of its own; without one the
                          // script has to cancel the timer it was given.
                          return Scheduler().Repeat(interval, std::move(f), owner);
                      })
        .Doc("Calls f every interval seconds until the owner is destroyed.")
        .StaticMethod("CancelAll", [] { Scheduler().CancelAll(); })
        .Doc("Cancels every timer of the engine, the shell's own included.")
        .StaticMethod("PauseAll", [] { Scheduler().PauseAll(); })
        .Doc("Pauses every timer of the engine, the shell's own included.")
        .StaticMethod("ResumeAll", [] { Scheduler().ResumeAll(); })
        .Doc("Resumes every paused timer of the engine.")
        .StaticProperty("activeCount", [] { return Scheduler().activeCount(); })
        .Doc("The number of timers that may still run.");
}

}  // namespace velmor
