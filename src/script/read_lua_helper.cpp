#include "script/read_lua_helper.h"

#include <algorithm>
#include <filesystem>

#include "crypto/crypto_types.h"
#include "crypto/encryption_creator.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/utf8.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/settings/settings_store.h"

namespace velmor {

namespace {

const std::string kConfigs = "Configs.";
const std::string kConfigsHx = "Configs_hx.";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool AlternateContentOn() {
    return SettingsStore::Current().GetInt("isHexie", 1) == 1;
}

// Only listed modules have an alternate version; the setting is read only for
// names that could be one.
std::string WithAlternateContent(std::string fileName) {
    if (fileName.find(kConfigs) == std::string::npos || !AlternateContentOn())
        return fileName;
    const auto& list = ReadLuaHelper::hxConfigs;
    if (std::find(list.begin(), list.end(), fileName) != list.end())
        ReplaceAll(fileName, kConfigs, kConfigsHx);
    return fileName;
}

// The whole file as UTF-8 text: a byte-order mark is dropped, ill-formed
// sequences become U+FFFD.
std::string ReadAllText(const std::string& path) {
    const std::string bytes = ReadWholeFile(path);
    std::string_view text = bytes;
    if (text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    return utf8::DecodeLossy(AsBytes(text));
}

}  // namespace

const std::vector<std::string> ReadLuaHelper::kDefaultHxConfigs = {
    "Configs.Cards",        "Configs.EliteStages", "Configs.Items", "Configs.NormalChapters",
    "Configs.NormalStages", "Configs.Recharges",   "Configs.Skins",
};
std::vector<std::string> ReadLuaHelper::hxConfigs = kDefaultHxConfigs;
const std::string ReadLuaHelper::luaSaveDirName = "LuaPath";

std::optional<std::string> ReadLuaHelper::GetStrFromFile(std::string fileName) {
    fileName = WithAlternateContent(std::move(fileName));
    std::replace(fileName.begin(), fileName.end(), '.', '/');
    std::string path =
        Application::persistentDataPath() + "/" + luaSaveDirName + "/" + fileName + ".lua.txt";
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Info("lua file not found at " + path);
        return std::nullopt;
    }
    std::string text = ReadAllText(path);
    if (Application::platform() == RuntimePlatform::DevelopmentEditor)
        return text;
    return EncryptionCreator::DeEncryptCode(text);
}

std::string ReadLuaHelper::getStreamingPath() {
    return Application::dataPath() + "!/assets/";
}

}  // namespace velmor
