/*
 * Plays one short game from end to end: Main loads modules, stores a setting, adds a scripted
 * object and quits through its own update. The checks cover the log, the settings file and the
 * scene left behind, so a break in script loading, the frame loop or the settings shows up here.
 */
#include "lua_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/settings/settings_store.h"
#include "script/lua_script.h"

namespace velmor::test {
namespace {

using MainScriptTest = LuaTest;

// The game's start as it ships: enciphered files in the data directory.
TEST_F(MainScriptTest, AnEncipheredMainScriptRunsTheGameUntilItQuits) {
    // Cards exists only under Configs_hx, so requiring "Configs.Cards" works only if the alternate
    // path is substituted.
    WriteScript("Configs_hx/Cards.lua.txt", "return { name = 'alternate cards' }");
    WriteScript("Game/Greeting.lua.txt", R"(
        local Greeting = {}
        function Greeting.Say() return "hello from " .. Application.persistentDataPath end
        return Greeting
    )");
    WriteScript("Game/Board.lua.txt", R"(
        local board = {}
        function board:awake() Log.Info("board awake") end
        function board:start() Log.Info("board start") end
        function board:update() end
        function board:ondestroy() Log.Info("board gone") end
        return board
    )");
    HandOver(R"(
        local Cards = require("Configs.Cards")
        local Greeting = require("Game.Greeting")
        Log.Info("main: " .. version .. " on " .. platformId .. ", " .. Cards.name .. "; "
            .. Greeting.Say())
        SettingsStore.SetInt("showLoad", 2)

        local holder = SceneObject("Board")
        holder:SetActive(false)
        local board = holder:AddComponent(LuaScript)
        board.luaPath = "Game.Board"
        holder:SetActive(true)

        function update()
            if Time.frameCount >= 3 then Application.Quit() end
        end
    )");

    EXPECT_EQ(engine.RunUntilQuit(100), 0);
    // The quit is requested once frameCount reaches 3, and no further frame begins, far short of
    // the 100 passed above.
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_TRUE(
        Logged("main: 1.0.3 on 10001, alternate cards; hello from " + data.path().string()));
    EXPECT_TRUE(Logged("board awake"));
    EXPECT_TRUE(Logged("board start"));
    // Closing the store and opening it again from its file proves that the value reached the disk.
    SettingsStore::Close();
    EXPECT_EQ(SettingsStore::Open(data / SettingsStore::kFileName).GetInt("showLoad"), 2);
    // Quitting leaves the scene in place, so the board and its node can still be found.
    auto board = engine.scene().Find("Board")->GetComponent<LuaScript>();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->iLuaNode, nullptr);
}

}  // namespace
}  // namespace velmor::test
