-- Waiting routines on RoutineHost (and on every component): start, wait, stop one, stop all.
local t = require("testing")

-- Waits until done() holds, at most `frames` frames.
local function waitFor(done, frames)
    for _ = 1, frames do
        if done() then
            return true
        end
        coroutine.yield()
    end
    return done()
end

local function newHost(name)
    return SceneObject(name):AddComponent(RoutineHost)
end

return {
    {"a routine runs at once up to its first wait, then once per frame", function()
        local host = newHost("routine frames")
        local steps = {}
        host:StartRoutine(function()
            for i = 1, 3 do
                steps[#steps + 1] = Time.frameCount
                coroutine.yield()
            end
        end)
        t.equal(#steps, 1, "the first step ran inside StartRoutine")
        t.truthy(waitFor(function() return #steps == 3 end, 10), "three steps")
        t.equal(steps[2], steps[1] + 1, "one frame apart")
        t.equal(steps[3], steps[2] + 1, "one frame apart")
    end},

    {"WaitSeconds waits in game time", function()
        local host = newHost("routine seconds")
        local started, resumed = Time.time, nil
        host:StartRoutine(function()
            coroutine.yield(WaitSeconds(0.5))
            resumed = Time.time
        end)
        t.truthy(waitFor(function() return resumed ~= nil end, 60), "resumed")
        t.truthy(resumed - started >= 0.5, "not before half a second: " .. (resumed - started))
        t.truthy(resumed - started < 0.5 + 2 / 30, "soon after: " .. (resumed - started))
        t.equal(WaitSeconds(-3).seconds, 0, "negative waits count as none")
    end},

    {"stopping one routine, then all", function()
        local host = newHost("routine stop")
        local counts = {a = 0, b = 0}
        local function counter(key)
            return function()
                while true do
                    counts[key] = counts[key] + 1
                    coroutine.yield()
                end
            end
        end
        local a = host:StartRoutine(counter("a"))
        local b = host:StartRoutine(counter("b"))
        t.truthy(a ~= b, "each routine has its own number")
        coroutine.yield()
        host:StopRoutine(a)
        local stoppedAt = counts.a
        coroutine.yield()
        coroutine.yield()
        t.equal(counts.a, stoppedAt, "the stopped one runs no more")
        t.truthy(counts.b >= 3, "the other goes on")
        host:StopRoutine(a)
        host:StopAllRoutines()
        local bAt = counts.b
        coroutine.yield()
        t.equal(counts.b, bAt, "none runs after StopAllRoutines")
    end},

    {"a routine may stop itself, and ends with its object", function()
        local host = newHost("routine self")
        local after, id = false, nil
        id = host:StartRoutine(function()
            coroutine.yield()
            host:StopRoutine(id)
            coroutine.yield()
            after = true
        end)
        coroutine.yield()
        coroutine.yield()
        coroutine.yield()
        t.equal(after, false, "it stopped itself at its next wait")
        local object = SceneObject("routine destroyed")
        local other = object:AddComponent(RoutineHost)
        local runs = 0
        other:StartRoutine(function()
            while true do
                runs = runs + 1
                coroutine.yield()
            end
        end)
        SceneObject.Destroy(object)
        coroutine.yield()
        local at = runs
        coroutine.yield()
        t.equal(runs, at, "destroyed with its object")
        t.truthy(other:IsNull(), "the host is gone")
    end},

    {"a coroutine can be started, and errors are clear", function()
        local host = newHost("routine errors")
        local ran = false
        host:StartRoutine(coroutine.create(function() ran = true end))
        t.truthy(ran, "a coroutine runs like a function")
        t.fails(function() host:StartRoutine(5) end, "a routine is a function or a coroutine, got number")
        local finished = coroutine.create(function() end)
        coroutine.resume(finished)
        t.fails(function() host:StartRoutine(finished) end, "running or ended")
        t.fails(function() host:StartRoutine((coroutine.running())) end, "running or ended")
        local after = false
        host:StartRoutine(function()
            coroutine.yield("soon")
            after = true
        end)
        coroutine.yield()
        coroutine.yield()
        t.equal(after, false, "a routine that yields something else ends there (and is logged)")
    end},
}
