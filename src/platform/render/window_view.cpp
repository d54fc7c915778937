/*
 * Joins an SDL window to the engine in both directions. Attach installs a frame hook that runs
 * Draw, an input source that polls SDL's events, and a screen capture for the transitions; Detach
 * takes them out again. Draw and Capture share DrawContent, which paints the scene and UI onto
 * whichever render target is set, and Draw alone adds the transition and the debug GUI. Key and
 * mouse events are offered to the debug GUI first, and its answer decides how much of them reaches
 * the engine and the UI pointer.
 */
#include "platform/render/window_view.h"

#include "platform/sdl/sdl.h"

#include <optional>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"
#include "platform/gui/debug_gui.h"
#include "platform/render/debug_gui_on_window.h"
#include "platform/render/draw_batch.h"
#include "platform/render/scene_drawer.h"
#include "platform/render/screenshot_writer.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_atlas.h"
#include "platform/render/transition_drawer.h"
#include "platform/render/ui_drawer.h"
#include "platform/transitions/transition_runner.h"
#include "platform/ui/terminal_frame.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_pointer.h"
#include "platform/ui/ui_root.h"

namespace velmor {

namespace {

// Textures no longer held are let go this often, in frames.
constexpr int64_t kSweepEvery = 60;

// The engine's key for a key of the keyboard, if it has one.
std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
    // The three ranges are mapped by offset, so KeyCode must keep its letters, its digits and F2
    // to F12 in unbroken ascending runs. SDLK_F5, for example, lies 3 after SDLK_F2 and becomes
    // KeyCode::F2 + 3.
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (sym - SDLK_0));
    if (sym >= SDLK_F2 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F2) + (sym - SDLK_F2));
    static const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_F1, KeyCode::F1},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Enter},
        {SDLK_KP_ENTER, KeyCode::Enter},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_UP, KeyCode::Up},
        {SDLK_DOWN, KeyCode::Down},
        {SDLK_LEFT, KeyCode::Left},
        {SDLK_RIGHT, KeyCode::Right},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
    };
    for (const auto& [code, key] : keys)
        if (sym == code)
            return key;
    // HandleKey drops a key that has no counterpart here.
    return std::nullopt;
}

// Mouse buttons as scripts number them: left 0, right 1, middle 2.
std::optional<int> ButtonOf(Uint8 sdl) {
    // SDL counts left, middle, right from 1, so subtracting one would swap the right and middle
    // buttons.
    switch (sdl) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

// Clicks the confirm button of the current terminal frame, if there is one and it is shown. A
// click can throw, and catching it here lets the remaining events of the frame still be handled.
void ClickConfirm() {
    auto confirm = CollectTerminalFrame().confirm;
    if (!confirm || !confirm->shown())
        return;
    try {
        confirm->Click();
    } catch (const std::exception& e) {
        LogFailure("the click on " + confirm->name() + " failed: " + e.what(), e);
    }
}

}  // namespace

// The window comes first because the drawers and caches are built on its renderer. It is also
// declared before them in the class, so it is destroyed after them and the renderer outlives their
// textures.
WindowView::WindowView(Engine& engine, WindowViewOptions options)
    : engine_(engine), options_(std::move(options)) {
    RenderWindowOptions window;
    window.title = engine.app().identifier;
    // An engine screen with no size yet still gets a window of at least one pixel.
    window.width = std::max(engine.screen().width, 1);
    window.height = std::max(engine.screen().height, 1);
    window.visible = options_.visible;
    window.vsync = options_.vsync;
    window_ = std::make_unique<RenderWindow>(window);
    SDL_Renderer* renderer = window_->renderer();
    atlas_ = std::make_unique<TextureAtlas>(renderer);
    batch_ = std::make_unique<DrawBatch>(renderer);
    std::string font = options_.fontFile.empty() ? FindTextFont() : options_.fontFile;
    if (font.empty())
        Log::Warning("no font for the UI's texts was found; give one with --font FILE");
    else
        texts_ = std::make_unique<TextCache>(renderer, font);
    scene_ = std::make_unique<SceneDrawer>(*atlas_, *batch_);
    // UiDrawer keeps this raw pointer, so texts_ must be settled before this line. It is null when
    // no font was found, and the UI then draws without texts.
    ui_ = std::make_unique<UiDrawer>(*atlas_, *batch_, texts_.get());
    transition_ = std::make_unique<TransitionDrawer>(*atlas_, *batch_);
    gui_ = std::make_unique<DebugGuiOnWindow>(window_->window(), renderer);
    pointer_ = std::make_unique<UiPointer>();
    if (options_.screenshots)
        screenshots_ = std::make_unique<ScreenshotWriter>(*options_.screenshots);
}

