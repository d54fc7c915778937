// What the patch screen shows besides its pages: the loading picture behind it,
// size texts and the extraction progress.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "boot/patch_scene.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/settings/settings_store.h"
#include "presentation/game_camera.h"

namespace velmor {

namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr double kKilobyte = 1024;
constexpr double kMegabyte = 1048576;

// Rounds up to hundredths and prints at most 15 significant digits, no trailing zeros.
std::string HundredthsText(double value) {
    return fmt::format("{:.15g}", std::ceil(value * 100) / 100);
}

}  // namespace

std::string PatchScene::getDescStrOfSize(double sizeValue) {
    if (sizeValue < kMegabyte)
        return HundredthsText(sizeValue / kKilobyte) + "KB";
    return HundredthsText(sizeValue / kMegabyte) + "MB";
}

void PatchScene::AdJustLoadingImg() {
    bool alternate = SettingsStore::Current().GetInt("isHexie", 1) == 1;
    auto texture = Resources::LoadTexture(alternate ? "PreloadAssets/loading_img1"
                                                    : "PreloadAssets/loading_img");
    if (!texture)
        return;
    LoadingSprite = sceneObject().AddComponent<SpriteRenderer>();
    LoadingSprite->sprite = Sprite::Create(
        texture,
        Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, kPixelsPerUnit);
    // Cover the whole screen, keeping the picture's proportions.
    auto& scale = transform().localScale;
    Bounds bounds = LoadingSprite->bounds();
    float w = scale.x * bounds.size.x * kPixelsPerUnit;
    float h = scale.y * bounds.size.y * kPixelsPerUnit;
    Vector2 screen = GameCamera::Instance()->GetScreenSize();
    float sx = screen.x * kPixelsPerUnit, sy = screen.y * kPixelsPerUnit;
    float g = sy / sx < h / w ? sx / w : sy / h;
    scale = {scale.x * g, scale.y * g, 1};
}

void PatchScene::ShowExtractProgress() {
    const auto& ui = uiPanel->ui();
    if (!extractBar) {
        extractBar = ui->GetChildAs<UiProgressBar>("download_bar");
        extractTipsText = ui->GetChildAs<UiText>("down_load_label");
        extractBar->set_value(0);
    }
    float total = totalExtractNum, done = curExtractNum;
    if (extractBar->max() != total)
        extractBar->set_max(total);
    // An archive without files is complete at once.
    int percent = total > 0 ? static_cast<int>(std::floor(done / total * 100.0f)) : 100;
    extractTipsText->set_text(std::to_string(percent) + "%");
    extractBar->set_value(std::min(done, total));
}

}  // namespace velmor
