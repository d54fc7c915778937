// The window view's window, input and pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "drawn_fixture.h"
#include "platform/base/read_whole_file.h"
#include "platform/engine/scene_object.h"
#include "platform/gui/debug_gui.h"
#include "platform/ui/ui_root.h"

namespace velmor::test {
namespace {

// The on-screen view must fail with RenderError, and that failed attempt must leave the engine
// usable, since the offscreen view is then built on the same one.
TEST(WindowView, AWindowWithoutDisplayIsAnErrorAndOffscreenStillDraws) {
    // Where either variable is set a real window could open and the expected error would not come,
    // so the test is skipped there.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a display is present";
    // Declared first and so destroyed last, after the engine and the offscreen view.
    [[maybe_unused]] IgnoreDriverLeaks ignoreDriverLeaks;
    Engine engine;
    EXPECT_THROW(WindowView(engine, WindowViewOptions{}), RenderError);
    WindowView offscreen(engine, Drawn::Offscreen());
    EXPECT_FALSE(offscreen.window().visible());
    EXPECT_FALSE(offscreen.window().rendererName().empty());
}

// A component that draws what the test gives it in every GUI pass.
class GuiPanel : public Component {
  public:
    // Empty until a test sets it, so GUI passes before that draw nothing.
    std::function<void()> draw;

  protected:
    void OnGUI() override {
        if (draw)
            draw();
    }
};

TEST(WindowView, ShowsTheDebugGuiAndPassesKeysAndQuitToTheEngine) {
    Drawn drawn(400, 300);
    DebugGui& gui = DebugGui::Attach(drawn.engine);
    auto panel = SceneObject::Create("Panel")->AddComponent<GuiPanel>();
    // The window starts at x 10. The pixel check below relies on this: the first pixel brighter
    // than the black screen must lie right of x 5.
    panel->draw = [] { DebugGui::Window(1, {10, 10, 200, 100}, "Window", [](int) {}); };
    drawn.Frame();
    drawn.Frame();
    EXPECT_TRUE(gui.windowed());
    EXPECT_EQ(gui.items().front().text, "Window");
    // The GUI's window is drawn over the black screen.
    EXPECT_GT(drawn.Find([](Pixel p) { return p.r + p.g + p.b > 60; }).left, 5);

    // Events go through SDL's own queue, so the view has to pick them up during the next frame. No
    // key-up event is ever pushed, which is why F1 went down in the first frame and is held in the
    // second.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&key);
    drawn.Frame();
    EXPECT_TRUE(drawn.engine.input().wentDown(KeyCode::F1));
    drawn.Frame();
    EXPECT_TRUE(drawn.engine.input().held(KeyCode::F1));

    // Quitting is seen as an exit status on the engine: the quit event must set it to 0 by the end
    // of the frame.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    drawn.Frame();
    EXPECT_EQ(drawn.engine.quitStatus(), 0);
}

TEST(WindowView, AResizedWindowRefitsTheRootAndFocusPausesTheApplication) {
    Drawn drawn(400, 300);
    // The design size equals the starting window, so the scale starts at 1. At 800x600 it becomes
    // min(800/400, 600/300) = 2.
    UiRoot::Current().SetContentScaleFactor(400, 300);
    struct Pauses : Component {
        std::vector<bool> seen;
        // Records each call in order, so a repeated pause would show up as an extra entry.
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto pauses = SceneObject::Create("Pauses")->AddComponent<Pauses>();
    drawn.Frame();
    SDL_SetWindowSize(drawn.view->window().window(), 800, 600);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Window events carry the id of the window they are meant for, so the real one is filled in.
    event.window.windowID = SDL_GetWindowID(drawn.view->window().window());
    // Losing focus pauses, being minimized while already paused must add nothing, and being
    // restored resumes. Four events therefore give just {true, false}.
    for (Uint8 change : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_LOST,
                         SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        // SDL copies the event into its queue, so one struct can be changed and pushed again.
        event.window.event = change;
        SDL_PushEvent(&event);
    }
    drawn.Frame();
    // Compared with the size the window reports rather than with 800x600, so the test holds if the
    // video driver grants another size.
    EXPECT_EQ(drawn.engine.screen().width, drawn.view->window().width());
    EXPECT_FLOAT_EQ(
        UiRoot::Current().contentScaleFactor(),
        std::min(drawn.view->window().width() / 400.0f, drawn.view->window().height() / 300.0f));
    EXPECT_EQ(pauses->seen, (std::vector<bool>{true, false})) << "one pause, one resume";
}

TEST(WindowView, WritesAPictureWhenThePagesChangeAndOfTheLastFrame) {
    auto options = Drawn::Offscreen();
    TempDir shots;
    options.screenshots = shots.path();
    {
        // The inner scope ends the view before the folder is listed, so the picture of the last
        // frame is there to be found.
        Drawn drawn(200, 100, options);
        drawn.AddPackage("Pages", R"({"name": "Pages", "components": {"Main": {
            "controllers": [{"name": "tips", "pages": [{"name": "ask", "caption": "Go?"}, "go"]}],
            "children": [{"name": "area", "kind": "image", "width": 50, "height": 50,
                          "color": "#FF0000", "pages": {"tips": ["go"]}}]}}})");
        auto ui = drawn.OpenPanel("Pages", "Main")->ui();
        drawn.Frame();
        drawn.Frame();
        // Frames 1 and 2 show "ask", frames 3 and 4 show "go". Pictures are due at 1 and 3, where
        // the page is new, and at 4 as the last frame; frame 2 changes nothing and gets none.
        ui->GetController("tips")->set_selectedPage("go");
        drawn.Frame();
        drawn.Frame();
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots.path()))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order. The zero-padded frame numbers make sorting by name
    // the same as sorting by frame.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"000001-ask.png", "000003-go.png", "000004-last.png"}));
    auto last = Texture::Decode(ReadWholeFileBytes(shots / "000004-last.png"), "last");
    ASSERT_EQ(last->width(), 200);
    EXPECT_EQ(last->pixels()[0], 255) << "the red area at the top left";
}

}  // namespace
}  // namespace velmor::test
