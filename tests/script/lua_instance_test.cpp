/*
 * Takes LuaInstance from hand-over to destruction. Main runs in an environment of its own that
 * falls back to the globals; the hooks found there are bound, awake is called, and engine frames
 * then drive start, update, the escape key and the maintenance tick. Results are read from the
 * global list calls or from tables stored in _G, because a plain assignment in Main stays in its
 * environment. The static luaEnv and lastGCTime are shared between instances, and script failures
 * are checked through the log.
 */
#include "script/lua_instance.h"

#include <algorithm>

#include "lua_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/lua/lua_bindings.h"

namespace velmor::test {
namespace {

// Every hook notes its name in the global list "calls".
const std::string kAllHooks = R"(
    local function note(name) calls[#calls + 1] = name end
    function awake() note("awake") end
    function start() note("start") end
    function update() note("update") end
    function ondestroy() note("ondestroy") end
    function onPause() note("pause") end
    function onContinue() note("continue") end
    function onEscapeClick() note("escape") end
)";

using LuaInstanceTest = LuaTest;

TEST_F(LuaInstanceTest, TheMainScriptSeesTheStartUpValuesAsCopies) {
    // The results go to _G explicitly, since Eval runs in the globals and cannot see Main's
    // environment. rawget bypasses the fallback to the globals, so "uncopied" proves that the two
    // fields are absent from the environment itself.
    auto instance = HandOver(R"(
        _G.seen = {
            self = self, serverListUrl = serverListUrl, noticeUrl = noticeUrl, version = version,
            isHexie = isHexie, platformId = platformId, serverGroup = serverGroup,
            sdkSystem = sdkSystem, isRelease = isRelease, luaHotfix = luaHotfix,
            originalVersion = originalVersion, fitScreen = fitScreen, designWidth = designWidth,
            designHeight = designHeight, isEditor = isEditor,
            integral = math.type(designWidth) == "integer" and math.type(sdkSystem) == "integer",
            uncopied = rawget(_ENV, "luaScript") == nil and rawget(_ENV, "onLoginAssetsLoaded") == nil,
            registryEmpty = next(LuaScripts) == nil,
        }
        function versions() _G.versionsSeen = version .. " " .. self.version end
    )");
    EXPECT_EQ(Eval<std::string>("seen.serverListUrl"), "http://127.0.0.1:9/servers");
    EXPECT_EQ(Eval<std::string>("seen.noticeUrl"), "http://127.0.0.1:9/notice");
    EXPECT_EQ(Eval<std::string>("seen.version"), "1.0.3");
    EXPECT_TRUE(Eval<bool>("seen.isHexie"));
    EXPECT_EQ(Eval<std::string>("seen.platformId"), "10001");
    EXPECT_EQ(Eval<std::string>("seen.serverGroup"), "group-7");
    // Enum values reach the script as plain integers, so QUICK equals both SDKSystem.QUICK and 4.
    EXPECT_TRUE(Eval<bool>("seen.sdkSystem == SDKSystem.QUICK and seen.sdkSystem == 4"));
    EXPECT_TRUE(Eval<bool>("seen.isRelease"));
    EXPECT_EQ(Eval<std::string>("seen.luaHotfix"), "return 42");
    EXPECT_EQ(Eval<std::string>("seen.originalVersion"), "1.0.0");
    EXPECT_EQ(Eval<int>("seen.fitScreen"), 2);
    EXPECT_EQ(Eval<int>("seen.designWidth"), 750);
    EXPECT_EQ(Eval<int>("seen.designHeight"), 1334);
    EXPECT_FALSE(Eval<bool>("seen.isEditor"));
    EXPECT_TRUE(Eval<bool>("seen.integral"));
    EXPECT_TRUE(Eval<bool>("seen.uncopied"));
    EXPECT_TRUE(Eval<bool>("seen.registryEmpty and rawget(_G, 'LuaScripts') ~= nil"));
    EXPECT_TRUE(Eval<bool>("seen.self.luaScript == 'Main' and not seen.self:IsNull()"));

    // The bare name version is a copy made at start-up and stays "1.0.3", while self.version reads
    // the live field and gives "2.0.0".
    instance->version = "2.0.0";
    instance->CallFunc("versions", "");
    EXPECT_EQ(Eval<std::string>("versionsSeen"), "1.0.3 2.0.0");
}

TEST_F(LuaInstanceTest, TopLevelGlobalsStayInTheEnvironmentAndModulesRunInTheGlobals) {
    // The module runs in the globals: its assignment lands in _G, and it cannot see topLevel,
    // which exists only in Main's environment.
    WriteScript("Game/Mod.lua.txt", R"(
        moduleGlobal = true
        return { sawTopLevel = topLevel ~= nil }
    )");
    HandOver(R"(
        topLevel = 1
        local mod = require("Game.Mod")
        local found, missing = pcall(require, "Game.Missing")
        _G.seen = {
            inEnv = rawget(_ENV, "topLevel") == 1, inGlobals = rawget(_G, "topLevel") ~= nil,
            moduleSawTopLevel = mod.sawTopLevel, moduleGlobal = rawget(_G, "moduleGlobal"),
            missingFound = found, missing = missing,
        }
    )");
    EXPECT_TRUE(Eval<bool>("seen.inEnv"));
    EXPECT_FALSE(Eval<bool>("seen.inGlobals"));
    EXPECT_FALSE(Eval<bool>("seen.moduleSawTopLevel"));
    EXPECT_TRUE(Eval<bool>("seen.moduleGlobal"));
    EXPECT_FALSE(Eval<bool>("seen.missingFound"));
    // The error raised by require names the module with its dot; the log names the file, with the
    // dot turned into a slash.
    EXPECT_NE(Eval<std::string>("seen.missing").find("Game.Missing"), std::string::npos);
    EXPECT_TRUE(
        Logged("lua file not found at " + data.path().string() + "/LuaPath/Game/Missing.lua.txt"));
}

TEST_F(LuaInstanceTest, HooksFollowTheEngineMoments) {
    HandOver(kAllHooks);
    // No frame has run yet, so awake belongs to the hand-over itself.
    EXPECT_EQ(Calls(), "awake");
    RunFrames(2);
    // The first frame gives start and update, the second only update.
    EXPECT_EQ(Calls(), "awake start update update");

    Run("calls = {}");
    engine.SetPaused(true);
    engine.SetPaused(false);
    // A held key counts in each frame, not just on the press: three held frames give three
    // escapes, each after that frame's update, and the frame after the release gives update alone.
    engine.input().SetHeld(KeyCode::Escape, true);
    RunFrames(3);
    engine.input().SetHeld(KeyCode::Escape, false);
    RunFrames(1);
    EXPECT_EQ(Calls(), "pause continue update escape update escape update escape update");

    Run("calls = {}");
    // Destruction waits for the end of the frame, so the object still gets one more update before
    // ondestroy.
    SceneObject::Destroy(*engine.scene().Find("LuaObject"));
    RunFrames(1);
    EXPECT_EQ(Calls(), "update ondestroy");
    EXPECT_EQ(LuaInstance::luaEnv, nullptr);
}

TEST_F(LuaInstanceTest, AScriptWithOnlyUpdateGetsOnlyUpdateAndGlobalHooksCount) {
    // Main defines no awake, so the lookup falls through to the globals and finds this one.
    Run("function awake() calls[#calls + 1] = 'global awake' end");
    HandOver("function update() calls[#calls + 1] = 'update' end");
    RunFrames(2);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.input().Tap(KeyCode::Escape);
    RunFrames(1);
    // Two frames and then one more make three updates; the pause, the resume and the key tap pass
    // silently without their hooks.
    EXPECT_EQ(Calls(), "global awake update update update");
}

TEST_F(LuaInstanceTest, TheMaintenanceTickComesOncePerSecondOfGameTime) {
    HandOver("-- no hooks");
    double expectedLast = 0;
    bool checkedBeforeTheFirst = false;
    int ticks = 0;
    for (int frame = 0; frame < 100; ++frame) {
        engine.RunFrame();
        double now = Time::time();
        // This repeats the tick's rule: strictly more than the interval since the last tick, and
        // then counting from now rather than from the moment it was due.
        if (now - expectedLast > LuaInstance::GCInterval) {
            expectedLast = now;
            ++ticks;
        }
        // The window spans about three frames at 30 per second. The flag shows that it was really
        // reached, so the check inside cannot be skipped unnoticed.
        if (now > 0.85 && now < 0.95) {
            EXPECT_EQ(LuaInstance::lastGCTime, 0);
            checkedBeforeTheFirst = true;
        }
        // Exact comparison works because both sides take their value from the same frame's clock.
        ASSERT_EQ(LuaInstance::lastGCTime, expectedLast) << "at " << now;
    }
    EXPECT_TRUE(checkedBeforeTheFirst);
    // With 30 or 31 frames between ticks, the third comes by frame 93 and a fourth would need
    // about 120.
    EXPECT_EQ(ticks, 3);  // 100 frames at 30 per second: just over 3.3 s

    LuaInstance::luaEnv.reset();
    // Forty frames last about 1.3 s, long enough for a tick to fall due if the state were still
    // there.
    RunFrames(40);
    EXPECT_EQ(LuaInstance::lastGCTime, expectedLast) << "no tick without the shared state";
}

TEST_F(LuaInstanceTest, AFailedStartUpBindsNoHook) {
    struct Case {
        std::string script;  // Main's source; none for a missing Main
        std::string logged;
    };
    // The cases fail at successive stages: finding the file, compiling it, running it and binding
    // its hooks. In the last one awake is valid yet never called, because the wrong type of update
    // stops the start before any hook runs.
    const std::vector<Case> cases = {
        {"", "lua file not found at " + data.path().string() + "/LuaPath/Main.lua.txt"},
        {"function update() end\nthis is not lua", "syntax error near"},
        {"function awake() calls[#calls + 1] = 'awake' end\nerror('main failed')", "main failed"},
        {"awake = function() calls[#calls + 1] = 'awake' end\nupdate = 5",
         "field 'update': function expected, got number"},
    };
    for (const auto& [source, logged] : cases) {
        // This global update would be picked up by a working instance, so an empty calls list
        // proves that a failed one binds nothing, not even from the globals.
        Run("calls = {}; function update() calls[#calls + 1] = 'global update' end");
        log.clear();
        // The file of the previous round must go, or the case without a Main would find it.
        std::filesystem::remove(data / "LuaPath" / "Main.lua.txt");
        if (source.empty())
            StartInstance();
        else
            HandOver(source);
        RunFrames(2);
        EXPECT_EQ(Calls(), "") << source;
        EXPECT_TRUE(Logged("LuaInstance.Awake failed: ")) << source;
        EXPECT_TRUE(Logged(logged)) << source;
        // The next round looks its object up by the same name, and the extra frame carries out the
        // destruction.
        SceneObject::Destroy(*engine.scene().Find("LuaObject"));
        RunFrames(1);
    }
}

TEST_F(LuaInstanceTest, AFailingHookEndsOnlyItsStepOfTheFrame) {
    HandOver(R"(
        function update() calls[#calls + 1] = 'update'; error('update failed') end
        function onEscapeClick() calls[#calls + 1] = 'escape' end
    )");
    engine.input().SetHeld(KeyCode::Escape, true);
    // Over 40 frames the update fails 40 times and is still called again. The error skips the rest
    // of that frame's step, so neither the held key nor the tick, due after about a second, gets
    // its turn.
    RunFrames(40);
    EXPECT_EQ(Eval<int>("#calls"), 40);
    EXPECT_EQ(Calls().find("escape"), std::string::npos);
    EXPECT_EQ(LuaInstance::lastGCTime, 0) << "the tick of a failed frame is skipped";
    EXPECT_TRUE(Logged("LuaInstance.Update failed: "));
    EXPECT_TRUE(Logged("update failed"));
}

// The line of a failed hook or callback reads as ever; the script's traceback follows it as
// one more log event.
TEST_F(LuaInstanceTest, FailuresOfScriptsLogTheirTracebackAfterTheLine) {
    const struct {
        const char* main;
        const char* trigger;  // run after the hand-over, then two frames
        bool destroy;         // the instance is destroyed before the frames
        const char* line;
    } cases[] = {
        {"function update() error('update failed') end", "", false, "LuaInstance.Update failed: "},
        {"function ondestroy() error('gone') end", "", true, "LuaInstance.OnDestroy failed: "},
        {"-- no hooks",
         "SceneObject('h'):AddComponent(RoutineHost):StartRoutine(function() "
         "coroutine.yield(); error('late') end)",
         false, "RoutineHost.routine failed: "},
    };
    for (const auto& c : cases) {
        log.clear();
        // Each round needs its own instance: the trigger runs in the globals after Main has
        // started, and the optional destruction then makes ondestroy due in the first of the two
        // frames.
        HandOver(c.main);
        Run(c.trigger);
        if (c.destroy)
            SceneObject::Destroy(*engine.scene().Find("LuaObject"));
        RunFrames(2);
        auto line = std::find_if(log.begin(), log.end(), [&](const std::string& entry) {
            return entry.find(c.line) != std::string::npos;
        });
        // This assertion must come before the next one, since line + 1 is valid only when line is
        // not the end.
        ASSERT_NE(line, log.end()) << c.line;
        ASSERT_NE(line + 1, log.end()) << c.line << " has no traceback after it";
        EXPECT_NE(line[1].find("stack traceback:"), std::string::npos) << line[1];
        // The case that destroys its instance has no object left here; the others do, and theirs
        // must not survive into the next round.
        if (auto object = engine.scene().Find("LuaObject"))
            SceneObject::Destroy(*object);
        RunFrames(1);
    }
}

// The name is looked up in the script's environment first and then in the globals. An unknown name
// does nothing, and a returned value is dropped.
TEST_F(LuaInstanceTest, CallFuncCallsANamedFunctionWithItsParameter) {
    auto instance = HandOver("function GMTest(p) calls[#calls + 1] = 'env ' .. p end");
    Run("function GMTip(p) calls[#calls + 1] = 'global ' .. p; return 'ignored' end");
    instance->CallFunc("GMTest", "a");
    instance->CallFunc("GMTip", "b");
    instance->CallFunc("Nobody", "c");
    EXPECT_EQ(Calls(), "env a global b");
}

TEST_F(LuaInstanceTest, LoginOverFiresItsCallbackOnce) {
    // The script replaces the fixture's callback, so this half logs nothing and the count below
    // belongs to the second instance alone. DoLoginOver works even while Main is still running.
    HandOver(R"(
        self.onLoginAssetsLoaded = function() calls[#calls + 1] = 'login over' end
        self:DoLoginOver()
        self:DoLoginOver()
    )");
    EXPECT_EQ(Calls(), "login over");

    auto instance = HandOver("-- no hooks");
    instance->DoLoginOver();
    instance->DoLoginOver();
    EXPECT_EQ(std::count(log.begin(), log.end(), "patch scene destoryed `"), 1);
}

// Stands in for the boot controller: it only says that it started.
class BootControllerStandIn : public Component {
  protected:
    void Awake() override { Log::Info("boot controller started"); }
};

class BackToVersionCheckTest : public LuaTest {
  protected:
    BackToVersionCheckTest() {
        LuaInstance::SetBootControllerFactory(
            [](SceneObject& object) { object.AddComponent<BootControllerStandIn>(); });
    }
    // The factory is static, so it would outlive this test and give later ones a boot controller
    // they do not expect.
    ~BackToVersionCheckTest() override { LuaInstance::SetBootControllerFactory(nullptr); }
};

TEST_F(BackToVersionCheckTest, TearsTheGameDownAndStartsAFreshBootController) {
    WriteScript("Game/Node.lua.txt", "return {}");
    // The second definition of start replaces the one from kAllHooks, which is why "start" never
    // appears in calls.
    auto instance = HandOver(kAllHooks + R"(
        LuaScripts.old = "entry of the old game"
        function start() self:BackToVersionCheck() end
    )");
    RunFrames(1);
    EXPECT_TRUE(instance->destroyed());
    // The request comes from start, yet the same frame's update still runs before the object goes.
    EXPECT_EQ(Calls(), "awake update ondestroy") << "destroyed at the end of the frame";
    EXPECT_EQ(LuaInstance::luaEnv, nullptr);
    EXPECT_FALSE(env->closed()) << "the old state stays open";
    auto controllers = engine.scene().FindComponents<BootControllerStandIn>();
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_EQ(controllers.front()->sceneObject().name(), "New Object");
    EXPECT_TRUE(Logged("boot controller started"));

    log.clear();
    // The second hand-over reuses the open state. The missing module is logged once; had this
    // hand-over added a module loader of its own, there would be two entries.
    HandOver("_G.freshRegistry = next(LuaScripts) == nil; pcall(require, 'Game.Nope')");
    EXPECT_TRUE(Eval<bool>("freshRegistry"));
    EXPECT_EQ(log.size(), 1u) << "one loader per state, however many instances it serves";
}

TEST_F(LuaInstanceTest, BackToVersionCheckWithoutABootControllerLeavesTheGameRunning) {
    auto instance = HandOver("-- no hooks");
    // Without a factory the call throws before anything is torn down, so the instance lives on.
    EXPECT_THROW(instance->BackToVersionCheck(), std::logic_error);
    RunFrames(1);
    EXPECT_FALSE(instance->destroyed());
}

}  // namespace
}  // namespace velmor::test
