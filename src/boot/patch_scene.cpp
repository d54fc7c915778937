// The controller's creation, its start sequence (display, fonts, design
// resolution, patch screen) and the reading of the packaged version record.
#include "boot/patch_scene.h"

#include <cmath>
#include <filesystem>

#include "platform/bundles/asset_bundle_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/traced_error.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/http/web_request.h"
#include "platform/lua/lua_env.h"
#include "platform/settings/settings_store.h"
#include "platform/timers/timer_scheduler.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_font_registry.h"
#include "platform/ui/ui_loader_factory.h"
#include "platform/ui/ui_package.h"
#include "platform/ui/ui_root.h"
#include "script/game_loader.h"

namespace velmor {

namespace {

constexpr int kFrameRate = 30;
constexpr int kUiLayer = 5;
// Equal to 1136 / 640, so the computed width carries on from the fixed one without a jump.
constexpr float kWidestDesignRatio = 1.775f;
constexpr int kDesignWidth = 1136;
constexpr int kDesignHeight = 640;
const char* const kRegisteredFontName = "HYShangWeiShouShuW";

}  // namespace

// Maps any stored value to a complete set of names. An empty or unknown value gets the same set as
// "1", and only `known` tells the two apart.
PatchFont PatchScene::FontFor(const std::string& storedFont) {
    if (storedFont == "2")
        return {"汉仪魏碑繁", "ft", "HYSHANGWEISHOUSHUW", true};
    if (storedFont == "3")
        return {"VNBLACK", "vietnam", "HYShangWeiShouShuW", true};
    if (storedFont == "4")
        return {"汉仪魏碑简", "EN", "HYShangWeiShouShuW", true};
    return {"汉仪魏碑简", "主干", "HYSHANGWEISHOUSHUW", storedFont == "1"};
}

// The height stays at 640 and only the width grows. A 1024 x 768 root (ratio 1.333) gets 1136 x
// 640; a 2400 x 1080 root (ratio 2.222) gets 1422 x 640. The root height must be above zero, as it
// is the divisor.
std::pair<int, int> PatchScene::DesignSizeFor(float rootWidth, float rootHeight) {
    float ratio = rootWidth / rootHeight;
    if (ratio <= kWidestDesignRatio)
        return {kDesignWidth, kDesignHeight};
    return {static_cast<int>(std::floor(ratio * static_cast<float>(kDesignHeight))), kDesignHeight};
}

void PatchScene::Log(const std::string&, const std::string&, const std::string&) {}

void PatchScene::Awake() {
    persisUrl = Application::persistentDataPath();
    luaEnv = LuaEnv::Create();
}

void PatchScene::Start() {
    ResumeObsoleteRemoval();
    abManager = AssetBundleManager::Instance();
    abManager->RemoveAllBundles();
    UiPackage::RemoveAllPackages();
    Resources::UnloadUnusedAssets();
    UiLoaderFactory::Register<GameLoader>();
    AdJustLoadingImg();
    Application::set_targetFrameRate(kFrameRate);
    auto& settings = SettingsStore::Current();
    // Has to come before ApplyFont, which reads the setting: a missing key becomes "1" and so
    // counts as known.
    if (!settings.HasKey("font"))
        settings.SetString("font", "1");
    // With no identifier configured the comparison is skipped. The flag is set here but not
    // cleared, so a stored 1 outlasts a later start under another identifier.
    if (!zuzaviIdentifier.empty() && Application::identifier() == zuzaviIdentifier)
        settings.SetInt("use_zuzavi_sdk", 1);
    ApplyFont();
    ApplyDesignResolution();
    OnPatch();
}

void PatchScene::ApplyFont() {
    auto font = FontFor(SettingsStore::Current().GetString("font"));
    // The names in `font` already are those of "1", so only the stored value needs correcting and
    // no second lookup follows.
    if (!font.known)
        SettingsStore::Current().SetString("font", "1");
    UiFontRegistry::set_defaultFontName(font.defaultFontName);
    UiPackage::SetBranch(font.branch);
    // The font found is registered under one fixed name whatever the setting, so content that asks
    // for that name follows the setting without knowing it.
    UiFontRegistry::Register(UiFontRegistry::Find(font.lookupName), kRegisteredFontName);
}

void PatchScene::ApplyDesignResolution() {
    auto& root = UiRoot::Current();
    std::tie(designWidth, designHeight) =
        DesignSizeFor(static_cast<float>(root.width()), static_cast<float>(root.height()));
    fitScreen = UiFitMode::FitWidthAndCentre;
    EngineLog::Info("final design with " + std::to_string(designWidth));
    EngineLog::Info("final design height " + std::to_string(designHeight));
    root.SetContentScaleFactor(designWidth, designHeight);
}

// The package is added before the panel is created, because the panel refers to its package and
// component by name. InitGame must come after CreateUI, since it takes its controllers and buttons
// from the finished UI.
void PatchScene::OnPatch() {
    UiPackage::AddPackage(kPatchPackage);
    auto object = SceneObject::Create("UIPanel");
    object->set_layer(kUiLayer);
    uiPanel = object->AddComponent<UiPanel>();
    uiPanel->packageName = "Patch";
    uiPanel->componentName = "Main";
    uiPanel->fitScreen = UiFitMode::FitHeightAndCentre;
    uiPanel->CreateUI();
    InitGame();
}

// Connects the patch screen to this controller and then requests the packaged version record; the
// boot goes on in OnOriginalVersionLoaded when the answer comes.
void PatchScene::InitGame() {
    EngineLog::Info(Application::dataPath());
    EngineLog::Info(Application::persistentDataPath());
    EngineLog::Info(Application::streamingAssetsPath());
    EngineLog::Info(Application::dataPath() + "!/assets/");
    const auto& ui = uiPanel->ui();
    tipController = ui->GetController("tips_controller");
    hexieController = ui->GetController("hexie_controller");
    // Copied before any page is shown, because ShowPage with a caption of its own overwrites the
    // controller's text. The form without a caption puts the original back from this copy.
    pageCaptions_.clear();
    for (const auto& page : tipController->pages())
        pageCaptions_.push_back(page.caption);
    auto& settings = SettingsStore::Current();
    // Without the setting page 2 is selected; a stored 1 selects page 1 and any other number page
    // 0.
    if (!settings.HasKey("isHexie"))
        SetHexiePage(2);
    else
        SetHexiePage(settings.GetInt("isHexie", 1) == 1 ? 1 : 0);
    auto tipWindow = ui->GetChildAs<UiComponent>("tip_window");
    // One listener serves all prompts: it looks up confirmAction at the time of the click, so a
    // prompt changes the action and leaves the button alone.
    tipWindow->GetChildAs<UiButton>("confirm_button")->AddClickListener(Guarded([this] {
        OnConfirmClick();
    }));
    // The tip window serves every prompt; the download size belongs to the download prompt.
    tipWindow->GetChild("title")->BindToPages(tipController, {GET_VERSION});

    std::string versionPath =
        (std::filesystem::path(Application::streamingAssetsPath()) / "version").string();
    EngineLog::Info("versionPath " + versionPath);
    SendGuarded(WebRequest::Get(versionPath),
                [this](WebRequest& request) { OnOriginalVersionLoaded(request); });
}

void PatchScene::OnOriginalVersionLoaded(WebRequest& request) {
    long code = request.responseCode();
    // A read of a packaged file may carry no HTTP status, so code 0 counts as success beside 200
    // as long as no network error is reported.
    if (!request.isNetworkError() && (code == 0 || code == 200)) {
        cacheVersionConfig = ParseRecord<VersionConfig>(request.text(), request.url());
        originalVersionStr = cacheVersionConfig->version;
        platformId = cacheVersionConfig->platformId;
        EngineLog::Info("originalVersionStr " + originalVersionStr);
    } else {
        EngineLog::Error("load original version error " + request.error().value_or(""));
    }
    // Catches both a failed request and a record that states no version. The chain ends here, and
    // the local version check is not started.
    if (originalVersionStr.empty()) {
        EngineLog::Error("origin version error !");
        return;
    }
    OnCheckLocalVersion();
}

void PatchScene::OnConfirmClick() {
    // Empty until a prompt sets it, and calling an empty std::function would throw.
    if (!confirmAction)
        return;
    // The action may set the next prompt's action while it runs.
    auto action = confirmAction;
    action();
}

// A page number without a stored caption makes at() throw before the screen is changed.
void PatchScene::ShowPage(int page) {
    ShowPage(page, pageCaptions_.at(static_cast<size_t>(page)));
}

void PatchScene::ShowPage(int page, const std::string& caption) {
    tipController->SetCaption(page, caption);
    tipController->set_selectedIndex(page);
}

// The caption should be a finished sentence, since another is appended: "No answer." becomes "No
// answer. Confirm to try again."
void PatchScene::ShowErrorPage(const std::string& caption, std::function<void()> retry) {
    ShowPage(BOOT_ERROR, caption + " Confirm to try again.");
    confirmAction = std::move(retry);
}

std::string PatchScene::ServerAddress(std::string address) {
    if (publisherAddress.empty())
        return address;
    // The search resumes behind the inserted text, so an address that itself contains the
    // placeholder is not expanded again and the loop ends. After an address of 20 characters put
    // in at position 7, it goes on at 27.
    for (size_t at = address.find(kPublisherPlaceholder); at != std::string::npos;
         at = address.find(kPublisherPlaceholder, at + publisherAddress.size()))
        address.replace(at, kPublisherPlaceholder.size(), publisherAddress);
    return address;
}

void PatchScene::SetHexiePage(int page) {
    hexieController->set_selectedIndex(page);
}

void PatchScene::Update() {
    FollowExtraction();
}

std::function<void()> PatchScene::Guarded(std::function<void()> step) {
    // The weak reference lets the controller go while a callback is pending, and the lock below
    // keeps it alive while the step runs. The controller must be owned by a shared_ptr, or the
    // lock fails and the step is skipped.
    std::weak_ptr<Object> self = weak_from_this();
    return [self, step = std::move(step)] {
        auto alive = self.lock();
        if (!alive || alive->destroyed())
            return;
        // Failures are logged here so that they do not reach the timer, click or request code that
        // made the call.
        try {
            step();
        } catch (const std::exception& e) {
            LogFailure(std::string("patch step failed: ") + e.what(), e);
        }
    };
}

void PatchScene::SendGuarded(const std::shared_ptr<WebRequest>& request,
                             std::function<void(WebRequest&)> completion) {
    auto step = Guarded([request, completion = std::move(completion)] { completion(*request); });
    // Dispose stands outside the guarded step, so neither a destroyed controller nor a failing
    // completion skips it. The request is registered before it is sent, so that its end cannot be
    // missed.
    CoroutineReplacer::Instance()->AddLoading(request, [request, step] {
        step();
        request->Dispose();
    });
    request->SendWebRequest();
}

void PatchScene::After(double seconds, std::function<void()> step) {
    TimerScheduler::Current().Once(seconds, Guarded(std::move(step)));
}

}  // namespace velmor
