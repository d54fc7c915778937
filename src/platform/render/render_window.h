#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/texture.h"

struct SDL_Window;
struct SDL_Renderer;

namespace velmor {

// Drawing cannot start: no display for a window, no renderer.
class RenderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RenderWindowOptions {
    std::string title = "velmor";
    int width = 1136;
    int height = 640;
    // A window on the display; otherwise an offscreen surface of the same size.
    bool visible = true;
    bool vsync = false;
};

// An SDL window (or an offscreen one) with its 2D renderer: OpenGL where the
// machine has it (Mesa's llvmpipe without a GPU), then OpenGL ES, then SDL's
// software renderer.
class RenderWindow {
  public:
    // Throws RenderError.
    explicit RenderWindow(const RenderWindowOptions& options);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // "opengl", "opengles2" or "software".
    const std::string& rendererName() const { return rendererName_; }
    bool visible() const { return visible_; }
    int width() const;
    int height() const;

    void ToggleFullScreen();
    // The pixels drawn so far into the current target, top row first.
    std::shared_ptr<Texture> ReadPixels(const std::string& name) const;

  private:
    void Open(const RenderWindowOptions& options);
    void CreateRenderer(bool vsync);
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool visible_ = true;
    bool videoStarted_ = false;
};

}  // namespace velmor
