#pragma once

#include <string>

struct SDL_Window;
struct ImDrawData;

namespace velmor {

class Input;

// The SDL2 window that shows the debug GUI, drawn with OpenGL. It feeds the GUI with
// the window's mouse and keyboard, and the engine's input with F1, Escape and Enter
// (the last two only while the GUI is not taking the keyboard); closing it quits.
class DebugGuiWindow {
  public:
    // Opens the window; throws DebugGuiError when there is no display or no OpenGL.
    DebugGuiWindow(const std::string& title, int width, int height);
    ~DebugGuiWindow();
    DebugGuiWindow(const DebugGuiWindow&) = delete;
    DebugGuiWindow& operator=(const DebugGuiWindow&) = delete;

    // Takes the window's events and starts the GUI backends' frame.
    void BeginFrame(Input& input);
    void Present(ImDrawData* drawData);

  private:
    using GlViewport = void (*)(int, int, int, int);
    using GlClearColor = void (*)(float, float, float, float);
    using GlClear = void (*)(unsigned);

    void Open(const std::string& title, int width, int height);
    void Close();

    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    bool videoStarted_ = false;
    bool platformBackend_ = false;
    bool rendererBackend_ = false;
    GlViewport glViewport_ = nullptr;
    GlClearColor glClearColor_ = nullptr;
    GlClear glClear_ = nullptr;
};

}  // namespace velmor
