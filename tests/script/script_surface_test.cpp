/*
 * Checks the bindings of the game's own classes, first by using them from Lua and then by
 * comparing the registrations with a table. The usage tests run a chunk, leave results in Lua
 * globals such as seen, and read them with Eval or look at the C++ side directly. The table test
 * walks the ClassInfo records with ReachesOf against OwnClasses, and another searches the
 * DescribeApi result for empty descriptions. LuaInstance, PatchScene and ReadLuaHelper hold static
 * state, which a test that changes it may have to restore.
 */
#include "app/script_surface.h"

#include <sstream>
#include <vector>

#include "boot/patch_scene.h"
#include "lua_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/api_reference.h"
#include "platform/lua/class_info.h"
#include "platform/settings/settings_store.h"
#include "script/read_lua_helper.h"

namespace velmor::test {
namespace {

class ScriptSurfaceTest : public LuaTest {
  protected:
    // The message of the error that the statement raises inside the script ("" if none).
    std::string ErrorOf(const std::string& statement) {
        // On success pcall returns true alone, so select(2, ...) has no value and the "or"
        // supplies the empty string.
        return Eval<std::string>("select(2, pcall(function() " + statement + " end)) or ''");
    }
};

TEST_F(ScriptSurfaceTest, SettingsLogApplicationAndTime) {
    engine.app().streamingAssetsPath = "/opt/game/package";
    // The first frame starts at time 0 and the second adds one step, so two frames give a frame
    // count of 2 but a time of 1/30.
    RunFrames(2);
    // The key gone is set and then deleted, so HasKey must say false; x and isHexie are not set,
    // so the defaults passed in come back.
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
    // Read through the C++ store, which shows that scripts write to the same store and not to one
    // of their own.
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
    // Assigning to a read-only value must raise an error, so that the assignment is not silently
    // ignored.
    EXPECT_NE(Eval<std::string>("select(2, pcall(function() Time.time = 1 end))").find("read-only"),
              std::string::npos);
}

TEST_F(ScriptSurfaceTest, SceneObjectsFromScripts) {
    // AddComponent is handed to pcall as a plain function, so hero is passed explicitly as its
    // first argument. The error becomes text in a global and does not end the chunk.
    Run(R"(
        hero = SceneObject("hero")
        hero.name = "hero 2"
        hero:SetActive(false)
        inactive = not hero.activeSelf
        missing = hero:GetComponent(LuaScript) == nil
        notAComponent = select(2, pcall(hero.AddComponent, hero, SceneObject))
    )");
    // The lookup uses the new name and finds the object although it is inactive.
    auto hero = engine.scene().Find("hero 2");
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_TRUE(Eval<bool>("inactive and missing and not hero:IsNull()"));
    EXPECT_NE(Eval<std::string>("notAComponent").find("SceneObject is not a component"),
              std::string::npos);

    Run("SceneObject.Destroy(hero)");
    EXPECT_FALSE(Eval<bool>("hero:IsNull()")) << "destroyed at the end of the frame";
    // The Lua variable keeps its handle through the frame; what changes is the answer of IsNull.
    RunFrames(1);
    EXPECT_TRUE(Eval<bool>("hero:IsNull()"));
}

TEST_F(ScriptSurfaceTest, ScriptHostClassesFromScripts) {
    // Set before the scripts are written, because WriteScript looks at the platform to choose
    // plain text over enciphered bytes.
    engine.app().platform = RuntimePlatform::DevelopmentEditor;
    engine.app().dataPath = "/opt/game/base.apk";
    // The same script in two folders. The name Configs.Cards leads to the one in Configs_hx while
    // hxConfigs lists it, and to the one in Configs once the list is empty.
    WriteScript("Configs/Cards.lua.txt", "main cards");
    WriteScript("Configs_hx/Cards.lua.txt", "alternate cards");
    HandOver("-- no hooks");
    // The alternate text is read first and the list emptied after that, so both outcomes of
    // GetStrFromFile are seen in one chunk. The enumeration is called like a function to convert
    // the name QUICK or the number 13 to a value.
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
    // Derived from dataPath: the path of the package file followed by "!/assets/".
    EXPECT_EQ(Eval<std::string>("seen.streaming"), "/opt/game/base.apk!/assets/");
    EXPECT_EQ(Eval<std::string>("seen.main"), "main cards");
    // The empty Lua table assigned in the chunk has replaced the contents of the C++ list itself.
    EXPECT_TRUE(ReadLuaHelper::hxConfigs.empty());
    EXPECT_TRUE(Eval<bool>("seen.sameEnv and seen.loader and seen.random"));

    // Clears the static reference from inside the running environment. Later chunks run through
    // the fixture's own env, which the assignment does not touch.
    Run("LuaInstance.luaEnv = nil");
    EXPECT_EQ(LuaInstance::luaEnv, nullptr);
    LuaInstance::luaEnv = env;
    // Takes the environment through a Lua local and back; it must return as the same object, not
    // as a new one.
    Run("local e = LuaInstance.luaEnv; LuaInstance.luaEnv = nil; LuaInstance.luaEnv = e");
    EXPECT_EQ(LuaInstance::luaEnv, env);
}

// How scripts reach a member: on the class or on an object, called or read (and written).
enum class Reach { StaticMethod, StaticField, StaticReadOnly, Method, Field, ReadOnly };

const char* NameOf(Reach reach) {
    switch (reach) {
        case Reach::StaticMethod:
            return "static method";
        case Reach::StaticField:
            return "static field";
        case Reach::StaticReadOnly:
            return "static read-only";
        case Reach::Method:
            return "method";
        case Reach::Field:
            return "field";
        case Reach::ReadOnly:
            return "read-only";
    }
    return "?";
}

// What the registrations give the name on the class or, for instance members, on it or a base.
std::vector<Reach> ReachesOf(const ClassInfo& cls, const std::string& member) {
    // The order of the entries matters, because the member test looks at the first one: static
    // members of the class itself come first, then instance members from the class up to its
    // furthest base.
    std::vector<Reach> found;
    if (cls.staticFunctions.count(member))
        found.push_back(Reach::StaticMethod);
    // Properties are matched by their full name, such as "LuaInstance.luaEnv", and filtered by
    // isStatic because one list holds both sorts.
    for (const auto& property : cls.properties)
        if (property->isStatic && property->qualifiedName == cls.name + "." + member)
            found.push_back(property->readOnly ? Reach::StaticReadOnly : Reach::StaticField);
    for (const ClassInfo* c = &cls; c; c = c->base) {
        if (c->instanceFunctions.count(member))
            found.push_back(Reach::Method);
        // The prefix is the name of the class that declares the property, so it changes with each
        // step up; cls.name would miss inherited fields.
        for (const auto& property : c->properties)
            if (!property->isStatic && property->qualifiedName == c->name + "." + member)
                found.push_back(property->readOnly ? Reach::ReadOnly : Reach::Field);
    }
    return found;
}

// One kind of access for one class. A class with several kinds has several rows, as GameWindow has
// for its fields, methods and read-only values.
struct SurfaceRow {
    const char* cls;
    Reach reach;
    std::vector<std::string> members;
};

// The own classes that scripts reach, with their members, as the game's scripts name them.
const std::vector<SurfaceRow>& OwnClasses() {
    using R = Reach;
    // Built on the first call and kept, so the returned reference stays valid. A dotted name such
    // as ImageDownloader.LoadTask must work both as the registered name and as a Lua expression. A
    // member that changes its kind, for example from field to read-only, has to move to another
    // row.
    static const std::vector<SurfaceRow> rows = {
        {"LuaInstance", R::StaticField, {"luaEnv"}},
        {"LuaInstance", R::Method, {"CallFunc", "GCLua", "DoLoginOver", "BackToVersionCheck"}},
        {"LuaInstance",
         R::Field,
         {"luaScript", "serverListUrl", "noticeUrl", "version", "isHexie", "platformId",
          "originalVersion", "serverGroup", "sdkSystem", "isRelease", "luaHotfix",
          "onLoginAssetsLoaded", "fitScreen", "designWidth", "designHeight"}},
        {"ReadLuaHelper", R::StaticMethod, {"GetStrFromFile", "getStreamingPath"}},
        {"ReadLuaHelper", R::StaticField, {"hxConfigs"}},
        {"LuaScript", R::Method, {"getLuaTarget"}},
        {"LuaScript", R::Field, {"luaPath", "iLuaNode"}},
        {"GameWindow", R::Field, {"gameWindowNode"}},
        {"GameWindow",
         R::Method,
         {"Show", "Hide", "HideImmediately", "CompleteShow", "GetChild", "GetChildByPath",
          "GetController"}},
        {"GameWindow", R::ReadOnly, {"isShowing", "isShowCompleted"}},
        {"GameWindow", R::Field, {"contentPane", "visible", "x", "y", "width", "height"}},
        {"GameLoader", R::Field, {"url"}},
        {"PatchScene", R::StaticMethod, {"CalculateMD5Hash", "Log", "FormatPath"}},
        {"PatchScene", R::StaticField, {"main"}},
        {"PatchScene", R::StaticReadOnly, {"current"}},
        {"PatchScene", R::Method, {"progress"}},
        {"PatchScene", R::Field, {"dic", "showLoadingBar"}},
        {"GameHotfixConfig", R::Field, {"CSharpHotfix", "LuaHotfix"}},
        {"GameClient", R::StaticReadOnly, {"Instance"}},
        {"GameClient",
         R::Method,
         {"SendConnect", "OnRemove", "IsConnected", "IsConnectionValide", "Send", "SendMessage",
          "OnConnect", "OnDisConnect", "DispatchProto", "SetConfigs", "SetCallbacks"}},
        {"HttpProxy", R::StaticReadOnly, {"Instance"}},
        {"HttpProxy", R::Method, {"Request", "Put"}},
        {"ImageDownloader", R::StaticReadOnly, {"Instance"}},
        {"ImageDownloader", R::StaticField, {"maxDownloadNum"}},
        {"ImageDownloader",
         R::Method,
         {"SetDownloadCallBacks", "ClearTasks", "AddDownloadTask", "StartDownLoad"}},
        {"ImageDownloader",
         R::Field,
         {"downloadTaskList", "beenLoadedDic", "failedDic", "beenloadedImgs"}},
        {"ImageDownloader.LoadTask", R::Field, {"title", "preUrl", "fileName"}},
        {"ImageDownloader.OverTask", R::Field, {"title", "fileName", "srouceByte"}},
        {"VideoLoader", R::Method, {"LoadVideo"}},
        {"EncryptionCreator", R::StaticMethod, {"GetEncryptBytes", "DeEncryptCode"}},
        {"RSAHelper", R::StaticMethod, {"RSAEncrypt", "RSADecrypt"}},
        {"QuickSdkProxy",
         R::Method,
         {"SetLuaCallBacks",  "DoLogin",        "DoLogOut",       "DoPay",
          "DoCreateRole",     "DoEnterGame",    "DoLevelUp",      "DoExit",
          "DoUpdateRoleInfo", "GetChannelType", "GetUserId",      "GetConfigValue",
          "GetQuikInstance",  "CallFunction",   "onExitSuccess",  "onInitFailed",
          "onInitSuccess",    "onLoginFailed",  "onLoginSuccess", "onLogoutSuccess",
          "onPayCancel",      "onPayFailed",    "onPaySuccess",   "onSwitchAccountSuccess",
          "onSucceed",        "onFailed",       "GetIsInited"}},
        {"UmengProxy", R::StaticReadOnly, {"Instance"}},
        {"UmengProxy",
         R::Method,
         {"Init", "GetDeviceId", "ProfileSignIn", "ProfileSignOff", "SetUserLevel", "StartMission",
          "FinishMission", "OnGetBonus", "OnPay", "BuyItem", "PageBegin", "PageEnd",
          "CustomEvent"}},
        {"AppsFlyerProxy", R::StaticReadOnly, {"Instance"}},
        {"AppsFlyerProxy",
         R::Method,
         {"Init", "setUserID", "getAppsFlyerId", "OnPay", "LoginIn", "Register", "Novice",
          "DoReport"}},
        {"CustomAnalysisProxy", R::StaticReadOnly, {"Instance"}},
        {"CustomAnalysisProxy",
         R::StaticField,
         {"EVENT_START_GAME_ALL_RIGHT", "EVENT_UNZIP_GAME_OVER", "EVENT_HOT_FIX_FINISHED",
          "EVENT_ENTER_LOGIN_SCENE", "EVENT_LOGIN_ACCOUNT_SUCCESS", "EVENT_WATCH_FIRST_BATTLE_OVER",
          "EVENT_VIDEO_PLAY_OVER", "EVENT_CREATE_NAME_OVER"}},
        {"CustomAnalysisProxy", R::Method, {"Init", "SetUserId", "SetDevice", "SendCustomEvent"}},
        {"TweenProxy",
         R::StaticMethod,
         {"DoMove",
          "DOAspect",
          "DOBlendableColor",
          "DOBlendableLocalMoveBy",
          "DOBlendableLocalRotateBy",
          "DOBlendableMoveBy",
          "DOBlendableRotateBy",
          "DOBlendableScaleBy",
          "DOColor",
          "DOFade",
          "DOFarClipPlane",
          "DOFieldOfView",
          "DOFloat",
          "DOIntensity",
          "DOLocalMove",
          "DOLocalMoveX",
          "DOLocalMoveY",
          "DOLocalMoveZ",
          "DOLocalRotate",
          "DOLocalRotateQuaternion",
          "DOMove",
          "DOMoveX",
          "DOMoveY",
          "DOMoveZ",
          "DONearClipPlane",
          "DOOffset",
          "DOOrthoSize",
          "DOPitch",
          "DOPixelRect",
          "DOPunchPosition",
          "DOPunchRotation",
          "DOPunchScale",
          "DORect",
          "DOResize",
          "DORotate",
          "DORotateQuaternion",
          "DOScale",
          "DOScaleX",
          "DOScaleY",
          "DOScaleZ",
          "DOShadowStrength",
          "DOShakePosition",
          "DOShakeRotation",
          "DOShakeScale",
          "DOTiling",
          "DOTime",
          "DOVector"}},
        {"SceneSwitcher", R::StaticReadOnly, {"Instance"}},
        {"SceneSwitcher",
         R::Method,
         {"SetCallBacks", "DoFadeTransition", "DoVerticalSlicesTransition",
          "DoTriangleSlicesTransition", "DoPixelateTransition", "DoBlurTransition",
          "DoSquaresTransition", "DoRippleTransition", "DoDoorwayTransition", "DoWindTransition",
          "DoImageMaskTransition"}},
        {"GameCamera", R::StaticReadOnly, {"Instance"}},
        {"GameCamera", R::Method, {"GetScreenSize"}},
        {"GameRandom",
         R::StaticMethod,
         {"Guid", "SetSeed", "GetSeed", "Random1", "EngineRandom", "EngineRandomf", "Random",
          "RandomValue"}},
        {"GameRandom", R::StaticReadOnly, {"UnSeed"}},
        {"LogWriter", R::Method, {"LogStart"}},
        {"LogWriter", R::StaticReadOnly, {"LOG_FILE_NAME"}},
        {"ActiveShop", R::StaticMethod, {"FromText", "Load"}},
        {"ActiveShop", R::Field, {"SheetName", "WorksheetName", "dataArray"}},
        {"ActiveShopData",
         R::Field,
         {"Id", "Info", "Type", "Awardvalue", "Awardsize", "Awardtype", "Costid", "Starttime",
          "Endtime", "Closetime", "Deletetime", "Name", "Nameword", "Isdaily", "Exchangecount",
          "Resetinfo", "Isnewserveract"}},
    };
    return rows;
}

TEST_F(ScriptSurfaceTest, EveryOwnClassMemberIsReachableWithItsKind) {
    for (const auto& row : OwnClasses()) {
        // Two separate things are checked: the class is in the registry, and its name leads to
        // something in Lua. A failure of the first ends the test, because cls is dereferenced
        // below.
        const ClassInfo* cls = env->FindClassByName(row.cls);
        ASSERT_NE(cls, nullptr) << row.cls << " is not registered";
        EXPECT_TRUE(Eval<bool>(std::string(row.cls) + " ~= nil")) << row.cls << " is not placed";
        for (const auto& member : row.members) {
            const auto reaches = ReachesOf(*cls, member);
            std::ostringstream seen;
            for (Reach r : reaches)
                seen << NameOf(r) << "; ";
            // The first entry alone must fit. An empty list means the name was not found at all,
            // and the message then ends without a kind.
            EXPECT_TRUE(!reaches.empty() && reaches.front() == row.reach)
                << row.cls << "." << member << " should be a " << NameOf(row.reach)
                << ", the registrations give: " << seen.str();
        }
    }
}

// The generated reference has a line for every class and member a game author can reach.
TEST_F(ScriptSurfaceTest, EveryClassAndMemberIsDescribedForTheReference) {
    // Names are collected and reported together at the end, so one run shows all the gaps.
    std::vector<std::string> undescribed;
    // Adds the name once per overload without a description, so a function with two such overloads
    // appears twice.
    auto overloads = [&](const std::string& name, const std::vector<ApiOverload>& list) {
        for (const auto& overload : list)
            if (overload.description.empty())
                undescribed.push_back(name);
    };
    const ApiReference api = DescribeApi(*env);
    for (const auto& cls : api.classes) {
        if (cls.description.empty())
            undescribed.push_back(cls.name);
        // Constructors are reported under the name New.
        overloads(cls.name + ".New", cls.constructors);
        // The braces copy both lists into one temporary sequence that lives as long as the loop;
        // this works because the two have the same type.
        for (const auto& functions : {cls.staticFunctions, cls.methods})
            for (const auto& function : functions)
                overloads(cls.name + "." + function.name, function.overloads);
        for (const auto& values : {cls.staticValues, cls.fields})
            for (const auto& value : values)
                if (value.description.empty())
                    undescribed.push_back(cls.name + "." + value.name);
        for (const auto& op : cls.operators)
            overloads(cls.name + "." + op.metamethod, op.overloads);
    }
    // An enumeration needs a description for itself; its values are not checked.
    for (const auto& enumeration : api.enums)
        if (enumeration.description.empty())
            undescribed.push_back(enumeration.name);
    std::ostringstream names;
    for (const auto& name : undescribed)
        names << name << " ";
    EXPECT_TRUE(undescribed.empty()) << "registered without a .Doc(...): " << names.str();
}

// Enumerations reach scripts with their named values and convert from numbers and names.
TEST_F(ScriptSurfaceTest, EnumerationsHaveTheirNamedValues) {
    // Each string is a whole Lua condition. Comparisons with 7 or 13 hold because the values are
    // plain numbers in Lua: == between a number and a value of another type is false without
    // calling a metamethod.
    const struct {
        const char* check;
    } cases[] = {
        {"SDKSystem.CUSTOM == 0 and SDKSystem.YG == 13 and SDKSystem('QUICK') == SDKSystem.QUICK"},
        {"GA.BonusSource.Source1 == 1 and GA.BonusSource.Source10 == 10"},
        {"GA.PaySource.Source1 == 1 and GA.PaySource.Source20 == 20"},
        {"GA.BonusSource(3) == GA.BonusSource.Source3 and GA.PaySource('Source7') == 7"},
        {"UmengProxy.BonusSource == GA.BonusSource and UmengProxy.PaySource == GA.PaySource"},
        {"UiFitMode.FitWidthAndCentre == 2 and UiFitMode('FitHeightAndCentre') == 3"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Eval<bool>(c.check)) << c.check;
}

TEST_F(ScriptSurfaceTest, PatchSceneMainIsWritableAndProgressNeedsThePatchScreen) {
    auto instance = HandOver("-- no hooks");
    PatchScene::main = instance;
    // The global saved keeps the object in Lua while main is cleared, and writing it back must
    // restore the same object. Reading main from C++ shows that nil arrives as a null pointer.
    Run("saved = PatchScene.main; PatchScene.main = nil");
    EXPECT_EQ(PatchScene::main, nullptr);
    Run("PatchScene.main = saved");
    EXPECT_EQ(PatchScene::main, instance);
    // main is set at this point, so this shows that setting it does not set current.
    EXPECT_TRUE(Eval<bool>("PatchScene.current == nil"));

    auto idle = SceneObject::Create("idle");
    // Switched off before the component is added, so the patch scene is attached to an inactive
    // object.
    idle->SetActive(false);
    auto scene = idle->AddComponent<PatchScene>();
    // The component itself becomes the global, so idle:progress() calls the method on it directly.
    env->Globals().Set("idle", scene.get());
    EXPECT_NE(ErrorOf("idle:progress()").find("needs the patch screen"), std::string::npos);
    // main is static and would outlive this test; the next one expects PatchScene.main to be nil.
    PatchScene::main = nullptr;
}

TEST_F(ScriptSurfaceTest, EveryServiceClassIsReachableUnderItsName) {
    // Each entry is a comparison and so true or false, not nil, which keeps the positions 1 to 16
    // without holes. FormatPath receives a\b//c once Lua has read the escape, and must turn both
    // the backslash and the double slash into a single slash.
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
    // Lua tables count from 1. The limit must grow with the table, or added entries go unchecked.
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(Eval<bool>("reached[" + std::to_string(i) + "]")) << i;
}

}  // namespace
}  // namespace velmor::test
