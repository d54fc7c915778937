#include "app/script_surface.h"

#include "lua_fixture.h"
#include "platform/settings/settings_store.h"
#include "script/read_lua_helper.h"

namespace velmor::test {
namespace {

using ScriptSurfaceTest = LuaTest;

TEST_F(ScriptSurfaceTest, SettingsLogApplicationAndTime) {
    engine.app().streamingAssetsPath = "/opt/game/package";
    RunFrames(2);
    Run(R"(
        SettingsStore.SetString("font", "serif")
        SettingsStore.SetInt("gm_log", 1)
        SettingsStore.SetInt("gone", 5)
        SettingsStore.DeleteKey("gone")
        Log.Warning("careful")
        Log.Error("broken")
        seen = {
            font = SettingsStore.GetString("font", "none"), missing = SettingsStore.GetString("x", "none"),
            gm = SettingsStore.GetInt("gm_log", 0), gone = SettingsStore.HasKey("gone"),
            hexie = SettingsStore.GetInt("isHexie", 1),
            data = Application.persistentDataPath, package = Application.streamingAssetsPath,
            platform = Application.platform == RuntimePlatform.Desktop,
            frames = Time.frameCount, time = Time.time, delta = Time.deltaTime,
            real = Time.realtimeSinceStartup,
        }
    )");
    EXPECT_EQ(SettingsStore::Current().GetString("font"), "serif");
    EXPECT_EQ(Eval<std::string>("seen.font .. ' ' .. seen.missing"), "serif none");
    EXPECT_EQ(Eval<int>("seen.gm"), 1);
    EXPECT_FALSE(Eval<bool>("seen.gone"));
    EXPECT_EQ(Eval<int>("seen.hexie"), 1);
    EXPECT_EQ(Eval<std::string>("seen.data"), data.path().string());
    EXPECT_EQ(Eval<std::string>("seen.package"), "/opt/game/package");
    EXPECT_TRUE(Eval<bool>("seen.platform"));
    EXPECT_EQ(Eval<int>("seen.frames"), 2);
    EXPECT_DOUBLE_EQ(Eval<double>("seen.time"), 1.0 / 30);
    EXPECT_DOUBLE_EQ(Eval<double>("seen.delta"), 1.0 / 30);
    EXPECT_DOUBLE_EQ(Eval<double>("seen.real"), 1.0 / 30);
    EXPECT_TRUE(Logged("careful"));
    EXPECT_TRUE(Logged("broken"));
    EXPECT_NE(Eval<std::string>("select(2, pcall(function() Time.time = 1 end))").find("read-only"),
              std::string::npos);
}

TEST_F(ScriptSurfaceTest, SceneObjectsFromScripts) {
    Run(R"(
        hero = SceneObject("hero")
        hero.name = "hero 2"
        hero:SetActive(false)
        inactive = not hero.activeSelf
        missing = hero:GetComponent(LuaScript) == nil
        notAComponent = select(2, pcall(hero.AddComponent, hero, SceneObject))
    )");
    auto hero = engine.scene().Find("hero 2");
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_TRUE(Eval<bool>("inactive and missing and not hero:IsNull()"));
    EXPECT_NE(Eval<std::string>("notAComponent").find("SceneObject is not a component"),
              std::string::npos);

    Run("SceneObject.Destroy(hero)");
    EXPECT_FALSE(Eval<bool>("hero:IsNull()")) << "destroyed at the end of the frame";
    RunFrames(1);
    EXPECT_TRUE(Eval<bool>("hero:IsNull()"));
}

TEST_F(ScriptSurfaceTest, ScriptHostClassesFromScripts) {
    engine.app().platform = RuntimePlatform::DevelopmentEditor;
    engine.app().dataPath = "/opt/game/base.apk";
    WriteScript("Configs/Cards.lua.txt", "main cards");
    WriteScript("Configs_hx/Cards.lua.txt", "alternate cards");
    HandOver("-- no hooks");
    Run(R"(
        seen = {
            alternate = ReadLuaHelper.GetStrFromFile("Configs.Cards"),
            missing = ReadLuaHelper.GetStrFromFile("Nope") == nil,
            streaming = ReadLuaHelper.getStreamingPath(),
            listed = ReadLuaHelper.hxConfigs:Contains("Configs.Skins"),
            enumByName = SDKSystem("QUICK") == SDKSystem.QUICK, enumByNumber = SDKSystem(13) == SDKSystem.YG,
            sameEnv = LuaInstance.luaEnv ~= nil,
            loader = GameLoader() ~= nil,
            random = GameRandom ~= nil,
        }
        ReadLuaHelper.hxConfigs = {}
        seen.main = ReadLuaHelper.GetStrFromFile("Configs.Cards")
    )");
    EXPECT_EQ(Eval<std::string>("seen.alternate"), "alternate cards");
    EXPECT_TRUE(
        Eval<bool>("seen.missing and seen.listed and seen.enumByName and seen.enumByNumber"));
    EXPECT_EQ(Eval<std::string>("seen.streaming"), "/opt/game/base.apk!/assets/");
    EXPECT_EQ(Eval<std::string>("seen.main"), "main cards");
    EXPECT_TRUE(ReadLuaHelper::hxConfigs.empty());
    EXPECT_TRUE(Eval<bool>("seen.sameEnv and seen.loader and seen.random"));

    Run("LuaInstance.luaEnv = nil");
    EXPECT_EQ(LuaInstance::luaEnv, nullptr);
    LuaInstance::luaEnv = env;
    Run("local e = LuaInstance.luaEnv; LuaInstance.luaEnv = nil; LuaInstance.luaEnv = e");
    EXPECT_EQ(LuaInstance::luaEnv, env);
}

TEST_F(ScriptSurfaceTest, EveryServiceClassIsReachableUnderItsName) {
    Run(R"(
        reached = {
            GameClient.Instance ~= nil, HttpProxy.Instance ~= nil, ImageDownloader.Instance ~= nil,
            ImageDownloader.LoadTask() ~= nil, ImageDownloader.OverTask() ~= nil,
            VideoLoader ~= nil, GameRandom ~= nil, QuickSdkProxy ~= nil,
            UmengProxy.Instance ~= nil, AppsFlyerProxy.Instance ~= nil,
            CustomAnalysisProxy.Instance ~= nil, PatchScene.FormatPath("a\\b//c") == "a/b/c",
            PatchScene.main == nil, GameHotfixConfig().LuaHotfix == "",
            TweenProxy.DOMove ~= nil, SceneSwitcher.Instance ~= nil,
        }
    )");
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(Eval<bool>("reached[" + std::to_string(i) + "]")) << i;
}

}  // namespace
}  // namespace velmor::test
