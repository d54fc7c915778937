#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    // The application identifier written into the development configuration; `velmor
    // run` names the game's data folder by it.
    std::string appId = "com.velmor.game";
    // The Ed25519 key (PEM, mode 0600) that signs the version answer, the hot-fix answer and
    // the manifest (which then states each file's SHA-256); none: nothing is signed.
    std::optional<std::filesystem::path> signKey;
    // The versions of the installed packages (what a shell sends in its hot-fix request)
    // that the signed hot-fix answer is for; empty: `version` alone.
    std::vector<std::string> hotfixFor;
};

struct PackResult {
    size_t scripts = 0;
    size_t assets = 0;
    std::filesystem::path passFile;
    std::optional<std::filesystem::path> configFile;
    // The package's version: the packed one, followed by ".-1" when the sources have
    // content files, which the package does not carry and the first update fetches.
    std::string packageVersion;
    // The versions the signed hot-fix answer is for; empty when nothing was signed.
    std::vector<std::string> hotfixSignedFor;
};

// Packs the sources. Every output is built beside its target and moved in only once
// the whole pack has succeeded, so a failure leaves the previous output as it was and
// adds nothing.
PackResult PackContent(const PackOptions& options);

}  // namespace velmor
