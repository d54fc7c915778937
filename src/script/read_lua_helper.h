#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmor {

// Turns a script module name ("Main", "Game.Net") into the source of its file
// under <data dir>/LuaPath. Files are enciphered everywhere but on the
// development platform, where they hold plain source.
class ReadLuaHelper {
  public:
    // Modules that have an alternate version under "Configs_hx" for the
    // alternate-content mode; scripts may replace the list.
    static std::vector<std::string> hxConfigs;
    static const std::vector<std::string> kDefaultHxConfigs;

    // The module's source, or nothing (after the "lua file not found at " line)
    // when its file does not exist. Deciphering errors pass to the caller.
    static std::optional<std::string> GetStrFromFile(std::string fileName);
    // The asset folder inside the application package.
    static std::string getStreamingPath();

  private:
    static const std::string luaSaveDirName;
};

}  // namespace velmor
