/*
 * Fits the orthographic camera to the design width at start, then measures the visible area that
 * GetScreenSize reports. Start must resize before it calls SetBasicValues, or the measured size
 * would be that of the old view.
 */
#include "presentation/game_camera.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/sound/sound_manager.h"

namespace velmor {

namespace {
// The shortest decimal text that reads back as the same float, never in exponent form
// for the sizes logged here ("640", not "6.4e+02").
std::string FloatText(float value) {
    return fmt::format("{}", value);
}
}  // namespace

void GameCamera::Start() {
    float screenHeight = static_cast<float>(Screen::Height());
    Log::Info("screenHeight = " + FloatText(screenHeight));
    auto camera = sceneObject().GetComponent<Camera>();
    if (camera) {
        float size = camera->orthographicSize;
        float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        float cameraWidth = (size + size) * aspect;
        Log::Info("cameraWidth = " + FloatText(cameraWidth));
        if (cameraWidth < devWidth) {
            // Solves 2 * size * aspect = devWidth. At 1080 by 1920 the aspect is 0.5625, so a size
            // of 5 shows 5.625 units, less than 6.4, and the size becomes about 5.69.
            float newSize = devWidth / (aspect + aspect);
            Log::Info("new orthographicSize = " + FloatText(newSize));
            camera->orthographicSize = newSize;
        }
    }
    SetBasicValues();
    SoundManager::Initialise();
}

void GameCamera::SetBasicValues() {
    Camera* main = Camera::main();
    if (!main)
        return;
    Vector3 p = main->transform().position();
    // The top right corner of the view, taken at the camera's distance from the plane z = 0.
    Vector3 corner = main->ViewportToWorldPoint({1, 1, std::fabs(p.z)});
    // The opposite edges are mirrored about the camera's position, which presumes an unrotated
    // camera.
    float left = p.x - (corner.x - p.x);
    float bottom = p.y - (corner.y - p.y);
    width = corner.x - left;
    height = corner.y - bottom;
    screenSize = {width, height};
}

}  // namespace velmor
