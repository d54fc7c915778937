// Frame times of the window view beside a plain loop of SDL_RenderCopyEx calls on SDL's
// OpenGL renderer, both drawing 2,000 sprites of 20 textures (random place, rotation,
// scale and tint) and one line of text; and of the patch screen's pages.
//
//   render_bench sprites|plain [WIDTHxHEIGHT]   one run; prints "mean_ms median_ms"
//   render_bench patch [WIDTHxHEIGHT]           the patch screen's prompt and download pages
//
// bench/render/run starts Xvfb and runs these beside LÖVE.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/render/text_cache.h"
#include "platform/render/window_view.h"
#include "platform/ui/ui_package.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_text.h"

using namespace velmor;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Draws a seeded scene through bare SDL or through the engine's window view and prints frame
// times. main picks the mode: Plain and Sprites share Placements and TexturePixels and differ in
// who does the drawing, while Patch steps through two pages of a UI screen. Each mode finishes its
// setup, then hands Measure a closure that produces one whole frame and passes the times to
// Report. The engine modes build a Stage first and drive its engine one RunFrame at a time.
constexpr int kSprites = 2000;
constexpr int kTextures = 20;
constexpr int kTextureSize = 64;
constexpr int kWarmUp = 30;
constexpr int kMeasured = 300;
constexpr float kPi = 3.14159265f;
const char* const kText = "velmor render bench: 2000 sprites, 20 textures";

// x and y are the sprite's centre in window pixels with y pointing down, and degrees turn
// clockwise, as SDL takes them; Sprites converts both for the engine.
struct Placement {
    int texture;
    float x, y, degrees, scale;
    uint8_t r, g, b;
};

// The same scene for every contender.
std::vector<Placement> Placements(int width, int height) {
    // The constant seed repeats the scene from run to run. The braces below evaluate left to
    // right, so the order of the fields is also the order of the draws: reordering them changes
    // the scene.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Placement> placements;
    // Neighbouring sprites use different textures, and each texture serves 2000 / 20 = 100
    // sprites. Scale runs from 0.5 to 1.5 and the tints from 64 to 255.
    for (int i = 0; i < kSprites; ++i)
        placements.push_back({i % kTextures, unit(random) * width, unit(random) * height,
                              unit(random) * 360, 0.5f + unit(random),
                              uint8_t(64 + unit(random) * 191), uint8_t(64 + unit(random) * 191),
                              uint8_t(64 + unit(random) * 191)});
    return placements;
}

// A soft disc with a ring, its shade set by the index (bench/render/main.lua draws the same).
std::vector<uint8_t> TexturePixels(int index) {
    std::vector<uint8_t> rgba(kTextureSize * kTextureSize * 4);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            // Measures from pixel centres, which keeps the disc symmetric: column 0 gives -31.5
            // and column 63 gives 31.5.
            float dx = x + 0.5f - kTextureSize / 2.0f, dy = y + 0.5f - kTextureSize / 2.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            // Opaque up to a distance of 29 and clear from 30, with a one-pixel ramp between: 29.5
            // gives 0.5.
            float alpha = std::clamp(30 - d, 0.0f, 1.0f);
            float ring = d > 20 && d < 24 ? 0.5f : 1.0f;
            uint8_t* p = &rgba[(y * kTextureSize + x) * 4];
            p[0] = uint8_t(255 * ring);
            // The shades stay within a byte for indices up to 19: green reaches 128 + 114 = 242,
            // and blue falls to 255 - 190 = 65.
            p[1] = uint8_t((128 + index * 6) * ring);
            p[2] = uint8_t((255 - index * 10) * ring);
            p[3] = uint8_t(255 * alpha);
        }
    return rgba;
}

// Takes its own copy because nth_element reorders it. With 300 times the median is element 150,
// the upper of the two middle ones. An empty vector is not allowed.
void Report(std::vector<double> times) {
    double mean = std::accumulate(times.begin(), times.end(), 0.0) / times.size();
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    std::printf("%.3f %.3f\n", mean, times[times.size() / 2]);
}