// Detach works on engine_, so it runs only while that engine is still the current one; otherwise
// the reference may no longer be valid.
WindowView::~WindowView() {
    if (attached_ && Engine::HasCurrent() && &Engine::Current() == &engine_)
        Detach();
}

// The three callbacks capture this, so the view must stay at its address and be detached before it
// goes away. A second call does nothing.
void WindowView::Attach() {
    if (attached_)
        return;
    attached_ = true;
    hookId_ = engine_.AddFrameHook(FrameStage::View, [this] { Draw(); });
    // Must be read before SetSource replaces it: ReadEvents keeps calling the old source, and
    // Detach puts it back.
    previousSource_ = engine_.input().source();
    engine_.input().SetSource([this](Input& input) { ReadEvents(input); });
    TransitionRunner::Current().SetScreenCapture([this] { return Capture(); });
}

void WindowView::Detach() {
    if (!attached_)
        return;
    attached_ = false;
    // This picture is drawn anew by Capture, so it shows the scene and UI without transition or
    // GUI. A failure is only logged, because the hooks below must be removed either way.
    if (screenshots_) {
        try {
            screenshots_->Write(*Capture(), frames_, "last");
        } catch (const std::exception& e) {
            Log::Error(std::string("the last frame's picture was not written: ") + e.what());
        }
    }
    engine_.RemoveFrameHook(hookId_);
    engine_.input().SetSource(std::exchange(previousSource_, nullptr));
    // The runner may already be gone at this point, hence the lookup that can come back null.
    if (auto* runner = TransitionRunner::Find())
        runner->SetScreenCapture(nullptr);
    gui_->Host(nullptr);
}

int WindowView::drawCalls() const {
    return batch_->drawCalls();
}

// Paints onto the current render target: the window's output during Draw, a texture during
// Capture. It must not set a target itself.
void WindowView::DrawContent() {
    SDL_Renderer* renderer = window_->renderer();
    Color background = Color::black();
    // Without a main camera the frame is cleared to black.
    if (Camera* main = Camera::main())
        background = main->backgroundColor;
    auto byte = [](float v) {
        // Adding 0.5 before the cut rounds to the nearest step: 0.5 becomes 128 and 1.0 stays 255.
        // The clamp keeps values outside 0 to 1 from wrapping around.
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    SDL_SetRenderDrawColor(renderer, byte(background.r), byte(background.g), byte(background.b),
                           255);
    SDL_RenderClear(renderer);
    int width = 0, height = 0;
    // A null target means the renderer draws to its default output, whose size has to be asked for
    // in another way.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(renderer, &width, &height);
    scene_->Draw(engine_.scene(), width, height);
    ui_->Draw();
}

// The order sets what covers what: scene and UI, then the transition, then the debug GUI. Both
// ways of reading pixels back come before SDL_RenderPresent, because the back buffer's contents
// are undefined after it.
void WindowView::Draw() {
    SDL_Renderer* renderer = window_->renderer();
    DrawContent();
    transition_->Draw(window_->width(), window_->height());
    gui_->Draw();
    // Counted before the screenshot is taken, so the first frame is number 1 in its file.
    ++frames_;
    TakeScreenshots();
    if (keepFrames_)
        lastFrame_ = window_->ReadPixels("frame");
    SDL_RenderPresent(renderer);
    if (texts_)
        texts_->EndFrame();
    // Sweeps at frames 60, 120 and so on.
    if (frames_ % kSweepEvery == 0)
        atlas_->Sweep();
}

void WindowView::TakeScreenshots() {
    if (!screenshots_ || !screenshots_->Changed())
        return;
    try {
        // Reads the finished frame, so transition and GUI are in it, unlike the picture that
        // Detach writes. A failed write is logged and the game goes on.
        screenshots_->Write(*window_->ReadPixels("screenshot"), frames_, screenshots_->lastPages());
    } catch (const std::exception& e) {
        Log::Error(std::string("a screenshot was not written: ") + e.what());
    }
}

std::shared_ptr<Texture> WindowView::Capture() {
    SDL_Renderer* renderer = window_->renderer();
    const int width = window_->width(), height = window_->height();
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target)
        throw RenderError(std::string("cannot capture the screen: ") + SDL_GetError());
    // The earlier target is put back on both ways out, so that a capture in the middle of other
    // drawing does not redirect what follows.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    std::shared_ptr<Texture> picture;
    try {
        DrawContent();
        // Pixels are read while the texture is still the target; after switching back they would
        // come from somewhere else.
        picture = window_->ReadPixels("screen");
    } catch (...) {
        // The texture is a raw SDL handle, so it has to be released by hand before the error goes
        // on.
        SDL_SetRenderTarget(renderer, previous);
        SDL_DestroyTexture(target);
        throw;
    }
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(target);
    return picture;
}

