#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/texture.h"

namespace velmor {

// Where a text sits in its box along one direction.
enum class UiAlign { Start, Center, End };

// A picture of a look: its resource path and the texture (null when none was found).
struct UiPicture {
    std::string path;
    std::shared_ptr<Texture> texture;
};

// How a view draws a UI object; each kind reads the fields it has a use for
// (docs/ui-packages.md). Unset colours take the view's defaults.
struct UiLook {
    // A text's colour; the fill of a component, an image or a button's face; a bar's filled part.
    std::optional<Color> color;
    // A button's title.
    std::optional<Color> textColor;
    // A button's face while it is pressed.
    std::optional<Color> pressedColor;
    // A bar's empty track.
    std::optional<Color> backgroundColor;
    // A component's background, an image's picture, a button's face, a bar's track.
    UiPicture image;
    UiPicture pressedImage;  // a button's face while pressed
    UiPicture fillImage;     // a bar's filled part
    float fontSize = 0;      // 0: the view's default size
    UiAlign align = UiAlign::Start;
    UiAlign verticalAlign = UiAlign::Start;
};

}  // namespace velmor
