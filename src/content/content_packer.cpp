#include "content/content_packer.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "boot/records/game_hotfix_config.h"
#include "boot/records/manifest_list.h"
#include "boot/records/version_config.h"
#include "boot/records/version_config_for_server.h"
#include "content/zip_writer.h"
#include "crypto/encryption_creator.h"
#include "crypto/rsa_key.h"
#include "crypto/secret_file.h"
#include "crypto/sha256.h"
#include "crypto/signed_record.h"
#include "platform/base/read_whole_file.h"

namespace fs = std::filesystem;

namespace velmor {

namespace {

constexpr const char* kScriptFolder = "LuaPath";

class PackError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out)
        throw PackError("cannot write " + path.string());
}

// A secret is created readable by its owner only, never briefly wider.
void WriteSecretFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw PackError("cannot create " + path.string());
    ssize_t written = ::write(fd, content.data(), content.size());
    bool ok = written == static_cast<ssize_t>(content.size()) && ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok)
        throw PackError("cannot write " + path.string());
}

// Regular files below root, as sorted "/"-separated relative paths.
std::vector<std::string> ListFiles(const fs::path& root) {
    std::vector<std::string> files;
    if (!fs::is_directory(root))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
        throw PackError("MD5 is not available");
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 15]);
    }
    return text;
}

std::string ManifestPath(const std::string& relative) {
    std::string path = relative;
    std::replace(path.begin(), path.end(), '/', '#');
    return path;
}

// "Configs/Cards.lua" -> "Configs/Cards.lua.txt". Module names use dots as folder
// separators, so a dot elsewhere in the path would make the module unreachable.
std::string ScriptEntryName(const std::string& relative) {
    std::string stem = relative.substr(0, relative.size() - 4);
    if (stem.find('.') != std::string::npos)
        throw PackError(
            "scripts/" + relative +
            ": a dot in a folder or file name cannot be part of a module name; rename it");
    return stem + ".lua.txt";
}

std::string GeneratePassPhrase() {
    std::string phrase(63, ' ');
    unsigned char random[63];
    if (RAND_bytes(random, sizeof random) != 1)
        throw PackError("no random bytes for the pass phrase");
    for (size_t i = 0; i < phrase.size(); ++i)
        phrase[i] = static_cast<char>('!' + random[i] % 94);
    return phrase;
}

std::string JoinUrl(const std::string& base, const std::string& leaf) {
    return base.empty() || base.back() == '/' ? base + leaf : base + "/" + leaf;
}

struct Content {
    std::map<std::string, std::string> scriptEntries;  // archive entry -> enciphered text
    std::map<std::string, std::string> files;          // content path -> bytes
};

Content CollectContent(const fs::path& source) {
    Content content;
    fs::path scripts = source / "scripts";
    if (!fs::is_directory(scripts))
        throw PackError("no scripts folder at " + scripts.string());
    for (const auto& relative : ListFiles(scripts)) {
        if (!relative.ends_with(".lua"))
            continue;
        std::string text = ReadWholeFile(scripts / relative);
        if (text.empty())
            throw PackError("scripts/" + relative + " is empty; the cipher needs some text");
        std::string entry = ScriptEntryName(relative);
        std::string enciphered = EncryptionCreator::GetEncryptBytes(text);
        content.scriptEntries[entry] = enciphered;
        content.files[std::string(kScriptFolder) + "/" + entry] = enciphered;
    }
    for (const auto& relative : ListFiles(source / "assets"))
        content.files[relative] = ReadWholeFile(source / "assets" / relative);
    return content;
}

// A signed manifest also states each file's SHA-256.
ManifestList ManifestOf(const std::map<std::string, std::string>& files, bool withSha256) {
    ManifestList manifest;
    for (const auto& [path, bytes] : files)
        manifest.assetsList.push_back({ManifestPath(path), static_cast<int64_t>(bytes.size()),
                                       Md5Hex(bytes), withSha256 ? Sha256::HexOf(bytes) : ""});
    return manifest;
}

std::string SignedOrPlain(SignedKind kind, const std::string& record,
                          const Ed25519PrivateKey* key) {
    return key ? SignedRecord::Sign(kind, record, *key) : record;
}

VersionConfigForServer ServerVersion(const PackOptions& options) {
    VersionConfigForServer record;
    record.VersionId = options.version;
    record.ServerListUrl = JoinUrl(options.baseUrl, "serverlist");
    record.NoticeUrl = JoinUrl(options.baseUrl, "notice");
    record.ManifestUrl = JoinUrl(options.baseUrl, "manifest");
    record.ResourceUrl = JoinUrl(options.baseUrl, "res");
    record.PlatformId = options.platformId;
    record.FullPackageUrl = JoinUrl(options.baseUrl, "full-package");
    fs::path overrides = options.sourceDir / "server.json";
    if (fs::exists(overrides)) {
        auto json = nlohmann::ordered_json::parse(ReadWholeFile(overrides), nullptr, false);
        if (json.is_discarded())
            throw PackError(overrides.string() + " is not valid JSON");
        RecordFromJson(json, record, overrides.string());
    }
    return record;
}

std::vector<std::string> HotfixVersions(const PackOptions& options) {
    return options.hotfixFor.empty() ? std::vector<std::string>{options.version}
                                     : options.hotfixFor;
}

