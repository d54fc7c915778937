/*
 * Opens an SDL2 window with an OpenGL context, hooks Dear ImGui's two backends to it and handles
 * both ends of a frame. BeginFrame drains SDL's event queue into the GUI and, through ForwardKey
 * and KeyOf, into the engine's Input; Present draws the finished GUI data and swaps buffers. Open
 * records each resource in a member as it acquires it, so that Close can undo whatever part was
 * reached. An ImGui context has to exist before the window is built, because the backends keep
 * their state in it.
 */
#include "platform/gui/debug_gui_window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <optional>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/gui/debug_gui.h"

namespace velmor {

namespace {

constexpr unsigned kColorBufferBit = 0x00004000;

// SDL's error text is copied before anything else runs, since a later SDL call could replace it;
// an empty one is left out of the message.
[[noreturn]] void Fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    throw DebugGuiError("cannot open the debug GUI window: " + what +
                        (reason.empty() ? "" : ": " + reason));
}

// Without a display SDL falls back on drivers that show nothing; a window there is only
// what was asked for when the driver was named.
bool ShowsNothingUnasked() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // With "dummy" running and SDL_VIDEODRIVER unset this is true; with SDL_VIDEODRIVER=dummy it
    // is false and the window opens.
    return (driver == "offscreen" || driver == "dummy") && !(requested && driver == requested);
}

// Call it only while a context is current, as SDL requires for the lookup. A missing function
// throws here instead of being called through a null pointer in Present.
template <class Function>
Function GlFunction(const char* name) {
    auto function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    if (!function)
        Fail(std::string("OpenGL has no ") + name);
    return function;
}

// The ranges rely on both enums numbering these keys without gaps: SDLK_c is SDLK_a + 2 and so
// becomes KeyCode::A + 2. Other keys are searched in the table; one found nowhere gives nullopt,
// which ForwardKey drops.
std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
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
    return std::nullopt;
}

void ForwardKey(const SDL_KeyboardEvent& event, Input& input) {
    // Auto-repeat sends further key-down events while a key stays down; passed on, each would
    // count as a new tap.
    if (event.repeat)
        return;
    std::optional<KeyCode> key = KeyOf(event.keysym.sym);
    if (!key)
        return;
    // F1 opens the editor even while the GUI types; other keys are the GUI's then.
    if (*key != KeyCode::F1 && ImGui::GetIO().WantCaptureKeyboard)
        return;
    const bool down = event.type == SDL_KEYDOWN;
    // A press and release between two frames still counts as one press.
    if (down)
        input.Tap(*key);
    input.SetHeld(*key, down);
}

}  // namespace

DebugGuiWindow::DebugGuiWindow(const std::string& title, int width, int height) {
    try {
        Open(title, width, height);
    } catch (const std::exception&) {
        // A constructor that throws gets no destructor call, so what Open acquired is released
        // here.
        Close();
        throw;
    }
}

DebugGuiWindow::~DebugGuiWindow() {
    Close();
}

void DebugGuiWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("no display");
    videoStarted_ = true;
    if (ShowsNothingUnasked()) {
        // Clears what the drivers tried earlier may have left, so that Fail does not append an
        // unrelated reason.
        SDL_ClearError();
        Fail("no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window_)
        Fail("no window");
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_)
        Fail("no OpenGL context");
    SDL_GL_MakeCurrent(window_, glContext_);
    // The engine paces its frames itself.
    SDL_GL_SetSwapInterval(0);
    glViewport_ = GlFunction<GlViewport>("glViewport");
    glClearColor_ = GlFunction<GlClearColor>("glClearColor");
    glClear_ = GlFunction<GlClear>("glClear");
    platformBackend_ = ImGui_ImplSDL2_InitForOpenGL(window_, glContext_);
    if (!platformBackend_)
        Fail("the GUI's window backend did not start");
    rendererBackend_ = ImGui_ImplOpenGL3_Init("#version 130");
    if (!rendererBackend_)
        Fail("the GUI's OpenGL backend did not start");
}

// Undoes Open backwards: the backends go first, since the renderer frees its OpenGL objects in the
// context that is deleted next. Each member is reset, so another call does nothing.
void DebugGuiWindow::Close() {
    if (rendererBackend_)
        ImGui_ImplOpenGL3_Shutdown();
    if (platformBackend_)
        ImGui_ImplSDL2_Shutdown();
    rendererBackend_ = platformBackend_ = false;
    if (glContext_)
        SDL_GL_DeleteContext(glContext_);
    glContext_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void DebugGuiWindow::BeginFrame(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The GUI sees the event first, but WantCaptureKeyboard, which ForwardKey reads, is
        // updated in ImGui::NewFrame and so still describes the previous frame.
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            Application::Quit(0);
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
            ForwardKey(event.key, input);
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
}

void DebugGuiWindow::Present(ImDrawData* drawData) {
    SDL_GL_MakeCurrent(window_, glContext_);
    int width = 0;
    int height = 0;
    // Asked anew for each frame, so a resize needs no handler; the size is in pixels, which can
    // differ from the window's size in screen units.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    glViewport_(0, 0, width, height);
    glClearColor_(0.1f, 0.1f, 0.12f, 1);
    glClear_(kColorBufferBit);
    if (drawData)
        ImGui_ImplOpenGL3_RenderDrawData(drawData);
    SDL_GL_SwapWindow(window_);
}

}  // namespace velmor
