#pragma once

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"

namespace velmor {

enum class GuiItemKind { Window, Label, Button, TextField, Toggle, DragStrip };

// One thing the debug GUI drew in a frame, as a driver or a test finds it again.
struct GuiItem {
    GuiItemKind kind = GuiItemKind::Label;
    int window = -1;      // id of the window it is in; -1 outside every window
    std::string text;     // window title, caption, label text or the text in a field
    Rect rect;            // on the screen, in pixels
    bool visible = true;  // false when scrolled or clipped out of sight
    float fontSize = 0;   // labels
    Color color;          // labels
    bool on = false;      // toggles
};

}  // namespace velmor
