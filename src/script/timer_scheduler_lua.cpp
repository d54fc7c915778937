#include "platform/lua/lua_bindings.h"
#include "platform/timers/timer_scheduler.h"
#include "script/libraries_lua.h"

namespace velmor {

namespace {

TimerScheduler& Scheduler() {
    return TimerScheduler::Current();
}

}  // namespace

void RegisterTimerScheduler(LuaEnv& env) {
    env.Class<Timer>("Timer")
        .Property("duration", &Timer::duration)
        .Property("isLooped", &Timer::isLooped)
        .Property("isPaused", &Timer::isPaused)
        .Property("isCancelled", &Timer::isCancelled)
        .Property("isDone", &Timer::isDone)
        .Property("elapsed", &Timer::elapsed)
        .Property("remaining", &Timer::remaining)
        .Method("Cancel", &Timer::Cancel)
        .Method("Pause", &Timer::Pause)
        .Method("Resume", &Timer::Resume);
    env.Class<TimerScheduler>("TimerScheduler")
        .StaticMethod(
            "Once",
            [](double delay, Timer::Callback f) { return Scheduler().Once(delay, std::move(f)); })
        .StaticMethod("Once",
                      [](double delay, Timer::Callback f, const Object& owner) {
                          return Scheduler().Once(delay, std::move(f), owner);
                      })
        .StaticMethod("Repeat",
                      [](double interval, Timer::Callback f) {
                          return Scheduler().Repeat(interval, std::move(f));
                      })
        .StaticMethod("Repeat",
                      [](double interval, Timer::Callback f, const Object& owner) {
                          return Scheduler().Repeat(interval, std::move(f), owner);
                      })
        .StaticMethod("CancelAll", [] { Scheduler().CancelAll(); })
        .StaticMethod("PauseAll", [] { Scheduler().PauseAll(); })
        .StaticMethod("ResumeAll", [] { Scheduler().ResumeAll(); })
        .StaticProperty("activeCount", [] { return Scheduler().activeCount(); });
}

}  // namespace velmor
