// The hot-fix query and the remote version query.
#include <filesystem>

#include "boot/patch_scene.h"
#include "boot/records/version_config_for_server.h"
#include "crypto/encryption_creator.h"
#include "platform/base/read_whole_file.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/http/web_request.h"
#include "platform/lua/lua_env.h"
#include "platform/settings/settings_store.h"

namespace velmor {

namespace {

constexpr int kQueryTimeoutSeconds = 10;

std::shared_ptr<WebRequest> JsonPut(const std::string& url, const std::string& body) {
    auto request = WebRequest::Put(url, body);
    request->SetRequestHeader("Content-Type", "application/json");
    request->set_timeout(kQueryTimeoutSeconds);
    return request;
}

}  // namespace

void PatchScene::OnCheckHotfix() {
    if (hotfixConfig)
        return;
    std::string body =
        R"({"ServerGroup":")" + platformId + R"(","VersionId":")" + originalVersionStr + R"("})";
    // The packaged record: the persistent one is read only after this query.
    auto request = JsonPut(cacheVersionConfig->hotfixUrl, body);
    EngineLog::Info("on get hot fix");
    EngineLog::Info(body);
    SendGuarded(request, [this](WebRequest& done) { OnHotfixLoaded(done); });
}

void PatchScene::OnHotfixLoaded(WebRequest& request) {
    auto error = request.error();
    EngineLog::Info("hot fix download over " + error.value_or(""));
    if (error) {
        ShowPage(CHECK_VERSION_ERROR);
        EngineLog::Error("check hot fix error " + *error);
        confirmAction = [this] {
            OnCheckHotfix();
            ShowPage(CHECK_VERSION);
        };
        return;
    }
    EngineLog::Info("download success ");
    hotfixConfig = ParseRecord<GameHotfixConfig>(request.text(), request.url());
    if (!hotfixConfig->CSharpHotfix.empty()) {
        EngineLog::Info("I got scharp hotfix");
        std::string code = EncryptionCreator::DeEncryptCode(hotfixConfig->CSharpHotfix);
        luaEnv->DoString(code, "chunk");
        EngineLog::Info("c schap hotfix over ");
    }
    OnCheckVersion();
}

void PatchScene::OnCheckVersion() {
    EngineLog::Info("on check version ~~~~~~~~~~~~~~");
    ShowPage(CHECK_VERSION);
    std::string path = Application::persistentDataPath() + "/version";
    if (!std::filesystem::exists(path)) {
        EngineLog::Info("version file dose not exits");
        return;
    }
    EngineLog::Info("version file exits!");
    cacheVersionConfig = ParseRecord<VersionConfig>(ReadWholeFile(path), path);
    EngineLog::Info("game version is " + cacheVersionConfig->version);
    EngineLog::Info("game platform is " + cacheVersionConfig->platformId);
    EngineLog::Info(std::string("is release package ") +
                    (cacheVersionConfig->isRelease ? "True" : "False"));
    OnCheckRemoteVersion(*cacheVersionConfig);
}

void PatchScene::OnCheckRemoteVersion(const VersionConfig& versionConfig) {
    EngineLog::Info("on load version from url " + versionConfig.versionUrl);
    std::string body = R"({"PlatformId":")" + versionConfig.platformId + R"("})";
    SendGuarded(JsonPut(versionConfig.versionUrl, body), [this, versionConfig](WebRequest& done) {
        OnRemoteVersionLoaded(done, versionConfig);
    });
}

void PatchScene::OnRemoteVersionLoaded(WebRequest& request, const VersionConfig& versionConfig) {
    long code = request.responseCode();
    if (request.isNetworkError() || (code != 0 && code != 200)) {
        EngineLog::Error("load remote version error : " +
                         request.error().value_or("response code " + std::to_string(code)));
        ShowPage(CHECK_VERSION_ERROR);
        confirmAction = [this] {
            OnCheckVersion();
            ShowPage(CHECK_VERSION);
        };
        return;
    }
    auto remote = ParseRecord<VersionConfigForServer>(request.text(), request.url());
    remoteVersionValue = remote.VersionId;
    serverListUrl = remote.ServerListUrl;
    noticeUrl = remote.NoticeUrl;
    serverGroup = remote.ServerGroup;
    EngineLog::Info(request.text());
    EngineLog::Info("local version is " + versionConfig.version);
    EngineLog::Info("remote version is " + remote.VersionId);
    EngineLog::Info("remote hexie version is " + remote.HexieVersion);
    EngineLog::Info("remote serverGroup is " + remote.ServerGroup);
    EngineLog::Info("remote serverListUrl is " + remote.ServerListUrl);
    EngineLog::Info("remote noticeUrl is " + remote.NoticeUrl);
    EngineLog::Info("remote minHotFixVersion version is " + remote.MinHotFixVersion);

    if (originalVersionStr == remote.HexieVersion) {
        SetHexiePage(1);
        EngineLog::Info("this is hexie version !!");
        SettingsStore::Current().SetInt("isHexie", 1);
        isHexie = true;
    } else {
        SetHexiePage(0);
        SettingsStore::Current().SetInt("isHexie", 0);
    }

    if (CompareVersion(versionConfig.version, remote.MinHotFixVersion) == VERSION_SMAILL) {
        EngineLog::Info("need new package");
        if (remote.HasFullPackageUpdate) {
            ShowPage(NEW_PAKCAGE);
            std::string address = remote.FullPackageUrl;
            confirmAction = [address] { Application::OpenURL(address); };
        } else {
            EngineLog::Info("plate form has own update package, so just waite.");
            ShowPage(CHECK_VERSION);
        }
        return;
    }
    if (CompareVersion(versionConfig.version, remote.VersionId) == VERSION_SMAILL) {
        EngineLog::Info("need update !");
        OnCheckManifest(remote.ManifestUrl, remote.ResourceUrl);
        return;
    }
    EngineLog::Info("This is the latest version.");
    OnStartGame();
}

}  // namespace velmor
