-- The timer scheduler: one-shot and repeating timers in game time, paused, resumed, cancelled.
local t = require("testing")

local function waitFor(done, frames)
    for _ = 1, frames do
        if done() then
            return true
        end
        coroutine.yield()
    end
    return done()
end

return {
    {"a paused timer stands still and goes on from there when resumed", function()
        local fired = 0
        local timer = TimerScheduler.Once(0.3, function() fired = fired + 1 end)
        coroutine.yield(WaitSeconds(0.1))
        timer:Pause()
        t.truthy(timer.isPaused)
        local elapsed = timer.elapsed
        t.near(elapsed, 0.1, 0.05, "counted up to the pause")
        coroutine.yield(WaitSeconds(0.5))
        t.equal(fired, 0, "a paused timer does not fire")
        t.equal(timer.elapsed, elapsed, "nor count")
        t.near(timer.remaining, 0.3 - elapsed, 1e-6)
        timer:Resume()
        local resumed = Time.time
        t.truthy(waitFor(function() return fired == 1 end, 30), "fired after the rest")
        t.near(Time.time - resumed, 0.3 - elapsed, 0.05, "only the rest was waited")
        t.truthy(timer.isDone)
        t.equal(timer.remaining, 0)
    end},

    {"PauseAll holds every timer and ResumeAll lets them go on", function()
        local fired = {}
        local a = TimerScheduler.Once(0.1, function() fired[#fired + 1] = "a" end)
        local b = TimerScheduler.Repeat(0.05, function() fired[#fired + 1] = "b" end)
        TimerScheduler.PauseAll()
        coroutine.yield(WaitSeconds(0.3))
        t.equal(#fired, 0)
        t.truthy(a.isPaused and b.isPaused)
        TimerScheduler.ResumeAll()
        t.truthy(waitFor(function() return a.isDone end, 30))
        b:Cancel()
        t.truthy(b.isCancelled and b.isDone)
        local count = #fired
        coroutine.yield(WaitSeconds(0.2))
        t.equal(#fired, count, "a cancelled timer runs no more")
        t.truthy(count >= 2, "the repeating timer ran too")
    end},

    {"a timer with an owner ends when the owner is destroyed", function()
        local owner = SceneObject("timer owner")
        local fired = false
        local timer = TimerScheduler.Once(0.1, function() fired = true end, owner)
        SceneObject.Destroy(owner)
        coroutine.yield(WaitSeconds(0.2))
        t.equal(fired, false)
        t.truthy(timer.isCancelled)
    end},

    {"a timer needs a finite time and a function", function()
        t.fails(function() TimerScheduler.Once(-1, function() end) end, "finite time of 0 s or more")
        t.fails(function() TimerScheduler.Once(1, "soon") end, "invalid arguments to TimerScheduler.Once")
    end},
}
