#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/window_view.h"
#include "platform/ui/ui_panel.h"
#include "support/temp_dir.h"

namespace velmor::test {

// The system's OpenGL driver keeps allocations it never frees; they are not ours.
class IgnoreDriverLeaks {
#ifdef __SANITIZE_ADDRESS__
  public:
    IgnoreDriverLeaks() {
        __lsan_disable();
    }
    ~IgnoreDriverLeaks() {
        __lsan_enable();
    }
#endif
};

struct Pixel {
    int r, g, b, a;
};

// An engine with a screen of the given size drawn offscreen by a window view, whose
// resources are a fresh folder; every frame is read back.
class Drawn {
  public:
    Drawn(int width, int height, WindowViewOptions options = Offscreen());
    ~Drawn();

    static WindowViewOptions Offscreen() {
        WindowViewOptions options;
        options.visible = false;
        return options;
    }

    // Writes "<resources>/<name>.ui.json" and adds the package.
    void AddPackage(const std::string& name, const std::string& json);
    // A panel showing the component of the package, fitted as asked.
    std::shared_ptr<UiPanel> OpenPanel(const std::string& package, const std::string& component,
                                       UiFitMode fit = UiFitMode::None);
    // Runs a frame and gives the picture it drew.
    const Texture& Frame();
    Pixel At(int x, int y) const;
    // The box of the pixels that pass the test, as (left, top, right, bottom) inclusive;
    // left is -1 when there are none.
    struct Box {
        int left = -1, top = -1, right = -1, bottom = -1;
    };
    template <class Test>
    Box Find(Test test) const {
        Box box;
        const Texture& frame = *view->lastFrame();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                if (!test(At(x, y)))
                    continue;
                if (box.left < 0) {
                    box = {x, y, x, y};
                    continue;
                }
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        return box;
    }
    // A left-button event of the window at the point.
    void Mouse(Uint32 type, int x, int y);

    IgnoreDriverLeaks ignoreDriverLeaks;
    TempDir dir;
    Engine engine;
    std::unique_ptr<WindowView> view;
};

inline bool IsNear(Pixel p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

}  // namespace velmor::test
