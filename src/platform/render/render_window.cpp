#include "platform/render/render_window.h"

#include "platform/sdl/sdl.h"
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

#include <array>
#include <vector>

namespace velmor {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    throw RenderError("cannot draw: " + what + (reason.empty() ? "" : ": " + reason));
}

// Without a display SDL falls back on drivers that show nothing; a visible window
// there is only what was asked for when the driver was named.
bool ShowsNothingUnasked() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(requested && driver == requested);
}

// SDL unloads the display and OpenGL drivers when the video stops, and the memory they
// keep to the end is then held by code the leak checker can neither see nor name. Under
// the address sanitizer every library loaded by then stays loaded until exit.
void KeepDriversLoaded() {
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// The session bus library keeps a buffer it never frees from the video's start; the leak
// checker skips what is allocated while the window and its renderer open.
class DriverAllocationsUnchecked {
  public:
#ifdef __SANITIZE_ADDRESS__
    DriverAllocationsUnchecked() {
        __lsan_disable();
    }
    ~DriverAllocationsUnchecked() {
        __lsan_enable();
    }
#else
    DriverAllocationsUnchecked() {}
#endif
    DriverAllocationsUnchecked(const DriverAllocationsUnchecked&) = delete;
    DriverAllocationsUnchecked& operator=(const DriverAllocationsUnchecked&) = delete;
};

}  // namespace

RenderWindow::RenderWindow(const RenderWindowOptions& options) : visible_(options.visible) {
    try {
        Open(options);
    } catch (const std::exception&) {
        Close();
        throw;
    }
}

RenderWindow::~RenderWindow() {
    Close();
}

void RenderWindow::Open(const RenderWindowOptions& options) {
    LoadSdlOr<RenderError>("cannot draw: ");
    DriverAllocationsUnchecked drivers;
    if (!visible_)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!visible_)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0)
        Fail(visible_ ? "no display" : "no offscreen video");
    videoStarted_ = true;
    if (visible_ && ShowsNothingUnasked()) {
        SDL_ClearError();
        Fail("no display (--offscreen draws without one)");
    }
    Uint32 flags = visible_ ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_)
        Fail("no window");
    CreateRenderer(options.vsync);
    KeepDriversLoaded();
}

void RenderWindow::CreateRenderer(bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
    // Naming a driver turns batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const char* driver : {"opengl", "opengles2", "software"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        const bool software = std::string(driver) == "software";
        Uint32 flags = SDL_RENDERER_TARGETTEXTURE |
                       (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (renderer_)
            break;
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!renderer_)
        Fail("no renderer");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name ? info.name : "";
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderWindow::Close() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

int RenderWindow::width() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return width;
}

int RenderWindow::height() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return height;
}

void RenderWindow::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::shared_ptr<Texture> RenderWindow::ReadPixels(const std::string& name) const {
    int width = 0, height = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0)
        Fail("the frame cannot be read back");
    return std::make_shared<Texture>(width, height, std::move(rgba), name);
}

}  // namespace velmor
