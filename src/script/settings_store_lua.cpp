#include "platform/lua/lua_bindings.h"
#include "platform/settings/settings_store.h"
#include "script/registrations_lua.h"

namespace velmor {

// Scripts use the process's store through the class.
void RegisterSettingsStore(LuaEnv& env) {
    env.Class<SettingsStore>("SettingsStore")
        .StaticMethod("HasKey",
                      [](const std::string& key) { return SettingsStore::Current().HasKey(key); })
        .StaticMethod(
            "GetInt",
            [](const std::string& key, int64_t defaultValue) {
                return SettingsStore::Current().GetInt(key, defaultValue);
            },
            Defaults(int64_t{0}))
        .StaticMethod("SetInt", [](const std::string& key,
                                   int64_t value) { SettingsStore::Current().SetInt(key, value); })
        .StaticMethod(
            "GetString",
            [](const std::string& key, const std::string& defaultValue) {
                return SettingsStore::Current().GetString(key, defaultValue);
            },
            Defaults(std::string()))
        .StaticMethod("SetString",
                      [](const std::string& key, const std::string& value) {
                          SettingsStore::Current().SetString(key, value);
                      })
        .StaticMethod("DeleteKey",
                      [](const std::string& key) { SettingsStore::Current().DeleteKey(key); });
}

}  // namespace velmor
