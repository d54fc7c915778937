// The final loading phase: the bar fills while the asset-bundle manager starts
// and the scripts load their first assets; then the controller ends.
#include <algorithm>

#include "boot/patch_scene.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_package.h"
#include "script/lua_instance.h"

namespace velmor {

namespace {

// The handshake with the scripts: 1 while loading, 2 once their first assets are
// loaded (the scripts store it), 3 when the patch screen is gone.
constexpr const char* kShowLoad = "showLoad";
constexpr int kLoading = 1;
constexpr int kScriptsLoaded = 2;
constexpr int kPatchEnded = 3;

constexpr double kBarFull = 100;
constexpr double kBarStep = 1.5;
constexpr double kTickSeconds = 0.01;

bool ScriptsLoaded() {
    return SettingsStore::Current().GetInt(kShowLoad, 0) == kScriptsLoaded;
}

}  // namespace

void PatchScene::OnStartGame() {
    StartRoutine(progress());
}

Routine PatchScene::progress() {
    co_await WaitFrame{};
    const auto& ui = uiPanel->ui();
    auto bar = ui->GetChildAs<UiProgressBar>("download_bar");
    ShowPage(LOAD_RESOURCE);
    ui->GetChildAs<UiText>("down_load_label")->set_text("");
    bar->set_visible(true);
    bar->set_max(kBarFull);
    bar->set_value(0);
    SettingsStore::Current().SetInt(kShowLoad, kLoading);
    abManager->Initialize(Guarded([this] { LoadObjects(); }));
    // The game this phase waits for went away (BackToVersionCheck): the handshake is the
    // next boot's now, so this phase ends without taking its report.
    auto abandoned = [this] { return handedOver_ && handedOver_->destroyed(); };
    // A main script that did not start never reports; the player is told instead.
    auto failed = [this] { return handedOver_ && !handedOver_->startFailure().empty(); };
    float rate = 1;
    do {
        // The last step stops at full: 99 + 1.5 is shown as 100, not 100.5.
        bar->set_value(std::min(kBarFull, bar->value() + rate * kBarStep));
        co_await WaitSeconds{kTickSeconds};
        if (abandoned() || failed())
            break;
        if (ScriptsLoaded())
            rate = 2;
    } while (bar->value() < kBarFull);
    while (!abandoned() && !failed() && !ScriptsLoaded())
        co_await WaitFrame{};
    if (failed()) {
        ShowScriptFailure(handedOver_->startFailure());
        co_return;
    }
    SceneObject::Destroy(uiPanel->sceneObject());
    // An abandoned phase leaves the package and the handshake to the next boot.
    if (!abandoned()) {
        SettingsStore::Current().SetInt(kShowLoad, kPatchEnded);
        UiPackage::RemovePackage(kPatchPackage);
    }
    SceneObject::Destroy(sceneObject());
}

void PatchScene::ShowScriptFailure(const std::string& error) {
    ShowPage(BOOT_ERROR, "The game's script failed to start.\n" + error);
    uiPanel->ui()
        ->GetChildAs<UiComponent>("tip_window")
        ->GetChildAs<UiButton>("confirm_button")
        ->set_title("Quit");
    std::string reason = "the game's script failed to start: " + error;
    confirmAction = [reason] { Engine::Current().RequestQuit(kScriptFailedStatus, reason); };
    if (unattended)
        confirmAction();
}

}  // namespace velmor
