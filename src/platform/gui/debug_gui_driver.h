#pragma once

#include <string>
#include <vector>

#include "platform/engine/vector2.h"
#include "platform/gui/gui_item.h"

namespace velmor {

class Engine;
class DebugGui;

// Drives a headless debug GUI as a person at the mouse and keyboard would, through the
// GUI's input, running the engine's frames that each gesture takes. Items are found in
// what the last frame drew.
//
//   DebugGuiDriver driver(engine);
//   driver.Click(driver.Find(GuiItemKind::Button, "Save"));
class DebugGuiDriver {
  public:
    // Throws std::logic_error when the engine has no debug GUI.
    explicit DebugGuiDriver(Engine& engine);

    // Every item of the kind whose text is the given one, in drawing order.
    std::vector<GuiItem> FindAll(GuiItemKind kind, const std::string& text) const;
    // The nth of them; throws std::out_of_range naming it when there is none.
    GuiItem Find(GuiItemKind kind, const std::string& text, size_t nth = 0) const;
    bool Has(GuiItemKind kind, const std::string& text) const;

    // Brings the item's window to the front, then presses and releases the mouse on the
    // item: the control reports the click in the last frame run. Throws
    // std::invalid_argument for an item out of sight.
    void Click(const GuiItem& item);
    void Click(GuiItemKind kind, const std::string& text, size_t nth = 0) {
        Click(Find(kind, text, nth));
    }
    // Clicks a text field (which selects its text) and types the text in its place.
    void Type(const GuiItem& field, const std::string& text);
    // Presses the mouse on the item, moves it by the offset and releases it.
    void Drag(const GuiItem& item, Vector2 offset);

  private:
    void MoveMouse(Vector2 at);
    void SetButton(bool down);
    void PressKeyOnce(int key);
    void Press(const GuiItem& item);
    void LeaveMouse();

    Engine& engine_;
    DebugGui& gui_;
};

}  // namespace velmor
