#pragma once

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"

namespace velmor {

class DrawBatch;
class TextCache;
class TextureAtlas;
class UiButton;
class UiObject;
class UiProgressBar;
class UiText;
struct UiLook;
struct UiPicture;
struct UiPlacement;

// The look of UI objects that give no colours and sizes of their own.
struct UiDefaults {
    static constexpr float kFontSize = 20;
    static constexpr Color kText{1, 1, 1, 1};
    static constexpr Color kButtonFace{0.22f, 0.45f, 0.80f, 1};
    static constexpr Color kButtonPressed{0.13f, 0.28f, 0.55f, 1};
    static constexpr Color kBarTrack{0, 0, 0, 0.5f};
    static constexpr Color kBarFill{0.30f, 0.75f, 0.40f, 1};
};

// Draws the shown UI (docs/ui-packages.md tells what each kind shows) over the scene.
// Texts are skipped when there is no font.
class UiDrawer {
  public:
    UiDrawer(TextureAtlas& atlas, DrawBatch& batch, TextCache* texts)
        : atlas_(atlas), batch_(batch), texts_(texts) {}

    void Draw();

  private:
    void DrawOne(const UiPlacement& placement);
    void Area(const UiPicture& picture, const Rect& rect, Color color,
              const Rect& crop = {0, 0, 1, 1});
    // The text in the placement's box, aligned as the look says unless centred.
    void Text(const std::string& text, const UiLook& look, const UiPlacement& placement,
              Color color, bool centred);
    void Button(const UiButton& button, const UiPlacement& placement);
    void Bar(const UiProgressBar& bar, const UiPlacement& placement);

    TextureAtlas& atlas_;
    DrawBatch& batch_;
    TextCache* texts_;
};

}  // namespace velmor
