#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/gui/gui_item.h"

struct ImGuiContext;
struct ImDrawData;

namespace velmor {

class Engine;
class DebugGuiHost;

// The debug GUI cannot start (a font that does not load).
class DebugGuiError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct DebugGuiOptions {
    // A TrueType font with the glyphs to show (Chinese captions need one); empty for the
    // built-in font, which has Latin glyphs only.
    std::string fontFile;
    float fontSize = 13;
};

struct LabelStyle {
    float width = 0;                            // 0: as wide as the text
    float maxWidth = 0;                         // 0: no limit
    float fontSize = 0;                         // 0: the GUI's font size
    std::optional<Color> color = std::nullopt;  // the default text colour when empty
};

// The immediate-mode debug GUI of an engine. Every frame it begins with the frame and
// ends in the GUI stage, after the components' OnGUI; what is drawn in between (from
// OnGUI, or from any moment of the frame) is one pass. Controls are identified by their
// order within their window, so a control keeps its state while the same controls are
// drawn in the same order.
//
//   mWinRect = DebugGui::Window(1, mWinRect, "Tools", [&](int) {
//       GuiGroup row(GuiLayout::Horizontal);
//       name = DebugGui::TextField(name, 120);
//       if (DebugGui::Button("Save", 50))
//           Save();
//   });
//
// Outside a frame (no GUI attached, or between frames) the drawing functions draw
// nothing and give back what they were given.
class DebugGui {
  public:
    // Makes the engine's GUI; throws DebugGuiError when it cannot start, and
    // std::logic_error when the engine has one already. It ends with the engine.
    static DebugGui& Attach(Engine& engine, const DebugGuiOptions& options = {});
    // The current engine's GUI, or null.
    static DebugGui* Find();

    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    // Shown in a window: the host feeds the input and draws the frames. Without one the
    // GUI runs headless (frames, no drawing). A host that ends must take itself off first.
    void SetHost(DebugGuiHost* host);
    bool windowed() const { return host_ != nullptr; }
    // Makes the GUI's context the current one, for a host's calls into the GUI.
    void MakeCurrent() const;
    // What the frame that ended in this frame's GUI stage draws, or null.
    ImDrawData* drawData() const { return drawData_; }
    float fontSize() const { return fontSize_; }
    // What the last finished frame drew, in drawing order.
    const std::vector<GuiItem>& items() const { return lastItems_; }
    // At the start of the next frame: brings the window to the front and ends any text
    // editing, as a click on the window's free space would.
    void FocusWindow(int id);

    // A movable window at rect with the title; content draws its controls. Returns the
    // rectangle after this pass, moved when its drag strip was dragged.
    static Rect Window(int id, const Rect& rect, const std::string& title,
                       const std::function<void(int id)>& content);
    // Makes a strip of the window being drawn (in window coordinates, clipped to the
    // window) the handle that drags it. Draw it outside scroll views.
    static void DragStrip(const Rect& strip);
    static void Label(const std::string& text, const LabelStyle& style = {});
    // True in the pass in which the button was clicked. A width of 0 fits the caption.
    static bool Button(const std::string& text, float width = 0);
    // The text after this pass's editing. A width of 0 takes the window's default.
    static std::string TextField(const std::string& text, float width = 0);
    static bool Toggle(bool value, const std::string& text);
    // Empty room of the given size.
    static void Space(float width, float height = 0);
    // The room between two items side by side, and the height of a row of controls with
    // the room below it (0 outside a frame).
    static float ItemSpacing();
    static float RowHeight();

  private:
    friend class GuiGroup;
    friend class GuiScrollView;

    struct GroupScope {
        bool horizontal = false;
        int items = 0;
    };
    struct WindowScope {
        int id = -1;
        Rect rect;
        int nextItem = 0;
        std::vector<GroupScope> groups{GroupScope{}};
    };

    DebugGui(Engine& engine, const DebugGuiOptions& options);
    void LoadFont(const DebugGuiOptions& options);
    void BeginFrame();
    void EndFrame();

    // The GUI whose frame is open, or null.
    static DebugGui* Drawing();
    WindowScope& scope() { return scopes_.back(); }
    // Places the next item in its group; returns its number within the window.
    int BeforeItem();
    void Record(GuiItem item);
    std::string EditText(const std::string& text, float width);
    std::optional<Vector2> LastScroll(unsigned id) const;
    void KeepScroll(unsigned id, Vector2 position);

    struct ContextDeleter {
        void operator()(ImGuiContext* context) const;
    };
    static std::string WindowName(int id);

    Engine& engine_;
    std::unique_ptr<ImGuiContext, ContextDeleter> context_;
    DebugGuiHost* host_ = nullptr;
    float fontSize_;
    bool frameOpen_ = false;
    ImDrawData* drawData_ = nullptr;
    std::optional<int> focusRequest_;
    std::vector<WindowScope> scopes_;
    std::vector<GuiItem> items_;
    std::vector<GuiItem> lastItems_;
    // What each text field returned and where each scroll view stood, this frame and the
    // last, keyed by control id.
    std::map<unsigned, std::string> fieldTexts_, lastFieldTexts_;
    std::map<unsigned, Vector2> scrolls_, lastScrolls_;

    static inline DebugGui* drawing_ = nullptr;
};

enum class GuiLayout { Horizontal, Vertical };

// While it lives, the items drawn go side by side or one below the other; the group is
// one item of the group around it.
class GuiGroup {
  public:
    explicit GuiGroup(GuiLayout layout);
    ~GuiGroup();
    GuiGroup(const GuiGroup&) = delete;
    GuiGroup& operator=(const GuiGroup&) = delete;

  private:
    bool open_ = false;
};

// A region that scrolls what is drawn in it while it lives, as wide as the rest of its
// window and as high as the rest of it (height 0), the rest less some room for what
// follows (a negative height), or the given height. The position is read when it opens
// (a change made by the caller is applied) and receives the scroll offset when it closes.
class GuiScrollView {
  public:
    explicit GuiScrollView(Vector2& position, float height = 0);
    ~GuiScrollView();
    GuiScrollView(const GuiScrollView&) = delete;
    GuiScrollView& operator=(const GuiScrollView&) = delete;

  private:
    Vector2& position_;
    unsigned id_ = 0;
    bool open_ = false;
};

}  // namespace velmor
