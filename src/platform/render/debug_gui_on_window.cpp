/*
 * Connects a DebugGui to an SDL window and renderer. Host attaches or releases the GUI, the first
 * NewGuiFrame starts the ImGui backends, and EndHosting stops them and forgets the GUI. Until a
 * GUI is attached and the backends run, Offer claims no event and Draw does nothing.
 */
#include "platform/render/debug_gui_on_window.h"

#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include "platform/gui/debug_gui.h"
#include "platform/render/render_window.h"
#include "platform/sdl/sdl.h"

namespace velmor {

DebugGuiOnWindow::~DebugGuiOnWindow() {
    Host(nullptr);
}

void DebugGuiOnWindow::Host(DebugGui* gui) {
    if (gui_ == gui)
        return;
    if (gui_)
        gui_->SetHost(nullptr);
    // Assigned only after the old GUI is released: EndHosting nulls gui_, so a call to it during
    // the release would otherwise wipe the new pointer.
    gui_ = gui;
    if (gui_)
        gui_->SetHost(this);
}

void DebugGuiOnWindow::NewGuiFrame() {
    if (!backends_) {
        if (!ImGui_ImplSDL2_InitForSDLRenderer(window_))
            throw RenderError("the debug GUI's window backend did not start");
        if (!ImGui_ImplSDLRenderer_Init(renderer_)) {
            // Undoes the first start, so that a false backends_ still means neither backend runs
            // and a later frame can try both again.
            ImGui_ImplSDL2_Shutdown();
            throw RenderError("the debug GUI's renderer backend did not start");
        }
        backends_ = true;
    }
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
}

void DebugGuiOnWindow::EndHosting() {
    if (backends_) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    backends_ = false;
    gui_ = nullptr;
}

bool DebugGuiOnWindow::Offer(const SDL_Event& event) {
    if (!gui_ || !backends_)
        return false;
    // ImGui keeps its input state per context, so this GUI's context must be current before the
    // event is processed and the capture flags are read.
    gui_->MakeCurrent();
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DebugGuiOnWindow::Draw() {
    if (!gui_ || !backends_ || !gui_->drawData())
        return;
    gui_->MakeCurrent();
    ImGui_ImplSDLRenderer_RenderDrawData(gui_->drawData());
}

}  // namespace velmor
