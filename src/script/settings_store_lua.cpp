/*
 * Gives Lua the settings store as static functions only. Each call asks for
 * SettingsStore::Current() anew, so a script never holds a store object and the bindings keep no
 * reference between calls. Texts and integers share the same keys.
 */
#include "platform/lua/lua_bindings.h"
#include "platform/settings/settings_store.h"
#include "script/registrations_lua.h"

namespace velmor {

// Scripts use the process's store through the class.
void RegisterSettingsStore(LuaEnv& env) {
    env.Class<SettingsStore>("SettingsStore")
        .Doc("Texts and integers kept by key across runs; a write is on disk when it returns.")
        .StaticMethod("HasKey",
                      [](const std::string& key) { return SettingsStore::Current().HasKey(key); })
        .Doc("Whether a value is stored under the key.")
        .StaticMethod(
            "GetInt",
            [](const std::string& key, int64_t defaultValue) {
                // A result equal to defaultValue does not tell whether the key exists:
                // GetInt("level") gives 0 both for a stored 0 and for a missing key. HasKey tells
                // them apart.
                return SettingsStore::Current().GetInt(key, defaultValue);
            },
            Defaults(int64_t{0}))
        .Doc("The integer stored under the key; the default (0) when it holds no integer.")
        .StaticMethod("SetInt", [](const std::string& key,
                                   int64_t value) { SettingsStore::Current().SetInt(key, value); })
        .Doc("Stores an integer under the key, replacing what was there.")
        .StaticMethod(
            "GetString",
            [](const std::string& key, const std::string& defaultValue) {
                // A key that holds an integer gives defaultValue here, not the number written as
                // text.
                return SettingsStore::Current().GetString(key, defaultValue);
            },
            Defaults(std::string()))
        .Doc("The text stored under the key; the default (\"\") when it holds no text.")
        .StaticMethod("SetString",
                      [](const std::string& key, const std::string& value) {
                          // Replaces an integer under the same key too, after which GetInt on that
                          // key gives its default.
                          SettingsStore::Current().SetString(key, value);
                      })
        .Doc("Stores a text under the key, replacing what was there.")
        .StaticMethod("DeleteKey",
                      [](const std::string& key) { SettingsStore::Current().DeleteKey(key); })
        .Doc("Removes the value stored under the key.");
}

}  // namespace velmor
