#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmor {

// What `velmor pack` turns a source folder into.
struct PackOptions {
    std::filesystem::path sourceDir;   // scripts/, assets/, hotfix.lua, luahotfix.txt, server.json
    std::filesystem::path packageOut;  // version, manifest, LuaPath.zip
    std::filesystem::path serverOut;   // version, hotfix, manifest/manifest, res/...
    std::string version = "1.0.0";
    std::string platformId = "10000";
    int sdkSystem = 0;
    bool isRelease = true;
    // Written into the records; "{base}" stays for the development publisher to fill in.
    std::string baseUrl = "{base}";
    // The script pass phrase; when absent a development configuration is written
    // (pass file, key pair, velmor.json) into configOut.
    std::optional<std::filesystem::path> passFile;
    std::optional<std::filesystem::path> configOut;
};

struct PackResult {
    size_t scripts = 0;
    size_t assets = 0;
    std::filesystem::path passFile;
    std::optional<std::filesystem::path> configFile;
};

// Packs the sources. Every output folder is built beside its target and
// swapped in whole, so a failure leaves the previous output as it was.
PackResult PackContent(const PackOptions& options);

}  // namespace velmor
