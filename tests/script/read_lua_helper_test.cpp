/*
 * Checks how ReadLuaHelper turns a module name into the text of a script: dots become directories,
 * listed Configs modules may be redirected to Configs_hx, and the file is then deciphered or, on
 * the development platform, read as it is. The isHexie setting, the platform and the list
 * hxConfigs steer this from outside, so tests set them before reading.
 */
#include "script/read_lua_helper.h"

#include "crypto/crypto_errors.h"
#include "crypto/encryption_creator.h"
#include "platform/settings/settings_store.h"
#include "script_fixture.h"

namespace velmor::test {
namespace {

// The value lies outside the stored settings tried below, which are 0, 1 and 2.
constexpr int kAbsent = -1;

struct PathCase {
    std::string module;
    int isHexie;  // the stored setting, or kAbsent
    std::string file;
};

class ReadLuaHelperTest : public ScriptTest {
  protected:
    // Every candidate file holds its own path, so the text read names the file chosen.
    void WriteCandidates() {
        // The platform is set before writing because WriteScript follows it too: here it leaves
        // the files plain, so their text can be compared directly.
        engine.app().platform = RuntimePlatform::DevelopmentEditor;
        for (const char* file :
             {"Main.lua.txt", "Configs/Cards.lua.txt", "Configs_hx/Cards.lua.txt",
              "Configs/Skins.lua.txt", "Configs_hx/Skins.lua.txt", "Configs/X.lua.txt",
              "Configs_hx/X.lua.txt", "a/b/c.lua.txt", "Main/lua.lua.txt"})
            WriteScript(file, file);
    }
    void StoreIsHexie(int value) {
        if (value == kAbsent)
            SettingsStore::Current().DeleteKey("isHexie");
        else
            SettingsStore::Current().SetInt("isHexie", value);
    }
};

TEST_F(ReadLuaHelperTest, ModuleNamesResolveUnderTheScriptDirectory) {
    WriteCandidates();
    // An absent setting counts as 1, and 2 counts as 0: only 1 or nothing selects the alternates.
    // X keeps its usual path even though an alternate file exists, because it is not on the list.
    // "Main.lua" shows that a dot is always a directory step, even before "lua".
    const std::vector<PathCase> cases = {
        {"Main", kAbsent, "Main.lua.txt"},
        {"Configs.Cards", kAbsent, "Configs_hx/Cards.lua.txt"},
        {"Configs.Cards", 1, "Configs_hx/Cards.lua.txt"},
        {"Configs.Cards", 0, "Configs/Cards.lua.txt"},
        {"Configs.Cards", 2, "Configs/Cards.lua.txt"},
        {"Configs.Skins", kAbsent, "Configs_hx/Skins.lua.txt"},
        {"Configs.X", kAbsent, "Configs/X.lua.txt"},
        {"Configs.X", 1, "Configs/X.lua.txt"},
        {"a.b.c", 1, "a/b/c.lua.txt"},
        {"Main.lua", kAbsent, "Main/lua.lua.txt"},
    };
    for (const auto& c : cases) {
        // The setting lasts from one case to the next, so it is stored or deleted each time.
        StoreIsHexie(c.isHexie);
        EXPECT_EQ(ReadLuaHelper::GetStrFromFile(c.module), c.file)
            << c.module << " with isHexie " << c.isHexie;
    }
}

TEST_F(ReadLuaHelperTest, AnEmptiedAlternateListSubstitutesNothing) {
    WriteCandidates();
    // With the setting absent, Cards would normally come from Configs_hx; the empty list alone
    // prevents it.
    ReadLuaHelper::hxConfigs.clear();
    EXPECT_EQ(ReadLuaHelper::GetStrFromFile("Configs.Cards"), "Configs/Cards.lua.txt");
}

TEST_F(ReadLuaHelperTest, AMissingFileIsLoggedWithItsPathAndGivesNothing) {
    EXPECT_EQ(ReadLuaHelper::GetStrFromFile("Game.Nope"), std::nullopt);
    EXPECT_EQ(log, std::vector<std::string>{"lua file not found at " + data.path().string() +
                                            "/LuaPath/Game/Nope.lua.txt"});
}

TEST_F(ReadLuaHelperTest, EnciphersEverywhereButOnTheDevelopmentPlatform) {
    // Characters of two and three bytes in UTF-8 show that the round trip keeps the text byte for
    // byte.
    const std::string source = "return \"épée ⚔ 剣\"\n";
    WriteScript("Main.lua.txt", source);
    EXPECT_EQ(ReadLuaHelper::GetStrFromFile("Main"), source);

    // The file was written enciphered and stays so; switching the platform only stops the reading
    // side from deciphering it.
    engine.app().platform = RuntimePlatform::DevelopmentEditor;
    EXPECT_EQ(ReadLuaHelper::GetStrFromFile("Main"), EncryptionCreator::GetEncryptBytes(source));
}

TEST_F(ReadLuaHelperTest, PlainFilesLoseTheirByteOrderMark) {
    engine.app().platform = RuntimePlatform::DevelopmentEditor;
    // The first three bytes are the UTF-8 byte order mark, which must not reach the Lua source.
    WriteScript("Main.lua.txt", "\xEF\xBB\xBFreturn 1");
    EXPECT_EQ(ReadLuaHelper::GetStrFromFile("Main"), "return 1");
}

TEST_F(ReadLuaHelperTest, TextThatDoesNotDecipherPassesItsErrorToTheCaller) {
    // WriteFile puts the text down as it is, without the enciphering that WriteScript would apply.
    WriteFile(data / "LuaPath" / "Main.lua.txt", "!!! ...");
    // The error is caught by hand because its parameter name is checked as well as its type.
    try {
        ReadLuaHelper::GetStrFromFile("Main");
        FAIL() << "no error";
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "data");
    }
}

TEST_F(ReadLuaHelperTest, StreamingPathAddressesTheAssetFolderInThePackage) {
    // An Android package is an archive, and "!/assets/" after its path points to a folder inside
    // it.
    engine.app().dataPath = "/opt/game/base.apk";
    EXPECT_EQ(ReadLuaHelper::getStreamingPath(), "/opt/game/base.apk!/assets/");
}

}  // namespace
}  // namespace velmor::test
