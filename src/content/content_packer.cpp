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
// Appended to the version of a package whose content files come with the first update.
constexpr const char* kWithoutContentFiles = ".-1";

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

// The versions the signed hot-fix answer is for: those asked for, else the package's own.
std::vector<std::string> HotfixVersions(const PackOptions& options,
                                        const std::string& packageVersion) {
    return options.hotfixFor.empty() ? std::vector<std::string>{packageVersion} : options.hotfixFor;
}

void WritePackage(const fs::path& out, const PackOptions& options,
                  const std::string& packageVersion, const Content& content) {
    VersionConfig version;
    version.version = packageVersion;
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
                 const std::string& packageVersion, const Ed25519PrivateKey* key) {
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
        hotfix.VersionIds = HotfixVersions(options, packageVersion);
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

fs::path Sibling(const fs::path& target, const char* suffix) {
    fs::path sibling = fs::absolute(target).lexically_normal();
    if (!sibling.has_filename())
        sibling = sibling.parent_path();
    sibling += suffix;
    return sibling;
}

// Every output is built beside its target and moved in only once the whole pack has
// succeeded; until then nothing of the pack is in place, and a failure removes all
// it built (and the folders it had to create for it).
class Staging {
  public:
    Staging() = default;
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging() {
        if (committed_)
            return;
        std::error_code ignored;
        for (const auto& folder : staged_)
            fs::remove_all(folder, ignored);
        for (auto it = created_.rbegin(); it != created_.rend(); ++it)
            fs::remove(*it, ignored);
    }

    // An empty folder beside the target, for the target's new content.
    fs::path Folder(const fs::path& target) {
        fs::path staging = Sibling(target, ".packing");
        CreateParents(staging.parent_path());
        fs::remove_all(staging);
        fs::create_directory(staging);
        staged_.push_back(staging);
        return staging;
    }

    // Replaces the target folder with its staged content.
    void ReplaceFolder(const fs::path& target, const fs::path& staging) {
        fs::path old = Sibling(target, ".old");
        fs::remove_all(old);
        if (fs::exists(target))
            fs::rename(target, old);
        fs::rename(staging, target);
        fs::remove_all(old);
    }

    // Moves each staged file into the target folder, beside what it holds already.
    void MoveFilesInto(const fs::path& target, const fs::path& staging) {
        fs::create_directories(target);
        for (const auto& entry : fs::directory_iterator(staging))
            fs::rename(entry.path(), target / entry.path().filename());
        fs::remove(staging);
    }

    void Commit() { committed_ = true; }

  private:
    void CreateParents(const fs::path& folder) {
        std::vector<fs::path> missing;
        for (fs::path dir = folder; !dir.empty() && !fs::exists(dir); dir = dir.parent_path())
            missing.push_back(dir);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            fs::create_directory(*it);
            created_.push_back(*it);
        }
    }

    std::vector<fs::path> staged_;
    std::vector<fs::path> created_;
    bool committed_ = false;
};

// The development configuration: a pass phrase and a key pair, reused from the folder
// when they are there already (so packing the same sources again gives the same
// output), and velmor.json pointing `velmor run` at the package and these files.
// New files are written into `staging`; returns the pass file to pack with.
fs::path StageDevelopmentConfig(const fs::path& dir, const fs::path& staging,
                                const PackOptions& options) {
    fs::path pass = dir / "script.pass";
    if (!fs::exists(pass)) {
        WriteSecretFile(staging / pass.filename(), GeneratePassPhrase() + "\n");
        pass = staging / pass.filename();
    }
    const char* peerKey = "peer_public.xml";
    const char* gameKey = "game_private.xml";
    if (!fs::exists(dir / peerKey) || !fs::exists(dir / gameKey)) {
        WriteFile(staging / peerKey, RsaKey::Generate(1024).ToXml(RsaKey::Part::Public) + "\n");
        WriteSecretFile(staging / gameKey,
                        RsaKey::Generate(1024).ToXml(RsaKey::Part::Private) + "\n");
    }
    // Paths relative to the file's own folder, so the folders can move together.
    fs::path package = fs::absolute(options.packageOut)
                           .lexically_normal()
                           .lexically_relative(fs::absolute(dir).lexically_normal());
    // Records that name their servers by the placeholder need the publisher's address:
    // where `velmor serve` listens unless told otherwise.
    std::string publisher = options.baseUrl.find(kPublisherPlaceholder) != std::string::npos
                                ? ",\n  \"publisher\": \"http://" +
                                      std::string(kDevelopmentPublisherHost) + ":" +
                                      std::to_string(kDevelopmentPublisherPort) + "\""
                                : "";
    WriteFile(staging / "velmor.json",
              "{\n  \"package\": " + JsonString(package.string()) + publisher +
                  ",\n  \"pass-file\": \"script.pass\",\n  \"peer-public-key\": \"" + peerKey +
                  "\",\n  \"game-private-key\": \"" + gameKey +
                  "\",\n  \"app-id\": " + JsonString(options.appId) + "\n}\n");
    return pass;
}

// Installed content that lacks the content files is older than the packed version: the
// extra component sorts it just below that version and above every earlier one, so the
// first boot finds the server's version newer and fetches them.
std::string PackageVersion(const PackOptions& options, const Content& content) {
    bool hasContentFiles = content.files.size() > content.scriptEntries.size();
    return hasContentFiles ? options.version + kWithoutContentFiles : options.version;
}

}  // namespace

PackResult PackContent(const PackOptions& options) {
    PackResult result;
    // Read first: a key that is refused leaves nothing written.
    std::optional<Ed25519PrivateKey> key;
    if (options.signKey)
        key = SecretFile::ReadSigningKey(*options.signKey);
    Staging staging;
    std::optional<fs::path> configDir, configStaging;
    if (options.passFile) {
        result.passFile = *options.passFile;
    } else {
        configDir = options.configOut.value_or(fs::absolute(options.packageOut).parent_path() /
                                               "dev-config");
        configStaging = staging.Folder(*configDir);
        result.passFile = StageDevelopmentConfig(*configDir, *configStaging, options);
        result.configFile = *configDir / "velmor.json";
    }
    EncryptionCreator::SetPassPhrase(SecretFile::ReadPassPhrase(result.passFile));

    Content content = CollectContent(options.sourceDir);
    result.scripts = content.scriptEntries.size();
    result.assets = content.files.size() - content.scriptEntries.size();
    result.packageVersion = PackageVersion(options, content);
    if (key)
        result.hotfixSignedFor = HotfixVersions(options, result.packageVersion);
    fs::path package = staging.Folder(options.packageOut);
    WritePackage(package, options, result.packageVersion, content);
    fs::path server = staging.Folder(options.serverOut);
    WriteServer(server, options, content, result.packageVersion, key ? &*key : nullptr);

    staging.ReplaceFolder(options.packageOut, package);
    staging.ReplaceFolder(options.serverOut, server);
    if (configDir) {
        staging.MoveFilesInto(*configDir, *configStaging);
        if (result.passFile.parent_path() == *configStaging)
            result.passFile = *configDir / result.passFile.filename();
    }
    staging.Commit();
    return result;
}

}  // namespace velmor
