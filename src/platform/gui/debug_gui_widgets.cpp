/*
 * Draws the controls through ImGui and records what was drawn as GuiItems. The static functions
 * first ask Drawing for the GUI with an open frame and do nothing without one. A control then
 * typically takes its number from BeforeItem, draws under that number as its ImGui id, and calls
 * Record. Window, GuiGroup and GuiScrollView push scopes that decide numbering and placement and
 * pop them when they end, so they must be nested and end in reverse order.
 */
#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>

#include "platform/gui/debug_gui.h"

namespace velmor {

namespace {

ImVec2 ToImGui(Vector2 v) {
    return {v.x, v.y};
}

Rect FromImGui(ImVec2 min, ImVec2 max) {
    // Turns two corners into origin and size: (10, 20) and (60, 45) give a rectangle at (10, 20),
    // 50 wide and 25 high.
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Color FromImGui(const ImVec4& c) {
    return {c.x, c.y, c.z, c.w};
}

GuiItem Item(GuiItemKind kind, std::string text, Rect rect) {
    GuiItem item;
    item.kind = kind;
    item.text = std::move(text);
    item.rect = rect;
    return item;
}

// The rectangle of the item just drawn.
Rect LastItemRect() {
    return FromImGui(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

// Controls are told apart by their number within their window.
class ItemId {
  public:
    // The number is mixed into ids made while this object lives, so two buttons captioned "Save"
    // stay distinct. Give the object a name: a temporary would pop the id before the control is
    // drawn.
    explicit ItemId(int number) { ImGui::PushID(number); }
    ~ItemId() { ImGui::PopID(); }
    ItemId(const ItemId&) = delete;
    ItemId& operator=(const ItemId&) = delete;
};

// While a field is being edited the editor keeps its own text; when the caller's value
// changed meanwhile (a number that did not parse became 0), the field takes the value.
struct FieldReload {
    // Points at the caller's string, which must outlive the InputText call.
    const std::string* text;
    bool pending;
};

int ReloadField(ImGuiInputTextCallbackData* data) {
    auto* reload = static_cast<FieldReload*>(data->UserData);
    // ImGui makes this callback only while the field is being edited. The change goes through its
    // own delete and insert calls, which keep the editor's length and cursor in step.
    if (data->EventFlag == ImGuiInputTextFlags_CallbackAlways && reload->pending) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, reload->text->data(), reload->text->data() + reload->text->size());
        reload->pending = false;
    }
    return 0;
}

}  // namespace

// SameLine is left out for a row's first item, which starts the line. Numbers run through the
// whole window, not the group: a label, then a group of two buttons, take 0, 1, 2 and 3. Labels,
// groups and spaces use numbers too, so adding one shifts the ids of the controls after it.
int DebugGui::BeforeItem() {
    WindowScope& window = scope();
    GroupScope& group = window.groups.back();
    if (group.horizontal && group.items > 0)
        ImGui::SameLine();
    ++group.items;
    return window.nextItem++;
}

void DebugGui::Record(GuiItem item) {
    item.window = scope().id;
    // Asks about ImGui's most recent item, so Record must run before anything else is drawn.
    item.visible = ImGui::IsItemVisible();
    items_.push_back(std::move(item));
}

Rect DebugGui::Window(int id, const Rect& rect, const std::string& title,
                      const std::function<void(int id)>& content) {
    DebugGui* gui = Drawing();
    if (!gui)
        return rect;
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings;
    // Position and size are imposed in every pass, so the caller's rectangle decides where the
    // window is and ImGui's own moving is switched off.
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    gui->scopes_.push_back(WindowScope{id, rect});
    // Ends the window however its content ends.
    struct Close {
        DebugGui* gui;
        ~Close() {
            ImGui::End();
            gui->scopes_.pop_back();
        }
    } close{gui};
    // Begin returns false when nothing of the window would show, but End is still due; Close sees
    // to that, also when the content throws.
    const bool open = ImGui::Begin((title + WindowName(id)).c_str(), nullptr, kFlags);
    gui->Record(Item(GuiItemKind::Window, title, rect));
    // Replaces the visibility Record worked out with Begin's own answer for the window.
    gui->items_.back().visible = open;
    if (open && content)
        content(id);
    // The result is copied before Close pops the scope that holds it.
    return gui->scope().rect;
}

void DebugGui::DragStrip(const Rect& strip) {
    DebugGui* gui = Drawing();
    if (!gui)
        return;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImRect frame = window->Rect();
    // Strip coordinates are relative to the window's corner: a strip at (0, 0) in a window at
    // (100, 50) starts at (100, 50) on screen. Adding ImVec2 values needs
    // IMGUI_DEFINE_MATH_OPERATORS, defined ahead of the ImGui headers.
    ImRect handle(frame.Min + ToImGui(strip.position()),
                  frame.Min + ToImGui(strip.position() + strip.size()));
    // Clamps both corners, so a strip wholly outside the window shrinks to an empty rectangle
    // instead of an inverted one.
    handle.ClipWithFull(frame);
    const ImGuiID id = window->GetID("##drag strip");
    // The strip may lie over the title bar, outside the content's clipping.
    ImGui::PushClipRect(frame.Min, frame.Max, false);
    bool hovered = false;
    bool held = false;
    if (ImGui::ItemAdd(handle, id))
        ImGui::ButtonBehavior(handle, id, &hovered, &held);
    ImGui::PopClipRect();
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    // Only the scope's rectangle moves; the window in this pass stays put. Window returns the new
    // rectangle, and the move shows once the caller passes it back in.
    if (held && (delta.x != 0 || delta.y != 0)) {
        Rect& moved = gui->scope().rect;
        moved.x += delta.x;
        moved.y += delta.y;
    }
    gui->Record(Item(GuiItemKind::DragStrip, "", FromImGui(handle.Min, handle.Max)));
}

void DebugGui::Label(const std::string& text, const LabelStyle& style) {
    DebugGui* gui = Drawing();
    if (!gui)
        return;
    gui->BeforeItem();
    ImFont* font = ImGui::GetFont();
    const float size = style.fontSize > 0 ? style.fontSize : ImGui::GetFontSize();
    const ImVec2 textSize =
        font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size());
    // maxWidth limits a fixed width as well: a text 80 wide with maxWidth 50 takes 50, and so does
    // a width of 120 with that limit.
    float width = style.width > 0 ? style.width : textSize.x;
    if (style.maxWidth > 0)
        width = std::min(width, style.maxWidth);
    const Color color = style.color.value_or(FromImGui(ImGui::GetStyleColorVec4(ImGuiCol_Text)));
    // Read before Dummy, which reserves the room and moves the cursor on.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(width, std::max(textSize.y, size)));
    // Drawn by hand: the text is clipped to the label's width and never parsed.
    const ImVec4 clip(at.x, at.y, at.x + width, at.y + std::max(textSize.y, size));
    ImGui::GetWindowDrawList()->AddText(
        font, size, at, ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)),
        text.data(), text.data() + text.size(), 0, &clip);
    GuiItem item = Item(GuiItemKind::Label, text, LastItemRect());
    item.fontSize = size;
    item.color = color;
    gui->Record(std::move(item));
}