void WindowView::ReadEvents(Input& input) {
    // The earlier source runs first, so this window's events are applied after its input.
    if (previousSource_)
        previousSource_(input);
    // Looked up anew on each read, since the debug GUI can appear or go away while the view is
    // attached.
    gui_->Host(DebugGui::Find());
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, input);
}

// The key, mouse and window handlers offer the event to the GUI themselves, and the default branch
// does it for the rest, so an event is offered at most once.
void WindowView::HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit(0);
            return;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event, input);
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(event, input);
            return;
        default:
            gui_->Offer(event);
    }
}

void WindowView::HandleKey(const SDL_Event& event, Input& input) {
    // Offered before any early return, so the GUI also sees repeats and F11.
    const bool guiTakes = gui_->Offer(event);
    const SDL_KeyboardEvent& key = event.key;
    // SDL repeats a held key's down event; letting it through would count as new presses.
    if (key.repeat)
        return;
    const bool down = key.type == SDL_KEYDOWN;
    // Both press and release of F11 end here, so scripts never see this key.
    if (key.keysym.sym == SDLK_F11) {
        if (down)
            window_->ToggleFullScreen();
        return;
    }
    std::optional<KeyCode> mapped = KeyOf(key.keysym.sym);
    if (!mapped)
        return;
    // F1 shows and hides the GUI, so the GUI never keeps it.
    if (guiTakes && *mapped != KeyCode::F1)
        return;
    // A press and release between two frames still counts as one press.
    if (down)
        input.Tap(*mapped);
    input.SetHeld(*mapped, down);
    if (down && *mapped == KeyCode::Enter)
        ClickConfirm();
}

void WindowView::HandleMouse(const SDL_Event& event, Input& input) {
    const bool guiTakes = gui_->Offer(event);
    const float height = static_cast<float>(window_->height());
    if (event.type == SDL_MOUSEMOTION) {
        const Vector2 point{float(event.motion.x), float(event.motion.y)};
        // SDL counts y down from the top, the engine's input up from the bottom: in a window 600
        // high, y 100 becomes 500. The UI pointer gets the unflipped point.
        input.SetMousePosition({point.x, height - point.y});
        if (!guiTakes)
            pointer_->Move(point);
        return;
    }
    const Vector2 point{float(event.button.x), float(event.button.y)};
    input.SetMousePosition({point.x, height - point.y});
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (auto button = ButtonOf(event.button.button)) {
        // Only the press is withheld when the GUI takes it. A release still goes through, so a
        // button held from before cannot stay stuck down.
        if (guiTakes && down)
            return;
        input.SetMouseButton(*button, down);
        // A press released before the next frame still shows for that frame.
        if (down)
            input.TapMouseButton(*button);
        // The UI reacts to the left button alone; the other two reach only the engine's input.
        if (*button != 0)
            return;
        if (down)
            pointer_->Press(point);
        else
            pointer_->Release(point);
    }
}

void WindowView::HandleWindow(const SDL_Event& event) {
    gui_->Offer(event);
    switch (event.window.event) {
        // SDL sends this for size changes made by the program as well as by the user, so toggling
        // full screen also passes here. The new size is stored before the UI root is fitted to it.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            engine_.screen().width = window_->width();
            engine_.screen().height = window_->height();
            UiRoot::Current().RefitToScreen();
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Minimising a window often brings a focus loss too, and the flag makes the pair pause
            // the engine once. It also means that gaining focus without an earlier loss leaves the
            // engine's pause state alone.
            if (!paused_) {
                paused_ = true;
                engine_.SetPaused(true);
            }
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            if (paused_) {
                paused_ = false;
                engine_.SetPaused(false);
            }
            return;
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit(0);
            return;
        default:
            return;
    }
}

}  // namespace velmor
