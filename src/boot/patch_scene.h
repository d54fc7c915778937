#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/compare_version.h"
#include "boot/download_plan.h"
#include "boot/records/game_hotfix_config.h"
#include "boot/records/manifest_list.h"
#include "boot/records/version_config.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/ui_controller.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_text.h"

namespace velmor {

class AssetBundleManager;
class AssetsDownloader;
class ContentKeys;
class FirstRunDurability;
class LuaEnv;
class LuaInstance;
class ObsoleteFileRemover;
class WebRequest;

// PatchScene::Log, the reporting hook, hides the engine's log inside the controller.
using EngineLog = Log;

// What the stored "font" setting selects: the UI's default font, the package
// branch, and the font looked up to serve as "HYShangWeiShouShuW".
struct PatchFont {
    std::string defaultFontName;
    std::string branch;
    std::string lookupName;
    bool known;  // false: the stored value is replaced by "1"
};

// The boot controller: prepares the display, shows the patch screen, brings the
// content in persistent storage up to date and hands over to the script
// instance. It works as a chain of callbacks on the main thread (request
// completions, 0.5 s timers, confirm clicks, a per-frame check); only the
// extraction of the script package runs on a worker thread. Its member
// definitions are split by pipeline step: patch_scene_<step>.cpp.
class PatchScene : public Component {
  public:
    // Pages of "tips_controller".
    static constexpr int UMCOMPRES = 1;
    static constexpr int CHECK_VERSION = 2;
    static constexpr int GET_VERSION = 3;
    static constexpr int DOWN_LOAD_TIP = 4;
    static constexpr int NEW_PAKCAGE = 5;
    static constexpr int CHECK_VERSION_ERROR = 6;
    static constexpr int DOWN_LOAD_FAILED = 7;
    static constexpr int CHECK_MANIFEST_ERROR = 8;
    static constexpr int CLEAR_OLD_RESOURCE = 9;
    // The shared error page: a step failed; its caption names what (ShowErrorPage) and
    // confirm runs the step again.
    static constexpr int BOOT_ERROR = 10;
    static constexpr int LOAD_RESOURCE = 11;
    // The remote manifest is asked again at once after up to this many failures in a row.
    static constexpr int MAX_DOWN_LOAD_NUM = 3;
    // The run's exit status when the game's main script fails to start.
    static constexpr int kScriptFailedStatus = 4;

    static constexpr int VERSION_BIGGER = velmor::VERSION_BIGGER;
    static constexpr int VERSION_EQUAL = velmor::VERSION_EQUAL;
    static constexpr int VERSION_SMAILL = velmor::VERSION_SMAILL;

    static constexpr const char* kPatchPackage = "PreloadAssets/UI/Patch";

    // Process-wide state: a new controller does not reset it.
    static inline const std::string extractFile = "LuaPath.zip";
    // The running script instance; it keeps naming the previous one until the next hand-over.
    static inline std::shared_ptr<LuaInstance> main;
    static inline std::string persisUrl;
    // The application identifier of the ZuZavi edition (configuration; empty: none).
    static inline std::string zuzaviIdentifier;
    // The publisher's address that stands for kPublisherPlaceholder in the addresses of
    // the version record (configuration; empty: none). The records keep the placeholder,
    // so a publisher on another port serves the same storage.
    static inline std::string publisherAddress;
    // Nobody answers the patch screen (no terminal): a page whose one answer ends the run
    // ends it at once.
    static inline bool unattended = false;
    // The keys that the publisher's signatures must verify with (configuration). Null:
    // nothing is verified, as before signatures. With keys, hot-fix code runs, a version
    // answer is acted on, a manifest is planned from and a file is kept only once verified.
    static inline std::shared_ptr<const ContentKeys> contentKeys;
    // The caption of the error page for something that did not verify.
    static constexpr const char* kUnverifiedCaption = "The update could not be verified.";
    // Extraction progress shared with the worker threads.
    static inline std::atomic<bool> showExtractProgress{false};
    static inline std::atomic<float> totalExtractNum{0};
    static inline std::atomic<float> curExtractNum{0};
    static inline std::atomic<int> beenExtractZipNum{0};
    static inline std::atomic<int> needStartThread{0};
    static inline std::atomic<int> beenStartThread{0};
    // Archives whose extraction failed (unreadable, damaged, or an entry refused).
    static inline std::atomic<int> failedExtractZipNum{0};
    static inline float extractTime = 0;
    static inline Ref<UiProgressBar> extractBar;
    static inline Ref<UiText> extractTipsText;

