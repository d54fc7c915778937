#pragma once

namespace velmor {

// The display size in pixels, set by the app (--screen WxH).
struct Screen {
    int width = 1136;
    int height = 640;

    static int Width();
    static int Height();
};

}  // namespace velmor
