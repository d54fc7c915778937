/*
 * Exercises LuaScript, the component that runs a module and uses the table it returns as its node.
 * Awake loads the module named by luaPath, enters the node in the global table LuaScripts under
 * that path, applies a hotfix if one is registered and calls the node's awake; frames and
 * destruction then drive its other functions. All of this needs a running LuaInstance, which the
 * fixture starts before adding any script.
 */
#include "script/lua_script.h"

#include "lua_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "script/i_game_window_node.h"

namespace velmor::test {
namespace {

// A node whose four functions note their name and whether self is the node.
const std::string kNode = R"(
    local node = {}
    local function note(self, name) calls[#calls + 1] = name .. (self == node and "" or "?") end
    function node:awake() note(self, "awake") end
    function node:start() note(self, "start") end
    function node:update() note(self, "update") end
    function node:ondestroy() note(self, "ondestroy") end
    return node
)";

class LuaScriptTest : public LuaTest {
  protected:
    LuaScriptTest() { HandOver("-- no hooks"); }

    // Adds a LuaScript for the module to a new inactive object, then activates it.
    std::shared_ptr<LuaScript> AddScript(const std::string& luaPath) {
        // Awake runs on activation and reads luaPath, so the path has to be set while the object
        // is still inactive.
        auto object = SceneObject::Create(luaPath);
        object->SetActive(false);
        auto script = object->AddComponent<LuaScript>();
        script->luaPath = luaPath;
        object->SetActive(true);
        return script;
    }
    void DestroyObjectOf(const std::shared_ptr<LuaScript>& script) {
        SceneObject::Destroy(script->sceneObject());
        // The destruction takes effect at the end of this frame, so the script gets one more
        // update first.
        RunFrames(1);
    }
};

TEST_F(LuaScriptTest, TheModulesTableIsTheNodeAndReceivesTheLifecycle) {
    WriteScript("Game/Node.lua.txt", kNode);
    auto script = AddScript("Game.Node");
    EXPECT_EQ(Calls(), "awake");
    // The node carries a reference to itself under ILuaNode.
    EXPECT_TRUE(Eval<bool>("LuaScripts['Game.Node'].ILuaNode == LuaScripts['Game.Node']"));
    ASSERT_NE(script->iLuaNode, nullptr);
    RunFrames(2);
    EXPECT_EQ(Calls(), "awake start update update");

    DestroyObjectOf(script);
    // The third update comes from the frame in which the object is destroyed.
    EXPECT_EQ(Calls(), "awake start update update update ondestroy");
    EXPECT_EQ(Eval<std::string>("LuaScripts['Game.Node']"), "");
}

TEST_F(LuaScriptTest, AHotfixPatchesTheNodeOnceBeforeAwake) {
    WriteScript("Game/Node.lua.txt", kNode);
    // The key is "__hotfix" followed by the module path. The function receives the node before
    // awake is called, so the awake it puts in place is the one that runs, and the original leaves
    // no entry in calls.
    Run(R"(
        LuaScripts["__hotfixGame.Node"] = function(node)
            calls[#calls + 1] = "hotfix"
            function node:awake() calls[#calls + 1] = "patched awake" end
        end
    )");
    AddScript("Game.Node");
    RunFrames(1);
    EXPECT_EQ(Calls(), "hotfix patched awake start update");
}

TEST_F(LuaScriptTest, TheRegistryHoldsTheLaterOfTwoNodesOfOnePath) {
    WriteScript("Game/Node.lua.txt", "return { awake = function() end }");
    // Both scripts run the module for themselves, which gives two separate tables; the second then
    // takes over the single entry for the path.
    auto first = AddScript("Game.Node");
    auto second = AddScript("Game.Node");
    // Putting both nodes in the globals lets Lua compare them by identity.
    env->Globals().Set("firstNode", first->getLuaTarget());
    env->Globals().Set("secondNode", second->getLuaTarget());
    EXPECT_TRUE(Eval<bool>("firstNode ~= secondNode and LuaScripts['Game.Node'] == secondNode"));
    // Clearing goes by path and not by node: the entry held the second node, and destroying the
    // first script empties it.
    DestroyObjectOf(first);
    EXPECT_EQ(Eval<std::string>("LuaScripts['Game.Node']"), "");
}

TEST_F(LuaScriptTest, ANodeMayInheritItsFunctions) {
    WriteScript("Game/Base.lua.txt", R"(
        local Base = {}
        Base.__index = Base
        function Base:awake() calls[#calls + 1] = "inherited awake " .. self.name end
        function Base:start() end
        function Base:update() end
        function Base:ondestroy() end
        return Base
    )");
    // The table itself has only a name. Its functions are found through the metatable's __index,
    // and self is still the derived table, which gives "inherited awake derived".
    WriteScript("Game/Derived.lua.txt", R"(
        local Base = require("Game.Base")
        return setmetatable({ name = "derived" }, Base)
    )");
    AddScript("Game.Derived");
    RunFrames(3);
    EXPECT_EQ(Calls(), "inherited awake derived");
    EXPECT_FALSE(Logged("no such function"));
}

TEST_F(LuaScriptTest, AMissingNodeFunctionFailsEachTimeItIsDue) {
    WriteScript("Game/Lazy.lua.txt", "return { awake = function() end, start = function() end }");
    auto script = AddScript("Game.Lazy");
    RunFrames(3);
    // A missing function does not switch the script off: three frames give three identical
    // entries. They are counted before the destruction, whose frame adds another.
    EXPECT_EQ(
        std::count(log.begin(), log.end(), "LuaScript.Update failed: no such function update"), 3);
    DestroyObjectOf(script);
    EXPECT_TRUE(Logged("LuaScript.OnDestroy failed: no such function ondestroy"));
    EXPECT_EQ(Eval<std::string>("LuaScripts['Game.Lazy']"), "") << "the entry is cleared anyway";
}

TEST_F(LuaScriptTest, AModuleWithoutATableBindsNoNode) {
    struct Case {
        std::string source;  // none for a missing file
        std::string logged;
    };
    // The three modules get progressively further: the first has no file, the second runs but
    // returns nothing, and the third returns a value that is not a table.
    const std::vector<Case> cases = {
        {"", "lua file not found at " + data.path().string() + "/LuaPath/Game/Odd.lua.txt"},
        {"calls[#calls + 1] = 'ran'", "LuaScript.Awake failed: script Game.Odd returned no value"},
        {"calls[#calls + 1] = 'ran'; return 7",
         "LuaScript.Awake failed: script Game.Odd returned no table"},
    };
    for (const auto& [source, logged] : cases) {
        std::filesystem::remove(data / "LuaPath" / "Game" / "Odd.lua.txt");
        if (!source.empty())
            WriteScript("Game/Odd.lua.txt", source);
        // The old entry and the hotfix show how far Awake came, as either one changes only if its
        // step was reached.
        Run(R"(
            calls = {}
            LuaScripts["Game.Odd"] = "old entry"
            LuaScripts["__hotfixGame.Odd"] = function(node) calls[#calls + 1] = "hotfix " .. tostring(node) end
        )");
        log.clear();
        auto script = AddScript("Game.Odd");
        RunFrames(1);
        EXPECT_EQ(script->iLuaNode, nullptr) << source;
        EXPECT_TRUE(Logged(logged)) << source;
        if (source.empty()) {
            EXPECT_EQ(Calls(), "");
            // A missing file stops the start before the registry is touched.
            EXPECT_EQ(Eval<std::string>("LuaScripts['Game.Odd']"), "old entry");
        } else if (source.find("return 7") != std::string::npos) {
            // The 7 passes as a returned value but gives no node, so the entry is overwritten with
            // nil and the hotfix is called with nil before the script is rejected.
            EXPECT_EQ(Calls(), "ran hotfix nil");
            EXPECT_TRUE(Eval<bool>("LuaScripts['Game.Odd'] == nil"));
        } else {
            // Returning nothing ends the start before the hotfix step.
            EXPECT_EQ(Calls(), "ran");
        }
        DestroyObjectOf(script);
    }
}

TEST_F(LuaScriptTest, StartingBeforeTheScriptInstanceFails) {
    WriteScript("Game/Node.lua.txt", kNode);
    // This removes the instance started by the fixture, and with it the shared luaEnv.
    SceneObject::Destroy(*engine.scene().Find("LuaObject"));
    RunFrames(1);
    auto script = AddScript("Game.Node");
    EXPECT_EQ(script->iLuaNode, nullptr);
    EXPECT_TRUE(Logged("LuaScript.Awake failed: LuaScript Game.Node cannot start before"));
}

TEST_F(LuaScriptTest, ScriptsAddComponentsAndSeeTheNodeThroughOtherInterfaces) {
    WriteScript("Game/Window.lua.txt", R"(
        local node = {}
        function node:awake() end
        function node:onInitOfWindow() calls[#calls + 1] = "init " .. tostring(self == node) end
        return node
    )");
    // Lua code has to keep the same order as AddScript: deactivate, set luaPath, activate. No
    // frame runs in this test, so the node can do without start and update.
    Run(R"(
        holder = SceneObject("holder")
        holder:SetActive(false)
        script = holder:AddComponent(LuaScript)
        script.luaPath = "Game.Window"
        holder:SetActive(true)
        sameTarget = script:getLuaTarget() == LuaScripts["Game.Window"]
        sameNode = script.iLuaNode == LuaScripts["Game.Window"]
        found = holder:GetComponent(LuaScript) == script
    )");
    EXPECT_TRUE(Eval<bool>("sameTarget and sameNode and found"));
    auto script = engine.scene().Find("holder")->GetComponent<LuaScript>();
    ASSERT_NE(script, nullptr);
    // The same node is viewed through another interface, and "init true" shows that the call
    // passes the node as self.
    script->getLuaTargetAs<IGameWindowNode>()->onInitOfWindow();
    EXPECT_EQ(Calls(), "init true");
}

}  // namespace
}  // namespace velmor::test
