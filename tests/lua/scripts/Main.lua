-- The Lua test suite. Every module under cases/ returns a list of cases, each a name and a
-- function; a case passes when its function returns and fails when it raises. Cases run one
-- after another inside a waiting routine, so a case may yield (coroutine.yield() waits a
-- frame, coroutine.yield(WaitSeconds(s)) waits s seconds of game time). Each result is one
-- log line; the run quits with status 0 when every case passed and 1 otherwise.

-- Ends the patch screen's hand-over: the scripts' first assets are "loaded".
SettingsStore.SetInt("showLoad", 2)

local function report(line)
    Log.Info("lua-suite: " .. line)
end

local function caseFiles()
    local folder = Path.Combine(Application.persistentDataPath, "LuaPath/cases")
    local files = Directory.GetFiles(folder, "*.lua.txt")
    local modules = {}
    for i = 0, files.Count - 1 do
        local name = Path.GetFileName(files:Get(i)):gsub("%.lua%.txt$", "")
        modules[#modules + 1] = "cases." .. name
    end
    return modules
end

local function runAll()
    local passed, failed = 0, 0
    local function fail(module, name, message)
        failed = failed + 1
        report("FAIL " .. module .. ": " .. name .. ": " .. tostring(message))
    end
    local modules = caseFiles()
    if #modules == 0 then
        fail("Main", "finding the case files", "no module under cases/")
    end
    for _, module in ipairs(modules) do
        report("file " .. module)
        local loaded, cases = pcall(require, module)
        if not loaded then
            fail(module, "(loading)", cases)
        elseif type(cases) ~= "table" or #cases == 0 then
            fail(module, "(loading)", "the module returns no list of cases")
        else
            for _, case in ipairs(cases) do
                local ok, message = xpcall(case[2], debug.traceback)
                if ok then
                    passed = passed + 1
                    report("PASS " .. module .. ": " .. case[1])
                else
                    fail(module, case[1], message)
                end
            end
        end
    end
    report(string.format("%d passed, %d failed", passed, failed))
    Application.Quit(failed == 0 and 0 or 1)
end

local runner = SceneObject("lua-suite"):AddComponent(RoutineHost)
runner:StartRoutine(runAll)
