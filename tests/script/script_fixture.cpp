/*
 * Gives each test an engine over a temporary data folder and captures the log. The settings store,
 * pass phrase, configuration list and log sink are reached through static calls and members, so
 * the constructor sets them afresh and the destructor releases the sink and the store.
 */
#include "script_fixture.h"

#include <algorithm>
#include <fstream>

#include "crypto/encryption_creator.h"
#include "platform/settings/settings_store.h"
#include "script/read_lua_helper.h"

namespace velmor::test {

namespace {

// 63 printable characters, as the content tool's phrase is.
const std::string kPassPhrase = "script-host tests: 63 printable ASCII characters, no more ~!@#$";

}  // namespace

ScriptTest::ScriptTest() {
    engine.app().persistentDataPath = data.path().string();
    engine.app().platform = RuntimePlatform::Desktop;
    SettingsStore::Open(data / SettingsStore::kFileName);
    EncryptionCreator::SetPassPhrase(kPassPhrase);
    // Tests may replace this list, so it goes back to the default for each one.
    ReadLuaHelper::hxConfigs = ReadLuaHelper::kDefaultHxConfigs;
    Log::SetSink([this](LogType, std::string_view line) { log.emplace_back(line); });
}

ScriptTest::~ScriptTest() {
    // The sink holds this, so it must go before the log does.
    Log::SetSink(nullptr);
    SettingsStore::Close();
}

void ScriptTest::WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void ScriptTest::WriteScript(const std::string& relativePath, const std::string& source) {
    // Read at the time of the call: set the platform before writing a script.
    bool plain = engine.app().platform == RuntimePlatform::DevelopmentEditor;
    WriteFile(data / "LuaPath" / relativePath,
              plain ? source : EncryptionCreator::GetEncryptBytes(source));
}

void ScriptTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine.RunFrame();
}

bool ScriptTest::Logged(const std::string& part) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const auto& line) { return line.find(part) != std::string::npos; });
}

}  // namespace velmor::test
