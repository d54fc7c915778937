-- The tweening library's sequences and settings, beside the tween starters of TweenProxy.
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

local function mover(name)
    local object = SceneObject(name)
    object.transform.localPosition = Vector3.zero
    return object.transform, object
end

local function recorder()
    local events = {}
    return events, function(name)
        return function() events[#events + 1] = name end
    end
end

return {
    {"a sequence plays its tweens one after another and its callbacks in order", function()
        local target = mover("sequence in order")
        local events, mark = recorder()
        local sequence = Sequence()
        sequence:Append(TweenProxy.DOLocalMoveX(target, 1, 0.2, false, mark("x done")):SetEase(Ease.Linear))
        sequence:AppendCallback(mark("between"))
        sequence:Append(TweenProxy.DOLocalMoveY(target, 2, 0.2, false, mark("y done")):SetEase(Ease.Linear))
        sequence:Join(TweenProxy.DOScale(target, 3, 0.2))
        sequence:AppendInterval(0.1)
        sequence:AppendCallback(mark("end"))
        sequence:OnComplete(mark("sequence done"))
        t.near(sequence.duration, 0.5, 1e-6, "two tweens and an interval")
        t.equal(sequence.itemCount, 5)
        coroutine.yield(WaitSeconds(0.1))
        local x = target.localPosition.x
        t.truthy(x > 0.2 and x < 0.8, "part way through the first tween, at " .. x)
        t.equal(target.localPosition.y, 0, "the second has not begun")
        t.equal(#events, 0)
        t.truthy(waitFor(function() return #events == 5 end, 60), "every callback ran")
        t.equal(table.concat(events, ", "), "x done, between, y done, end, sequence done")
        t.near(target.localPosition, Vector3(1, 2, 0), 1e-4)
        t.near(target.localScale, Vector3(3, 3, 3), 1e-4, "the joined tween ran beside the second")
        t.truthy(sequence:IsNull(), "a complete sequence is killed")
    end},

    {"each loop runs the callbacks again; a yoyo loop plays the timeline backwards", function()
        t.each({
            {"restart", LoopType.Restart, "start, middle, start, middle", 1},
            {"yoyo", LoopType.Yoyo, "start, middle, middle, start", 0},
        }, function(row)
            local target = mover("sequence loops " .. row[1])
            local events, mark = recorder()
            local sequence = Sequence()
            sequence:PrependCallback(mark("start"))
            sequence:Append(TweenProxy.DOLocalMoveX(target, 1, 0.1):SetEase(Ease.Linear))
            sequence:AppendCallback(mark("middle"))
            sequence:AppendInterval(0.05)
            sequence:SetLoops(2, row[2])
            local done = false
            sequence:OnComplete(function() done = true end)
            t.truthy(waitFor(function() return done end, 60), "both loops played")
            t.equal(table.concat(events, ", "), row[3])
            t.near(target.localPosition.x, row[4], 1e-4, "where the last loop leaves it")
        end)
    end},

    {"insert and prepend place items on the timeline", function()
        local target = mover("sequence placing")
        local events, mark = recorder()
        local sequence = Sequence()
        sequence:Insert(0.3, TweenProxy.DOLocalMoveZ(target, 1, 0.1))
        sequence:InsertCallback(0.15, mark("inserted"))
        sequence:PrependInterval(0.1)
        sequence:Prepend(TweenProxy.DOLocalMoveX(target, 1, 0.1, false, mark("prepended")))
        t.near(sequence.duration, 0.6, 1e-6, "0.1 + 0.1 + 0.3 + 0.1")
        local done = false
        sequence:OnComplete(function() done = true end)
        t.truthy(waitFor(function() return done end, 60))
        t.equal(table.concat(events, ", "), "prepended, inserted")
        t.near(target.localPosition, Vector3(1, 0, 1), 1e-4)
    end},

    {"a sequence is built before it plays, of tweens that have not played", function()
        local target, object = mover("sequence closed")
        local sequence = Sequence()
        local moving = TweenProxy.DOLocalMoveX(target, 1, 1)
        sequence:AppendInterval(1)
        coroutine.yield()
        coroutine.yield()
        t.fails(function() sequence:AppendInterval(1) end, "cannot change once it has started playing")
        t.fails(function() Sequence():Append(moving) end, "before it starts playing")
        local inner = Sequence()
        inner:Append(TweenProxy.DOLocalMoveY(target, 1, 1))
        local outer = Sequence()
        outer:Append(inner)
        t.truthy(inner.isNested)
        t.fails(function() inner:Append(outer) end, "cannot hold itself")
        t.fails(function() Sequence():Append(inner) end, "one sequence only")
        TweenSettings.Kill(object)
        sequence:Kill()
        outer:Kill()
        t.truthy(inner:IsNull(), "killing a sequence kills what it holds")
    end},

    {"settings give the defaults of new tweens and scale every tween's time", function()
        local target, object = mover("tween settings")
        TweenSettings.defaultEase = Ease.Linear
        TweenSettings.defaultAutoKill = false
        TweenSettings.defaultLoopType = LoopType.Yoyo
        local tween = TweenProxy.DOLocalMoveX(target, 1, 0.2)
        tween:SetLoops(2)
        t.equal(tween.ease, Ease.Linear)
        t.equal(tween.loopType, LoopType.Yoyo)
        t.equal(tween.autoKill, false)
        t.equal(TweenProxy.DOLocalMoveY(target, 1, 0.2):SetEase(Ease.InQuad).ease, Ease.InQuad)
        TweenSettings.Reset()
        t.equal(TweenSettings.defaultEase, Ease.OutQuad, "Reset gives the start-up settings")
        TweenSettings.timeScale = 2
        local started = Time.time
        local finished
        TweenProxy.DOLocalMoveZ(target, 1, 0.4, false, function() finished = Time.time end)
        local waited = waitFor(function() return finished ~= nil end, 60)
        TweenSettings.timeScale = 1
        t.truthy(waited, "the tween completed")
        t.near(finished - started, 0.2, 0.05, "twice as fast")
        t.truthy(tween.isComplete and not tween:IsNull(), "kept: auto-kill was off when it started")
        tween:Kill()
        TweenSettings.Kill(object)
    end},
}
