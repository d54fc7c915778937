/*
 * Plays mouse and keyboard gestures by writing to ImGui's input state and running engine frames so
 * that the GUI sees each change. Items come from the last finished frame, so their rectangles are
 * snapshots that go stale when the layout moves. Press is the common start of Click and Drag, and
 * Type begins with a Click.
 */
#include "platform/gui/debug_gui_driver.h"

#include <imgui.h>

#include <cfloat>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/gui/debug_gui.h"

namespace velmor {

namespace {

const char* KindName(GuiItemKind kind) {
    switch (kind) {
        case GuiItemKind::Window:
            return "window";
        case GuiItemKind::Label:
            return "label";
        case GuiItemKind::Button:
            return "button";
        case GuiItemKind::TextField:
            return "text field";
        case GuiItemKind::Toggle:
            return "toggle";
        case GuiItemKind::DragStrip:
            return "drag strip";
    }
    return "item";
}

DebugGui& RequireGui(Engine& engine) {
    DebugGui* gui = DebugGui::Find();
    // DebugGui::Find answers for the current engine, so the given engine must be that one.
    if (!gui || !Engine::HasCurrent() || &Engine::Current() != &engine)
        throw std::logic_error("the engine has no debug GUI to drive");
    return *gui;
}

}  // namespace

DebugGuiDriver::DebugGuiDriver(Engine& engine) : engine_(engine), gui_(RequireGui(engine)) {}

std::vector<GuiItem> DebugGuiDriver::FindAll(GuiItemKind kind, const std::string& text) const {
    std::vector<GuiItem> found;
    for (const auto& item : gui_.items())
        if (item.kind == kind && item.text == text)
            found.push_back(item);
    return found;
}

GuiItem DebugGuiDriver::Find(GuiItemKind kind, const std::string& text, size_t nth) const {
    auto found = FindAll(kind, text);
    // nth counts from 0 but the message from 1: asking for nth 1 when one item matches reports
    // number 2.
    if (nth >= found.size())
        throw std::out_of_range(std::string("the last frame drew no ") + KindName(kind) + " \"" +
                                text + "\" number " + std::to_string(nth + 1));
    return found[nth];
}

bool DebugGuiDriver::Has(GuiItemKind kind, const std::string& text) const {
    return !FindAll(kind, text).empty();
}

void DebugGuiDriver::MoveMouse(Vector2 at) {
    ImGui::GetIO().MousePos = ImVec2(at.x, at.y);
}

void DebugGuiDriver::SetButton(bool down) {
    ImGui::GetIO().MouseDown[0] = down;
}

void DebugGuiDriver::LeaveMouse() {
    // ImGui reads this position as no mouse at all, so nothing stays hovered after a gesture.
    MoveMouse({-FLT_MAX, -FLT_MAX});
}

void DebugGuiDriver::PressKeyOnce(int key) {
    // Works as an index because the GUI maps each ImGui key to its own number.
    ImGui::GetIO().KeysDown[key] = true;
    engine_.RunFrame();
    ImGui::GetIO().KeysDown[key] = false;
}

void DebugGuiDriver::Press(const GuiItem& item) {
    if (!item.visible)
        throw std::invalid_argument(std::string("the ") + KindName(item.kind) + " \"" + item.text +
                                    "\" is out of sight");
    // The focus request takes effect in the next frame, so one is run before the press; otherwise
    // a window lying over the item could take it.
    gui_.FocusWindow(item.window);
    engine_.RunFrame();
    MoveMouse(item.rect.center());
    SetButton(true);
    engine_.RunFrame();
}

void DebugGuiDriver::Click(const GuiItem& item) {
    Press(item);
    // An ImGui button reports its click on release over it, so the mouse leaves only after this
    // frame.
    SetButton(false);
    engine_.RunFrame();
    LeaveMouse();
}

void DebugGuiDriver::Type(const GuiItem& field, const std::string& text) {
    Click(field);
    // The click selected the old text. Typing nothing would leave it there, so Backspace deletes
    // it.
    if (text.empty())
        PressKeyOnce(ImGuiKey_Backspace);
    ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
    engine_.RunFrame();
}

void DebugGuiDriver::Drag(const GuiItem& item, Vector2 offset) {
    Press(item);
    // Moving while the button is down gives this frame a MouseDelta equal to the offset, which
    // DragStrip adds to its window's rectangle.
    MoveMouse(item.rect.center() + offset);
    engine_.RunFrame();
    SetButton(false);
    engine_.RunFrame();
    LeaveMouse();
}

}  // namespace velmor