bool DebugGui::Button(const std::string& text, float width) {
    DebugGui* gui = Drawing();
    if (!gui)
        return false;
    ItemId itemId(gui->BeforeItem());
    // A height of 0 lets ImGui choose its usual button height.
    const bool pressed = ImGui::Button(text.c_str(), ImVec2(width, 0));
    gui->Record(Item(GuiItemKind::Button, text, LastItemRect()));
    return pressed;
}

std::string DebugGui::TextField(const std::string& text, float width) {
    DebugGui* gui = Drawing();
    if (!gui)
        return text;
    ItemId itemId(gui->BeforeItem());
    return gui->EditText(text, width);
}

std::string DebugGui::EditText(const std::string& text, float width) {
    // The same label under the same pushed number gives the id InputText uses, so it is stable
    // while the field keeps its place.
    const ImGuiID id = ImGui::GetID("##field");
    auto last = lastFieldTexts_.find(id);
    // If the last frame returned "12a" and the caller now passes "0", the two differ and the
    // editor reloads. A field without a record from the last frame has nothing to compare and does
    // not.
    FieldReload reload{&text, last != lastFieldTexts_.end() && last->second != text};
    std::string edited = text;
    if (width > 0)
        ImGui::SetNextItemWidth(width);
    ImGui::InputText("##field", &edited,
                     ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_CallbackAlways,
                     ReloadField, &reload);
    // Kept for the comparison in the next frame.
    fieldTexts_[id] = edited;
    Record(Item(GuiItemKind::TextField, edited, LastItemRect()));
    return edited;
}