    AssetBundleManager* abManager = nullptr;
    std::shared_ptr<UiPanel> uiPanel;
    std::string remoteVersionValue;
    std::string remoteManifestStr;
    std::optional<VersionConfig> cacheVersionConfig;
    std::string serverListUrl;
    std::string noticeUrl;
    std::shared_ptr<UiController> tipController;
    std::shared_ptr<UiController> hexieController;
    std::function<void()> confirmAction;
    bool isHexie = false;
    std::string serverGroup;
    std::shared_ptr<AssetsDownloader> assetsDownloader;
    std::shared_ptr<LuaEnv> luaEnv;
    std::optional<GameHotfixConfig> hotfixConfig;
    UiFitMode fitScreen = UiFitMode::FitWidthAndCentre;
    int designWidth = 0;
    int designHeight = 0;
    std::shared_ptr<SpriteRenderer> LoadingSprite;
    int currentDownloadFailedNum = 0;
    std::vector<std::string> copyFileList{"version", "manifest", "LuaPath.zip"};
    std::vector<std::string> extractList{"LuaPath.zip"};
    std::vector<std::string> extractFolders{"LuaPath"};
    std::vector<std::pair<std::string, std::string>> loadTasks;
    int loadedNum = 0;
    std::string originalVersionStr;
    std::string platformId;
    std::optional<std::vector<ManifestConfig>> needDeleteList;
    double lastRate = 0;
    std::map<std::string, bool> dic;
    bool showLoadingBar = true;

    // Bound to "confirm_button": runs the last prompt's action, which stays set.
    void OnConfirmClick();
    // Shows the shared error page (BOOT_ERROR): the caption says what failed (the page
    // adds that confirm tries again), and confirm runs `retry`, which should show the
    // page of the step it runs again.
    void ShowErrorPage(const std::string& caption, std::function<void()> retry);
    // A reporting hook for progress markers; it does nothing.
    static void Log(const std::string& eventid, const std::string& subeventtype,
                    const std::string& data);
    // The hand-over to the script instance.
    void LoadObjects();
    // The routine of the final loading phase.
    Routine progress();

    // Backslashes become "/", then each "//" (left to right) becomes "/".
    static std::string FormatPath(const std::string& path);
    // A byte count as "1.5KB" or "3MB", rounded up to hundredths.
    static std::string getDescStrOfSize(double sizeValue);
    // The MD5 digest of the text's ASCII encoding (others become "?"), as 32
    // upper-case hexadecimal digits.
    static std::string CalculateMD5Hash(const std::string& input);
    // Replaces the file with the text as a whole (never leaves it torn or missing).
    void SaveStrToFile(const std::string& savePath, const std::string& saveStr);
    static PatchFont FontFor(const std::string& storedFont);
    // The design resolution for a UI root of that size: {width, height}.
    static std::pair<int, int> DesignSizeFor(float rootWidth, float rootHeight);
    // Extracts the file entries of the archive below outFolder (on a worker
    // thread), counting them in the shared counters. Throws for an archive that
    // cannot be read, a damaged one, one with an entry whose name is absolute or
    // has a ".." segment, and one whose entries' sizes add up to more than
    // extractFreeSpace(outFolder) (then nothing is written); and for an entry that
    // holds more data than its header states (that file is removed). With a durability,
    // each file written and each folder made is handed to it, to be flushed in its batches.
    static void ExtractZipFile(const std::string& archiveFilenameIn, const std::string& outFolder,
                               FirstRunDurability* durability = nullptr);
    // The bytes a folder's file system has free for new files; tests replace it.
    using FreeSpaceQuery = std::function<std::uintmax_t(const std::string& folder)>;
    static FreeSpaceQuery extractFreeSpace;
    // Asks running extraction workers to stop after their current entry and waits for them.
    static void StopExtraction();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // Start sequence.
    void ApplyFont();
    void ApplyDesignResolution();
    void OnPatch();
    void InitGame();
    void OnOriginalVersionLoaded(WebRequest& request);
    // Selects the page with the caption the patch screen gives it, or with another one.
    void ShowPage(int page);
    void ShowPage(int page, const std::string& caption);
    void SetHexiePage(int page);
    // An address of the version record with the publisher's address filled in.
    static std::string ServerAddress(std::string address);

