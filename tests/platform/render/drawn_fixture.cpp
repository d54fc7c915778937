/*
 * Runs an engine with an offscreen window view and lets tests read the pixels it drew. Tests add
 * packages and open panels, queue mouse events, call Frame to process and draw, then sample with
 * At. Both At and Find read the last kept frame, so a frame must have been drawn before them.
 */
#include "drawn_fixture.h"

#include <fstream>

#include "platform/engine/scene_object.h"
#include "platform/ui/ui_package.h"

namespace velmor::test {

Drawn::Drawn(int width, int height, WindowViewOptions options) {
    engine.screen() = {width, height};
    engine.app().resourcesPath = dir.path().string();
    view = std::make_unique<WindowView>(engine, options);
    view->KeepFrames(true);
    view->Attach();
}

Drawn::~Drawn() {
    view.reset();
}

void Drawn::AddPackage(const std::string& name, const std::string& json) {
    std::ofstream(dir / (name + ".ui.json")) << json;
    // The temporary stream above is closed at the end of its statement, so the file is complete
    // before the package is added.
    UiPackage::AddPackage(name);
}

std::shared_ptr<UiPanel> Drawn::OpenPanel(const std::string& package, const std::string& component,
                                          UiFitMode fit) {
    auto panel = SceneObject::Create("UI")->AddComponent<UiPanel>();
    panel->packageName = package;
    panel->componentName = component;
    panel->fitScreen = fit;
    // Comes last, once the package, component and fit it builds from are set.
    panel->CreateUI();
    return panel;
}

const Texture& Drawn::Frame() {
    engine.RunFrame();
    return *view->lastFrame();
}

Pixel Drawn::At(int x, int y) const {
    const Texture& frame = *view->lastFrame();
    // Rows run from the top with four bytes a pixel: in a 400-wide frame, (1, 2) starts at byte (2
    // * 400 + 1) * 4 = 3204.
    const uint8_t* p = &frame.pixels()[(static_cast<size_t>(y) * frame.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Drawn::Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = SDL_GetWindowID(view->window().window());
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = SDL_GetWindowID(view->window().window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    // Only queues the event; it shows its effect in the next frame.
    SDL_PushEvent(&event);
}

}  // namespace velmor::test