void WritePackage(const fs::path& out, const PackOptions& options, const Content& content) {
    VersionConfig version;
    version.version = options.version;
    version.versionUrl = JoinUrl(options.baseUrl, "version");
    version.hotfixUrl = JoinUrl(options.baseUrl, "hotfix");
    version.platformId = options.platformId;
    version.sdkSystem = static_cast<SDKSystem>(options.sdkSystem);
    version.isRelease = options.isRelease;
    WriteFile(out / "version", WriteRecord(version));

    std::map<std::string, std::string> installed;
    for (const auto& [path, bytes] : content.files)
        if (path.starts_with(std::string(kScriptFolder) + "/"))
            installed[path] = bytes;
    WriteFile(out / VersionConfig::manifestName, WriteRecord(ManifestOf(installed, false)));
    ZipWriter::Write(out / "LuaPath.zip", content.scriptEntries);
}

// With a key, each record is signed as it is written: the hot-fix answer for the installed
// versions, the manifest for the version answer's VersionId.
void WriteServer(const fs::path& out, const PackOptions& options, const Content& content,
                 const Ed25519PrivateKey* key) {
    VersionConfigForServer answer = ServerVersion(options);
    WriteFile(out / "version", SignedOrPlain(SignedKind::VersionAnswer, WriteRecord(answer), key));
    GameHotfixConfig hotfix;
    fs::path hotfixCode = options.sourceDir / "hotfix.lua";
    if (fs::exists(hotfixCode))
        hotfix.CSharpHotfix = EncryptionCreator::GetEncryptBytes(ReadWholeFile(hotfixCode));
    fs::path luaHotfix = options.sourceDir / "luahotfix.txt";
    if (fs::exists(luaHotfix))
        hotfix.LuaHotfix = ReadWholeFile(luaHotfix);
    if (key)
        hotfix.VersionIds = HotfixVersions(options);
    WriteFile(out / "hotfix", SignedOrPlain(SignedKind::HotfixAnswer, WriteRecord(hotfix), key));
    ManifestList manifest = ManifestOf(content.files, key != nullptr);
    if (key)
        manifest.VersionId = answer.VersionId;
    WriteFile(out / "manifest" / VersionConfig::manifestName,
              SignedOrPlain(SignedKind::Manifest, WriteRecord(manifest), key));
    for (const auto& [path, bytes] : content.files)
        WriteFile(out / "res" / path, bytes);
}

std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump();
}

// Pass phrase and key pair for development; an earlier pass file is reused so
// that packing the same sources again gives the same output.
fs::path WriteDevelopmentConfig(const fs::path& dir, const fs::path& packageOut) {
    fs::create_directories(dir);
    fs::path pass = dir / "script.pass";
    if (!fs::exists(pass))
        WriteSecretFile(pass, GeneratePassPhrase() + "\n");
    fs::path peerKey = dir / "peer_public.xml", gameKey = dir / "game_private.xml";
    if (!fs::exists(peerKey) || !fs::exists(gameKey)) {
        WriteFile(peerKey, RsaKey::Generate(1024).ToXml(RsaKey::Part::Public) + "\n");
        WriteSecretFile(gameKey, RsaKey::Generate(1024).ToXml(RsaKey::Part::Private) + "\n");
    }
    fs::path config = dir / "velmor.json";
    WriteFile(config,
              "{\n  \"package\": " + JsonString(fs::absolute(packageOut).string()) +
                  ",\n  \"pass-file\": " + JsonString(fs::absolute(pass).string()) +
                  ",\n  \"peer-public-key\": " + JsonString(fs::absolute(peerKey).string()) +
                  ",\n  \"game-private-key\": " + JsonString(fs::absolute(gameKey).string()) +
                  "\n}\n");
    return config;
}

// Builds into a sibling folder and swaps it in, so the target is either the
// old output or the whole new one.
template <class Build>
void ReplaceFolder(const fs::path& target, Build&& build) {
    fs::path staging = target;
    staging += ".packing";
    fs::path old = target;
    old += ".old";
    fs::remove_all(staging);
    fs::create_directories(staging);
    try {
        build(staging);
    } catch (...) {
        fs::remove_all(staging);
        throw;
    }
    fs::remove_all(old);
    if (fs::exists(target))
        fs::rename(target, old);
    fs::rename(staging, target);
    fs::remove_all(old);
}

}  // namespace

PackResult PackContent(const PackOptions& options) {
    PackResult result;
    // Read first: a key that is refused leaves nothing written.
    std::optional<Ed25519PrivateKey> key;
    if (options.signKey) {
        key = SecretFile::ReadSigningKey(*options.signKey);
        result.hotfixSignedFor = HotfixVersions(options);
    }
    if (options.passFile) {
        result.passFile = *options.passFile;
    } else {
        fs::path dir = options.configOut.value_or(fs::absolute(options.packageOut).parent_path() /
                                                  "dev-config");
        result.configFile = WriteDevelopmentConfig(dir, options.packageOut);
        result.passFile = dir / "script.pass";
    }
    EncryptionCreator::SetPassPhrase(SecretFile::ReadPassPhrase(result.passFile));

    Content content = CollectContent(options.sourceDir);
    result.scripts = content.scriptEntries.size();
    result.assets = content.files.size() - content.scriptEntries.size();
    ReplaceFolder(options.packageOut,
                  [&](const fs::path& out) { WritePackage(out, options, content); });
    ReplaceFolder(options.serverOut, [&](const fs::path& out) {
        WriteServer(out, options, content, key ? &*key : nullptr);
    });
    return result;
}

}  // namespace velmor
