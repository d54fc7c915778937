/*
 * Walks the placements that LayOutUi returns, in their order, and turns them into pictures for the
 * shared batch. DrawOne picks the way of drawing from the object's dynamic type, and an object of
 * no special type falls back to its look's image or plain colour. Buttons and bars build on Area
 * for their surfaces, and button titles go through Text like any other text. Colours set in a look
 * come before those in UiDefaults.
 */
#include "platform/render/ui_drawer.h"

#include <cmath>

#include "platform/render/draw_batch.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_atlas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_loader.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_text.h"

namespace velmor {

namespace {

// Where a thing of the given length starts in a span along one direction.
float Aligned(UiAlign align, float start, float span, float length) {
    // With start 10, span 200 and length 50, Center gives 10 + 75 = 85 and End gives 160. A thing
    // longer than its span overhangs equally on both sides when centred.
    switch (align) {
        case UiAlign::Start:
            return start;
        case UiAlign::Center:
            return start + (span - length) / 2;
        case UiAlign::End:
            return start + span - length;
    }
    return start;
}

}  // namespace

void UiDrawer::Draw() {
    for (const auto& placement : LayOutUi())
        DrawOne(placement);
    // The caller may read the target back or draw on it directly next, as WindowView does, so
    // nothing may stay queued.
    batch_.Flush();
}

void UiDrawer::DrawOne(const UiPlacement& placement) {
    const UiObject& object = *placement.object;
    const UiLook& look = object.look;
    // The first matching cast wins, so texts, buttons and bars never reach the image and colour
    // branches below and must draw their own backgrounds, if any.
    if (auto* text = dynamic_cast<const UiText*>(&object)) {
        Text(text->shownText(), look, placement, look.color.value_or(UiDefaults::kText), false);
    } else if (auto* button = dynamic_cast<const UiButton*>(&object)) {
        Button(*button, placement);
    } else if (auto* bar = dynamic_cast<const UiProgressBar*>(&object)) {
        Bar(*bar, placement);
    } else if (auto* loader = dynamic_cast<const UiLoader*>(&object)) {
        // A loader without a texture yet draws nothing, even if its look has an image or a colour.
        if (loader->texture() && loader->texture()->nativeTexture())
            batch_.Image(atlas_.Find(loader->texture()->nativeTexture()), placement.rect,
                         look.color.value_or(Color::white()));
    } else if (look.image.texture) {
        // Components (panels, windows) and images.
        Area(look.image, placement.rect, look.color.value_or(Color::white()));
    } else if (look.color) {
        Area({}, placement.rect, *look.color);
    }
}

void UiDrawer::Area(const UiPicture& picture, const Rect& rect, Color color, const Rect& crop) {
    // The crop is in shares of the picture, 0 to 1. It is dropped for a plain colour, where the
    // white region is tinted instead.
    if (picture.texture)
        batch_.Image(atlas_.Find(picture.texture), rect, color, crop);
    else
        batch_.Image(atlas_.White(), rect, color);
}

void UiDrawer::Text(const std::string& text, const UiLook& look, const UiPlacement& placement,
                    Color color, bool centred) {
    if (!texts_ || text.empty())
        return;
    const float size = look.fontSize > 0 ? look.fontSize : UiDefaults::kFontSize;
    // The text is rendered at its final size rather than stretched: size 20 at scale 1.5 asks for
    // 30 pixels. The lower bound keeps a tiny scale from rounding to 0.
    const int pixels = std::max(1, static_cast<int>(std::lround(size * placement.scale.y)));
    const Rect& box = placement.rect;
    const int wrap = static_cast<int>(std::floor(box.width));
    const TextImage* image = texts_->Get(text, pixels, wrap);
    if (!image)
        return;
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    const UiAlign across = centred ? UiAlign::Center : look.align;
    const UiAlign down = centred ? UiAlign::Center : look.verticalAlign;
    // Whole-pixel corners keep the glyphs sharp, since the image is drawn at its own size: an
    // image 50 wide centred in a box at 10, 101 wide, starts at 35.5 and moves to 36.
    const Rect at{std::round(Aligned(across, box.x, box.width, w)),
                  std::round(Aligned(down, box.y, box.height, h)), w, h};
    batch_.Image({image->texture, 0, 0, 1, 1}, at, color);
}

void UiDrawer::Button(const UiButton& button, const UiPlacement& placement) {
    const UiLook& look = button.look;
    const bool pressed = button.isPressed();
    const UiPicture& face = pressed && look.pressedImage.texture ? look.pressedImage : look.image;
    Color color = face.texture ? Color::white() : UiDefaults::kButtonFace;
    if (look.color)
        color = *look.color;
    // While pressed, the look's ordinary colour no longer counts. Without a pressedColor, a
    // pressed image shows untinted, an ordinary face is darkened to 70%, and a button with no
    // picture takes the default pressed colour.
    if (pressed)
        color = look.pressedColor.value_or(look.pressedImage.texture ? Color::white()
                                           : face.texture            ? Color(0.7f, 0.7f, 0.7f, 1)
                                                                     : UiDefaults::kButtonPressed);
    Area(face, placement.rect, color);
    Text(button.title(), look, placement, look.textColor.value_or(UiDefaults::kText), true);
}

void UiDrawer::Bar(const UiProgressBar& bar, const UiPlacement& placement) {
    const UiLook& look = bar.look;
    const Rect& rect = placement.rect;
    Area(
        look.image, rect,
        look.backgroundColor.value_or(look.image.texture ? Color::white() : UiDefaults::kBarTrack));
    // A fraction of 0.25 on a bar 200 wide draws a fill 50 wide, showing the left quarter of the
    // fill picture. At 0 only the track is left.
    const float share = static_cast<float>(bar.fraction());
    if (share <= 0)
        return;
    // The filled part shows as much of the fill picture as it covers, unstretched.
    Area(look.fillImage, {rect.x, rect.y, rect.width * share, rect.height},
         look.color.value_or(look.fillImage.texture ? Color::white() : UiDefaults::kBarFill),
         {0, 0, share, 1});
}

}  // namespace velmor
