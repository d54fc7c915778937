#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/input.h"
#include "platform/engine/texture.h"
#include "platform/render/render_window.h"

union SDL_Event;

namespace velmor {

class DebugGuiOnWindow;
class DrawBatch;
class Engine;
class SceneDrawer;
class ScreenshotWriter;
class TextCache;
class TextureAtlas;
class TransitionDrawer;
class UiDrawer;
class UiPointer;

struct WindowViewOptions {
    // A window on the display; otherwise the frames are drawn offscreen.
    bool visible = true;
    // TrueType font of the UI's texts; empty: FindTextFont().
    std::string fontFile;
    // Pictures of the frames whose pages change, and of the last frame.
    std::optional<std::filesystem::path> screenshots;
    bool vsync = false;
};

// Shows the game in an SDL window, or draws it offscreen, at the end of every frame
// (the engine's View stage): the scene through its cameras, the UI, the running
// screen transition and the debug GUI.
//
// While attached it is the engine's input (keys, the mouse, a touch as the mouse),
// ahead of the source that was there before, which still runs: Escape, F1 and Enter go
// to the engine's input, Enter and a click also work the UI's buttons; F11 toggles
// full screen, a resized window re-fits the UI root, losing focus or being minimised
// pauses the application, and closing the window quits. It captures the screen for
// the transitions and shows the engine's debug GUI. The window is titled with the
// application identifier and sized as the engine's screen.
class WindowView {
  public:
    // Opens the window; throws RenderError.
    explicit WindowView(Engine& engine, WindowViewOptions options = {});
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    void Attach();
    // Writes the last frame's picture when screenshots are asked for.
    void Detach();

    // One drawing pass; the View stage runs it every frame.
    void Draw();
    // Takes the window's events; the engine's input source.
    void ReadEvents(Input& input);

    RenderWindow& window() { return *window_; }
    // The scene and the UI as they are now, drawn into a picture (no transition, no GUI).
    std::shared_ptr<Texture> Capture();
    // The last frame drawn, read back (for tests and screenshots).
    std::shared_ptr<Texture> lastFrame() const { return lastFrame_; }
    // Keep a copy of every frame in lastFrame().
    void KeepFrames(bool keep) { keepFrames_ = keep; }
    int64_t framesDrawn() const { return frames_; }
    bool hasFont() const { return texts_ != nullptr; }
    int drawCalls() const;

  private:
    void DrawContent();
    void HandleEvent(const SDL_Event& event, Input& input);
    void HandleKey(const SDL_Event& event, Input& input);
    void HandleMouse(const SDL_Event& event, Input& input);
    void HandleWindow(const SDL_Event& event);
    void TakeScreenshots();

    Engine& engine_;
    WindowViewOptions options_;
    std::unique_ptr<RenderWindow> window_;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<DrawBatch> batch_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<UiDrawer> ui_;
    std::unique_ptr<TransitionDrawer> transition_;
    std::unique_ptr<DebugGuiOnWindow> gui_;
    std::unique_ptr<UiPointer> pointer_;
    std::unique_ptr<ScreenshotWriter> screenshots_;
    bool attached_ = false;
    int hookId_ = 0;
    Input::Source previousSource_;
    bool paused_ = false;
    bool keepFrames_ = false;
    std::shared_ptr<Texture> lastFrame_;
    int64_t frames_ = 0;
};

}  // namespace velmor
