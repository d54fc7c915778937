#pragma once

#include "platform/gui/debug_gui_host.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace velmor {

class DebugGui;

// Shows the debug GUI in a window through Dear ImGui's SDL backends (its SDL_Renderer
// backend draws it), over whatever the window shows.
class DebugGuiOnWindow : public DebugGuiHost {
  public:
    DebugGuiOnWindow(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer) {}
    ~DebugGuiOnWindow() override;

    // Takes the GUI on (leaving any other); null lets the current one go.
    void Host(DebugGui* gui);
    DebugGui* gui() const { return gui_; }

    // Hands a window event to the GUI; true when the GUI takes the mouse or the
    // keyboard for it, so the game should not see it.
    bool Offer(const SDL_Event& event);
    // Draws the frame the GUI ended in this frame.
    void Draw();

    void NewGuiFrame() override;
    void EndHosting() override;

  private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    DebugGui* gui_ = nullptr;
    bool backends_ = false;
};

}  // namespace velmor