// Runs frame() warm-up and measured times; the time of a frame is from its start to the next's.
template <class Frame>
std::vector<double> Measure(Frame frame) {
    for (int i = 0; i < kWarmUp; ++i)
        frame();
    std::vector<double> times;
    // The clock starts after the warm-up, so first-use costs of those frames stay out of the
    // figures.
    auto start = SteadyClock::now();
    for (int i = 0; i < kMeasured; ++i) {
        frame();
        auto now = SteadyClock::now();
        times.push_back(std::chrono::duration<double, std::milli>(now - start).count());
        start = now;
    }
    return times;
}

// Does not return, so callers use their pointers after the check without an else. SDL_ttf reports
// through the same SDL error string.
void Die(const std::string& what) {
    std::fprintf(stderr, "render_bench: %s: %s\n", what.c_str(), SDL_GetError());
    std::exit(1);
}

int Plain(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
        Die("no display");
    // Hints must be set before SDL_CreateRenderer, which reads them. With vsync on, the times
    // would show the display's refresh; batching is asked for explicitly because naming a driver
    // otherwise turns it off in SDL 2.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("plain", 0, 0, width, height, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer)
        Die("no OpenGL renderer");
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) {
        auto pixels = TexturePixels(i);
        SDL_Texture* texture = SDL_CreateTexture(
            renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTextureSize, kTextureSize);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures.push_back(texture);
    }
    TTF_Font* font = TTF_OpenFont(FindTextFont().c_str(), 32);
    if (!font)
        Die("no font");
    // The line is rasterised once, outside the measured frames, which then pay for a single copy.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, kText, {255, 255, 255, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Rect textRect{20, 20, surface->w, surface->h};
    auto placements = Placements(width, height);
    Report(Measure([&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Placement& p : placements) {
            SDL_Texture* texture = textures[p.texture];
            // The tint is state of the texture, which many sprites share, so it is set again
            // before each copy.
            SDL_SetTextureColorMod(texture, p.r, p.g, p.b);
            float size = kTextureSize * p.scale;
            // Turns the centre into a top-left corner: at scale 1.5 the size is 96, so the corner
            // lies 48 pixels up and left. The null centre below rotates about the middle of this
            // rectangle.
            SDL_FRect to{p.x - size / 2, p.y - size / 2, size, size};
            SDL_RenderCopyExF(renderer, texture, nullptr, &to, p.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderCopy(renderer, text, nullptr, &textRect);
        SDL_RenderPresent(renderer);
    }));
    return 0;
}

// The engine on its virtual clock with a camera of 100 pixels a world unit.
struct Stage {
    Stage(int width, int height) {
        engine.screen() = {width, height};
        engine.app().resourcesPath = VELMOR_SOURCE_DIR "/resources";
        auto camera = SceneObject::Create("Camera");
        camera->set_tag("MainCamera");
        camera->transform().localPosition = {0, 0, -10};
        // Half the view height in world units: 1080 / 200 = 5.4, so 10.8 units span 1080 pixels.
        camera->AddComponent<Camera>()->orthographicSize = height / 200.0f;
        WindowViewOptions options;
        view = std::make_unique<WindowView>(engine, options);
        view->Attach();
    }
    // Declared before view, so it is built first and destroyed last; view is constructed on it.
    Engine engine;
    std::unique_ptr<WindowView> view;
};