    // Local version check.
    std::string GetCacheVersion();
    void OnCheckLocalVersion();
    void OnAssetCopyOver();
    std::string CopyDoneKey() const;

    // First-run copy and extraction.
    void ClearAndCopyAssets();
    void CopyAssets();
    void ClearPersistentPath();
    void StartLoadLocalFile();
    void CopyByWebRequest(int taskIndex);
    void ExtractFile();
    void FollowExtraction();
    // Once the extraction is over: commits the first run's last batch and moves on when it
    // is durable. False while waiting.
    bool FirstRunDurable();
    void ShowCopyError();

    // Remote queries.
    void OnCheckHotfix();
    void OnHotfixLoaded(WebRequest& request);
    void OnCheckVersion();
    void OnCheckRemoteVersion(const VersionConfig& versionConfig);
    void OnRemoteVersionLoaded(WebRequest& request, const VersionConfig& versionConfig);
    // Logs why a server's answer cannot be used, with the answer, and shows the error page.
    void RefuseAnswer(const std::string& kind, WebRequest& request, const std::string& why,
                      const std::string& caption, std::function<void()> retry);

    // Manifest comparison (the update path).
    void OnCheckManifest(const std::string& manifestUrl, const std::string& preUrl);
    void OnRemoteManifestLoaded(WebRequest& request, const std::vector<ManifestConfig>& local,
                                const std::string& manifestUrl, const std::string& preUrl);
    void OnRemoteManifestFailed(const std::string& manifestUrl, const std::string& preUrl);
    void ShowDownloadPrompt(const std::string& preUrl);

    // The download.
    void StartDownload(const std::string& preUrl);
    void OnLoadAssetsUpdate();
    void ReportMilestones(double percent);
    void OnLoadAssetsError();
    // Whether `bytes` more fit in the folder's file system; when not, says so on the page.
    bool FitsOrSay(int page, double bytes, const std::string& folder);
    // Shows the page with a caption that says how much is needed and how much is free.
    void SayNoSpace(int page, double bytes, uint64_t free);

    // Saving the update.
    void OnLoadAssetsOver();
    void UpdateVersionAndManifest();
    void RemoveObsoleteFiles();
    void ResumeObsoleteRemoval();
    // Lets a running removal end first (nothing else may touch its files or its record):
    // before a download, a first-run clearing and a save.
    void WaitForObsoleteRemoval();

    // Progress display and the final loading phase.
    void AdJustLoadingImg();
    void ShowExtractProgress();
    void OnStartGame();
    // The error page of a main script that did not start; its one button ends the run.
    void ShowScriptFailure(const std::string& error);

    // Wraps a callback so that it does nothing once this controller is destroyed.
    std::function<void()> Guarded(std::function<void()> step);
    // Sends the request through the request pump; the completion runs while the
    // controller lives, and the request is disposed of in every case.
    void SendGuarded(const std::shared_ptr<WebRequest>& request,
                     std::function<void(WebRequest&)> completion);
    void After(double seconds, std::function<void()> step);

    // The captions the patch screen gives its pages.
    std::vector<std::string> pageCaptions_;
    // The script instance this controller handed over to; its end ends the final phase.
    std::shared_ptr<LuaInstance> handedOver_;
    bool extracting_ = false;
    bool copyFailed_ = false;
    // The first run's files on their way to disk; the copy is marked done only after.
    std::shared_ptr<FirstRunDurability> firstRunDurability_;
    // Whether the first run's last batches are committed.
    bool firstRunCommitted_ = false;
    // The update planned from the two manifests.
    DownloadPlan downloadPlan_;
    // Deletes the files the new manifest no longer names; waited for when the controller goes.
    std::shared_ptr<ObsoleteFileRemover> obsoleteFileRemover_;
};

}  // namespace velmor
