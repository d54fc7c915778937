// The hot-fix query and the remote version query.
#include <filesystem>

#include "boot/answer_verification.h"
#include "boot/logged_answer.h"
#include "boot/patch_scene.h"
#include "boot/records/version_config_for_server.h"
#include "crypto/crypto_errors.h"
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
// Far above what a record needs; a longer answer is a failed request.
constexpr uint64_t kVersionAnswerLimit = uint64_t{1} << 20;
constexpr uint64_t kHotfixAnswerLimit = uint64_t{16} << 20;

const char* const kUnreadableAnswer = "The update server sent an answer that could not be read.";
const char* const kHotfixNotApplied = "The update's fix could not be applied.";

std::shared_ptr<WebRequest> JsonPut(const std::string& url, const std::string& body,
                                    uint64_t answerLimit) {
    auto request = WebRequest::Put(url, body);
    request->SetRequestHeader("Content-Type", "application/json");
    request->set_timeout(kQueryTimeoutSeconds);
    request->set_maxBodySize(answerLimit);
    return request;
}

}  // namespace

void PatchScene::OnCheckHotfix() {
    if (hotfixConfig)
        return;
    std::string body =
        R"({"ServerGroup":")" + platformId + R"(","VersionId":")" + originalVersionStr + R"("})";
    // The packaged record: the persistent one is read only after this query.
    auto request = JsonPut(ServerAddress(cacheVersionConfig->hotfixUrl), body, kHotfixAnswerLimit);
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
    auto retry = [this] {
        ShowPage(CHECK_VERSION);
        OnCheckHotfix();
    };
    GameHotfixConfig answer;
    try {
        answer = ParseRecord<GameHotfixConfig>(
            contentKeys ? VerifiedAnswer(*contentKeys, SignedKind::HotfixAnswer, request)
                        : request.text(),
            request.url());
        if (contentKeys)
            RequireHotfixFor(answer, originalVersionStr);
    } catch (const SignatureError& e) {
        RefuseAnswer("hot-fix", request, e.what(), kUnverifiedCaption, retry);
        return;
    } catch (const std::exception& e) {
        RefuseAnswer("hot-fix", request, e.what(), kUnreadableAnswer, retry);
        return;
    }
    if (!answer.CSharpHotfix.empty()) {
        EngineLog::Info("I got scharp hotfix");
        try {
            std::string code = EncryptionCreator::DeEncryptCode(answer.CSharpHotfix);
            luaEnv->DoString(code, "chunk");
        } catch (const std::exception& e) {
            RefuseAnswer("hot-fix", request, std::string("its code failed: ") + e.what(),
                         kHotfixNotApplied, retry);
            return;
        }
        EngineLog::Info("c schap hotfix over ");
    }
    // Kept only once its code ran, so that a retry asks the server again.
    hotfixConfig = std::move(answer);
    OnCheckVersion();
}

void PatchScene::RefuseAnswer(const std::string& kind, WebRequest& request, const std::string& why,
                              const std::string& caption, std::function<void()> retry) {
    EngineLog::Error("the " + kind + " answer from " + request.url() + " cannot be used (" + why +
                     "); it was " + AnswerForLog(request.text()));
    ShowErrorPage(caption, std::move(retry));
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
    std::string url = ServerAddress(versionConfig.versionUrl);
    EngineLog::Info("on load version from url " + url);
    std::string body = R"({"PlatformId":")" + versionConfig.platformId + R"("})";
    SendGuarded(JsonPut(url, body, kVersionAnswerLimit), [this, versionConfig](WebRequest& done) {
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
    VersionConfigForServer remote;
    try {
        remote = ParseRecord<VersionConfigForServer>(
            contentKeys ? VerifiedAnswer(*contentKeys, SignedKind::VersionAnswer, request)
                        : request.text(),
            request.url());
    } catch (const SignatureError& e) {
        RefuseAnswer("version", request, e.what(), kUnverifiedCaption,
                     [this] { OnCheckVersion(); });
        return;
    } catch (const std::exception& e) {
        RefuseAnswer("version", request, e.what(), kUnreadableAnswer, [this] { OnCheckVersion(); });
        return;
    }
    remoteVersionValue = remote.VersionId;
    serverListUrl = remote.ServerListUrl;
    noticeUrl = remote.NoticeUrl;
    serverGroup = remote.ServerGroup;
    EngineLog::Info(ShortAnswerForLog(request.text()));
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