int Sprites(int width, int height) {
    Stage stage(width, height);
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < kTextures; ++i)
        textures.push_back(std::make_shared<Texture>(kTextureSize, kTextureSize, TexturePixels(i)));
    for (const Placement& p : Placements(width, height)) {
        auto object = SceneObject::Create("Sprite");
        // Moves the origin to the window's centre and flips y. At 1920x1080 the pixel (0, 0)
        // becomes (-9.6, 5.4).
        object->transform().localPosition = {(p.x - width / 2.0f) / 100,
                                             (height / 2.0f - p.y) / 100, 0};
        // Negated because a positive angle turns counter-clockwise once y points up.
        object->transform().localRotation = Quaternion::Euler({0, 0, -p.degrees});
        object->transform().localScale = {p.scale, p.scale, 1};
        auto sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Create(textures[p.texture], Rect(0, 0, kTextureSize, kTextureSize),
                                        {0.5f, 0.5f}, 100);
        sprite->color = {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
    }
    const std::string folder = std::filesystem::temp_directory_path() / "velmor-render-bench";
    std::filesystem::create_directories(folder);
    stage.engine.app().resourcesPath = folder;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // AddPackage. kText goes into the JSON unescaped and must contain no quotes or backslashes.
    std::ofstream(folder + "/Bench.ui.json")
        << R"({"name": "Bench", "components": {"Main": {"children": [{"name": "line",
            "kind": "text", "x": 20, "y": 20, "width": 1200, "height": 40, "fontSize": 32,
            "text": ")"
        << kText << R"("}]}}})";
    UiPackage::AddPackage("Bench");
    auto panel = SceneObject::Create("UI")->AddComponent<UiPanel>();
    panel->packageName = "Bench";
    panel->componentName = "Main";
    panel->CreateUI();
    Report(Measure([&] { stage.engine.RunFrame(); }));
    // Goes to stderr to keep stdout to the two numbers. The draw call count covers warm-up frames
    // too, hence the divisor of 330.
    std::fprintf(stderr, "render_bench: %s renderer, %d draw calls a frame\n",
                 stage.view->window().rendererName().c_str(),
                 stage.view->drawCalls() / (kWarmUp + kMeasured));
    return 0;
}

// The patch screen as the demo shows it, on its prompt and on its download bar.
int Patch(int width, int height) {
    Stage stage(width, height);
    auto picture = Resources::LoadTexture("PreloadAssets/loading_img1");
    auto background = SceneObject::Create("Picture")->AddComponent<SpriteRenderer>();
    background->sprite = Sprite::Create(
        picture, Rect(0, 0, float(picture->width()), float(picture->height())), {0.5f, 0.5f}, 100);
    // The larger ratio makes the picture fill the window, cutting off what overhangs. A 1000x500
    // picture at 1920x1080 gets max(1.92, 2.16) = 2.16 and is drawn 2160x1080.
    const float cover =
        std::max(float(width) / picture->width(), float(height) / picture->height());
    background->transform().localScale = {cover, cover, 1};
    UiRoot::Current().SetContentScaleFactor(1136, 640);
    UiPackage::AddPackage("PreloadAssets/UI/Patch");
    auto panel = SceneObject::Create("UIPanel")->AddComponent<UiPanel>();
    panel->packageName = "Patch";
    panel->componentName = "Main";
    panel->fitScreen = UiFitMode::FitHeightAndCentre;
    panel->CreateUI();
    auto tips = panel->ui()->GetController("tips_controller");
    for (const char* page : {"get_version", "download"}) {
        tips->set_selectedPage(page);
        // Restarts for each page, so both see the same sequence of values.
        int frame = 0;
        auto times = Measure([&] {
            auto bar = panel->ui()->GetChildAs<UiProgressBar>("download_bar");
            // Runs 1 to 99, then wraps to 0, so the bar and label change on every frame and the
            // cost of updating them is part of the time.
            bar->set_value(++frame % 100);
            panel->ui()
                ->GetChildAs<UiText>("down_load_label")
                ->set_text(std::to_string(frame % 100) + "KB/100KB(" + std::to_string(frame % 100) +
                           "%)");
            stage.engine.RunFrame();
        });
        std::printf("%s ", page);
        Report(times);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "sprites";
    int width = 1920, height = 1080;
    // Both numbers must parse: "800" alone matches one and exits with 2. Without the argument the
    // size stays 1920x1080.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2)
        return 2;
    if (mode == "plain")
        return Plain(width, height);
    if (mode == "patch")
        return Patch(width, height);
    // Any other mode word ends up here too.
    return Sprites(width, height);
}