bool DebugGui::Toggle(bool value, const std::string& text) {
    DebugGui* gui = Drawing();
    if (!gui)
        return value;
    ItemId itemId(gui->BeforeItem());
    // Flips the local copy of value, which is then recorded and returned.
    ImGui::Checkbox(text.c_str(), &value);
    GuiItem item = Item(GuiItemKind::Toggle, text, LastItemRect());
    item.on = value;
    gui->Record(std::move(item));
    return value;
}

void DebugGui::Space(float width, float height) {
    DebugGui* gui = Drawing();
    if (!gui)
        return;
    gui->BeforeItem();
    ImGui::Dummy(ImVec2(width, height));
}

float DebugGui::ItemSpacing() {
    return Drawing() ? ImGui::GetStyle().ItemSpacing.x : 0;
}

float DebugGui::RowHeight() {
    return Drawing() ? ImGui::GetFrameHeightWithSpacing() : 0;
}

GuiGroup::GuiGroup(GuiLayout layout) {
    DebugGui* gui = DebugGui::Drawing();
    if (!gui)
        return;
    // The group takes its place in the surrounding group before its own scope is pushed; the other
    // way round it would count as its own first item.
    gui->BeforeItem();
    ImGui::BeginGroup();
    gui->scope().groups.push_back({layout == GuiLayout::Horizontal, 0});
    open_ = true;
}

GuiGroup::~GuiGroup() {
    if (!open_)
        return;
    if (DebugGui* gui = DebugGui::Drawing())
        gui->scope().groups.pop_back();
    ImGui::EndGroup();
}

GuiScrollView::GuiScrollView(Vector2& position, float height) : position_(position) {
    DebugGui* gui = DebugGui::Drawing();
    if (!gui)
        return;
    {
        // The number is popped before BeginChild because ImGui keeps an id stack per window, and a
        // later pop would act on the child's.
        ItemId itemId(gui->BeforeItem());
        id_ = ImGui::GetID("##scroll");
    }
    auto last = gui->LastScroll(id_);
    // Applied only when the caller's position differs from the one recorded at the last close, or
    // there is none. Setting it regardless would undo wheel scrolling: after a close at (0, 40),
    // passing (0, 40) leaves ImGui's offset alone, while (0, 0) jumps to the top.
    if (!last || *last != position)
        ImGui::SetNextWindowScroll(ToImGui(position));
    // The result can be ignored because EndChild is due whatever BeginChild returns.
    ImGui::BeginChild(id_, ImVec2(0, height), false, ImGuiWindowFlags_HorizontalScrollbar);
    gui->scope().groups.push_back({});
    open_ = true;
}

GuiScrollView::~GuiScrollView() {
    if (!open_)
        return;
    // Read before EndChild, while the child is still the current window. The caller's vector is
    // held by reference and must outlive the view.
    position_ = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    if (DebugGui* gui = DebugGui::Drawing()) {
        gui->KeepScroll(id_, position_);
        gui->scope().groups.pop_back();
    }
    ImGui::EndChild();
}

}  // namespace velmor
