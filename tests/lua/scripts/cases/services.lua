-- Application, Time, Input and key codes, Random and Log.
local t = require("testing")

return {
    {"application paths and identity", function()
        t.truthy(Application.persistentDataPath:find("^/"), "the data folder is absolute")
        t.truthy(Directory.Exists(Application.persistentDataPath), "the data folder is there")
        t.truthy(Directory.Exists(Application.streamingAssetsPath), "the package folder is there")
        t.truthy(File.Exists(Path.Combine(Application.streamingAssetsPath, "version")),
                 "the package's version record")
        t.truthy(Directory.Exists(Application.resourcesPath), "the resources are there")
        t.equal(Application.identifier, "com.velmor.game")
        t.truthy(Application.version:match("^%d+%.%d+%.%d+$"), "a version")
        t.equal(Application.platform, RuntimePlatform.Desktop)
        t.equal(Application.isPaused, false)
        t.equal(Application.isFocused, true)
    end},

    {"the frame rate is the scripts' to set", function()
        local rate = Application.targetFrameRate
        Application.targetFrameRate = 60
        t.equal(Application.targetFrameRate, 60)
        Application.targetFrameRate = rate
    end},

    {"pause and focus handlers come and go", function()
        local id = Application.AddPauseHandler(function() end)
        local other = Application.AddFocusHandler(function() end)
        t.truthy(id ~= other, "each has its own number")
        Application.RemoveHandler(id)
        Application.RemoveHandler(other)
        Application.RemoveHandler(other)
        t.fails(function() Application.AddPauseHandler(5) end, "function expected")
    end},

    {"network reachability is one of its values", function()
        local r = Application.internetReachability
        t.truthy(r == NetworkReachability.NotReachable or r == NetworkReachability.ViaLocalAreaNetwork,
                 "a desktop has no carrier network")
    end},

    {"time runs with the frames", function()
        local frame, time = Time.frameCount, Time.time
        coroutine.yield()
        t.equal(Time.frameCount, frame + 1, "one frame later")
        t.truthy(Time.time > time, "game time went on")
        t.near(Time.deltaTime, 1 / 30, 1e-6, "a virtual frame at 30 per second")
        t.near(Time.fixedDeltaTime, 0.02, 1e-9)
        t.truthy(Time.realtimeSinceStartup > 0, "real time")
    end},

    {"time scale slows game time only", function()
        Time.timeScale = 0.5
        coroutine.yield()
        t.near(Time.deltaTime, 1 / 60, 1e-6, "half a frame of game time")
        t.near(Time.unscaledDeltaTime, 1 / 30, 1e-6, "a whole frame of real time")
        Time.timeScale = 1
        Time.timeScale = -1
        t.equal(Time.timeScale, 0, "no negative scale")
        Time.timeScale = 1
        t.fails(function() Time.frameCount = 1 end, "read-only")
    end},

    {"keys and mouse with nobody typing", function()
        t.each({{"Escape"}, {"Enter"}, {"A"}, {"Digit0"}, {"F12"}, {"Up"}, {"LeftShift"}}, function(row)
            local key = KeyCode[row[1]]
            t.truthy(key, "a key code")
            t.equal(Input.GetKey(key), false)
            t.equal(Input.GetKeyDown(key), false)
            t.equal(Input.GetKeyUp(KeyCode(row[1])), false, "by name")
        end)
        t.equal(Input.GetMouseButton(0), false)
        t.equal(Input.GetMouseButtonDown(5), false, "a button that is not there")
        t.equal(Input.mousePosition, Vector3.zero)
        t.equal(Input.touchCount, 0)
        t.fails(function() Input.GetTouch(0) end, "no touch 0")
        t.fails(function() Input.GetKey(KeyCode.Nope) end, "KeyCode has no value 'Nope'")
        t.fails(function() Input.GetKey(9999) end, "KeyCode value expected")
    end},

    {"random numbers repeat from a seed and stay in range", function()
        Random.InitState(42)
        local first = {Random.Range(0, 100), Random.Range(0.0, 1.0), Random.value}
        Random.InitState(42)
        t.equal(Random.Range(0, 100), first[1], "the same integer")
        t.equal(Random.Range(0.0, 1.0), first[2], "the same number")
        t.equal(Random.value, first[3], "the same value")
        for _ = 1, 200 do
            local i = Random.Range(3, 6)
            t.truthy(math.type(i) == "integer" and i >= 3 and i < 6, "an integer below max: " .. i)
            local f = Random.Range(-1.5, 1.5)
            t.truthy(f >= -1.5 and f <= 1.5, "a number within: " .. f)
            local v = Random.value
            t.truthy(v >= 0 and v <= 1, "a value from 0 to 1")
        end
        t.equal(Random.Range(5, 5), 5, "an empty range gives min")
    end},

    {"log lines", function()
        Log.Info("lua-suite: a line at info")
        Log.Warning("lua-suite: a line at warning")
        t.fails(function() Log.Info() end, "string expected")
    end},
}
