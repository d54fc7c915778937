/*
 * Paints the running transition over the frame with quads and triangles. Draw chooses the routine
 * by the effect's name; fade, squares and image mask work without a picture, the others run only
 * when the effect carries one, and an unknown name paints nothing. The shapes are worked out
 * afresh from the effect's progress on each call, so the only thing kept for reuse is the small
 * render target that Pixelate and Blur share through Coarse. Draw stores the target's size first,
 * because the routines read it from the members.
 */
#include "platform/render/transition_drawer.h"

#include "platform/sdl/sdl.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_batch.h"
#include "platform/render/render_window.h"
#include "platform/render/texture_atlas.h"
#include "platform/transitions/image_mask_effect.h"
#include "platform/transitions/transition_runner.h"

namespace velmor {

namespace {

constexpr float kPi = 3.14159265358979f;

Color ColorValue(const TransitionEffect& effect, const std::string& name, Color fallback) {
    auto it = effect.values().find(name);
    if (it == effect.values().end())
        return fallback;
    return {it->second.x, it->second.y, it->second.z, it->second.w};
}

float ValueOr(const TransitionEffect& effect, const std::string& name, float fallback) {
    return effect.values().contains(name) ? effect.Value(name) : fallback;
}

// A fixed spread of numbers in [0, 1) by index, so a slice or square keeps its delay.
float Spread(int i) {
    // Unsigned arithmetic wraps, so the products scatter neighbouring indexes. The remainder
    // allows 0 to 0.9999, and index 0 gives 0.
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x % 10000) / 10000.0f;
}

// The part of the region at (u, v) of the whole picture.
Vector2 At(const AtlasRegion& region, float u, float v) {
    return {region.u0 + (region.u1 - region.u0) * u, region.v0 + (region.v1 - region.v0) * v};
}

}  // namespace

TransitionDrawer::~TransitionDrawer() {
    if (small_)
        SDL_DestroyTexture(small_);
}

void TransitionDrawer::Draw(int width, int height) {
    TransitionRunner* runner = TransitionRunner::Find();
    if (!runner || !runner->current())
        return;
    const TransitionEffect& effect = *runner->current();
    width_ = width;
    height_ = height;
    const std::string& name = effect.name();
    if (name == "fade")
        Fade(effect);
    else if (name == "squares")
        Squares(effect);
    else if (name == "image mask")
        ImageMask(effect);
    else if (effect.picture()) {
        const AtlasRegion& picture = atlas_.Find(effect.picture());
        if (name == "vertical slices")
            VerticalSlices(effect, picture);
        else if (name == "triangle slices")
            TriangleSlices(effect, picture);
        else if (name == "pixelate")
            Pixelate(effect, picture);
        else if (name == "blur")
            Blur(effect, picture);
        else if (name == "ripple")
            Ripple(effect, picture);
        else if (name == "doorway")
            Doorway(effect, picture);
        else if (name == "wind")
            Wind(effect, picture);
    }
    // Sends out what the routine left in the batch before control returns to the caller.
    batch_.Flush();
}

void TransitionDrawer::Fade(const TransitionEffect& effect) {
    Color color = ColorValue(effect, "color", Color::black());
    // Progress scales the colour's own alpha: 0.8 at half way gives 0.4.
    color.a *= std::clamp(effect.Value("progress"), 0.0f, 1.0f);
    batch_.Image(atlas_.White(), {0, 0, float(width_), float(height_)}, color);
}

// Slices fall away one after another, odd ones down, even ones up.
void TransitionDrawer::VerticalSlices(const TransitionEffect& effect, const AtlasRegion& picture) {
    // At least one slice, since the count is a divisor below.
    const int slices = std::max(1, static_cast<int>(effect.Value("slices")));
    const float progress = effect.Value("progress");
    const float w = float(width_) / slices;
    for (int i = 0; i < slices; ++i) {
        // Slice i sets off at progress i / (3 * slices) and needs two thirds of the progress for
        // its way. With 4 slices the last starts at 0.25, and all have reached 1 before the end.
        const float own = std::clamp(progress * 1.5f - 0.5f * i / slices, 0.0f, 1.0f);
        // Squaring makes the start slow. At own = 1 the shift is the full height, which puts the
        // slice just off the screen; negative shifts go up, as y grows downwards.
        const float shift = own * own * height_ * (i % 2 ? 1.0f : -1.0f);
        const float u0 = float(i) / slices, u1 = float(i + 1) / slices;
        const float x0 = i * w, x1 = x0 + w, y0 = shift, y1 = shift + height_;
        batch_.Quad(
            picture.texture, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}},
            {At(picture, u0, 0), At(picture, u1, 0), At(picture, u1, 1), At(picture, u0, 1)},
            Color::white());
    }
}

// Each slice is cut along its diagonal; the halves leave upwards and downwards.
void TransitionDrawer::TriangleSlices(const TransitionEffect& effect, const AtlasRegion& picture) {
    const int slices = std::max(1, static_cast<int>(effect.Value("slices")));
    const float progress = effect.Value("progress");
    const float w = float(width_) / slices, h = float(height_);
    for (int i = 0; i < slices; ++i) {
        // The slices set off one after another, timed as in VerticalSlices.
        const float own = std::clamp(progress * 1.5f - 0.5f * i / slices, 0.0f, 1.0f);
        const float shift = own * own * h;
        const float u0 = float(i) / slices, u1 = float(i + 1) / slices;
        const float x0 = i * w, x1 = x0 + w;
        // The upper left half moves up and the lower right half below moves down. With no shift
        // they meet along the line from top right to bottom left and show the whole picture.
        batch_.Triangle(picture.texture, {{x0, -shift}, {x1, -shift}, {x0, h - shift}},
                        {At(picture, u0, 0), At(picture, u1, 0), At(picture, u0, 1)},
                        Color::white());
        batch_.Triangle(picture.texture, {{x1, shift}, {x1, h + shift}, {x0, h + shift}},
                        {At(picture, u1, 0), At(picture, u1, 1), At(picture, u0, 1)},
                        Color::white());
    }
}

void TransitionDrawer::Pixelate(const TransitionEffect& effect, const AtlasRegion& picture) {
    // The floor avoids a division by zero and limits the picture to 1000 cells across.
    const float amount = std::max(effect.Value("pixelation"), 0.001f);
    auto scale = effect.values().find("scale");
    const float sx = scale == effect.values().end() ? 1 : scale->second.x;
    const float sy = scale == effect.values().end() ? 1 : scale->second.y;
    // An amount of 0.02 gives 50 blocks across; amounts of 1 and above give a single one.
    Coarse(picture, std::max(1.0f, 1.0f / amount), true, sx, sy, ValueOr(effect, "alpha", 1));
}

void TransitionDrawer::Blur(const TransitionEffect& effect, const AtlasRegion& picture) {
    const float blur = std::clamp(effect.Value("blur"), 0.0f, 1.0f);
    // No blur keeps the full width in cells, full blur leaves a 25th: 1920 becomes 76.8, rounded
    // to 77.
    Coarse(picture, float(width_) / (1 + blur * 24), false, 1, 1, ValueOr(effect, "alpha", 1));
}

// Draws the picture into a small target and stretches that over the screen, so the lost detail
// shows as blocks or as blur. The scales size the result about the screen's centre.
void TransitionDrawer::Coarse(const AtlasRegion& picture, float cells, bool blocks, float scaleX,
                              float scaleY, float alpha) {
    // Quads collected so far belong to the current target and must go out before it is switched.
    batch_.Flush();
    SDL_Renderer* renderer = batch_.renderer();
    const int w = std::clamp(static_cast<int>(std::lround(cells)), 1, std::max(width_, 1));
    // Keeps the screen's proportions: 50 cells across 1920 x 1080 give 28.125, so 28 rows, and
    // never fewer than one.
    const int h = std::clamp(static_cast<int>(std::lround(cells * height_ / std::max(width_, 1))),
                             1, std::max(height_, 1));
    // The target is kept between calls and made anew only when the rounded size changes.
    if (!small_ || smallWidth_ != w || smallHeight_ != h) {
        if (small_)
            SDL_DestroyTexture(small_);
        small_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!small_)
            throw RenderError(std::string("cannot make a drawing target: ") + SDL_GetError());
        smallWidth_ = w;
        smallHeight_ = h;
    }
    // Remembered so that drawing can return to whatever target the caller had set.
    SDL_Texture* frame = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, small_);
    // The target still holds what was drawn last time, so it is cleared to full transparency.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    batch_.Image(picture, {0, 0, float(w), float(h)}, Color::white());
    // Must happen before the target is switched back, or the picture would land on the frame at
    // its small size.
    batch_.Flush();
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetTextureBlendMode(small_, SDL_BLENDMODE_BLEND);
    // Nearest keeps hard block edges, linear blends the cells into each other.
    SDL_SetTextureScaleMode(small_, blocks ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const float dw = width_ * scaleX, dh = height_ * scaleY;
    // Half the spare space goes on each side: at width 800 and scale 0.5 the result is 400 wide
    // and starts at 200.
    batch_.Image({small_, 0, 0, 1, 1}, {(width_ - dw) / 2, (height_ - dh) / 2, dw, dh},
                 {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)});
    // Sent at once, while small_ still exists and holds this picture; the next call may redraw or
    // destroy it.
    batch_.Flush();
}

// Squares of the colour grow in a scattered order until they cover the screen, then
// shrink away the same way.
void TransitionDrawer::Squares(const TransitionEffect& effect) {
    auto size = effect.values().find("squareSize");
    // Without a size the grid is 13 by 9; a given size is cut to whole numbers, at least 1 each
    // way.
    const int columns = std::max(1, size == effect.values().end() ? 13 : int(size->second.x));
    const int rows = std::max(1, size == effect.values().end() ? 9 : int(size->second.y));
    const float smooth = std::max(effect.Value("smoothness"), 0.01f);
    const float progress = effect.Value("progress");
    const Color color = ColorValue(effect, "color", Color::black());
    const float w = float(width_) / columns, h = float(height_) / rows;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float start = Spread(row * columns + column);
            // Each square grows over its own stretch of progress. With smooth = 0.5 and start =
            // 0.4 it appears at 0.4 / 1.5, about 0.27, and is full at 0.9 / 1.5 = 0.6. As start
            // stays below 1, every square is full at progress 1.
            const float cover = std::clamp((progress * (1 + smooth) - start) / smooth, 0.0f, 1.0f);
            if (cover <= 0)
                continue;
            // Covering squares overlap by a pixel so no seam shows.
            const float cw = (w + 1) * cover, ch = (h + 1) * cover;
            const float cx = (column + 0.5f) * w, cy = (row + 0.5f) * h;
            batch_.Image(atlas_.White(), {cx - cw / 2, cy - ch / 2, cw, ch}, color);
        }
}

// The picture waves sideways in bands, calming and fading as the effect ends.
void TransitionDrawer::Ripple(const TransitionEffect& effect, const AtlasRegion& picture) {
    constexpr int kBands = 64;
    const float progress = effect.Value("progress");
    // The shift is in pixels: an amplitude of 100 sways by up to 20 at the start, 10 half way and
    // 0 at the end.
    const float amplitude = effect.Value("amplitude") * 0.2f * (1 - progress);
    const float speed = effect.Value("speed");
    const float alpha = 1 - progress;
    const float h = float(height_) / kBands;
    for (int band = 0; band < kBands; ++band) {
        const float v0 = float(band) / kBands, v1 = float(band + 1) / kBands;
        // 6 * kPi over the height makes three full waves from top to bottom; progress times speed
        // moves them along.
        const float shift = amplitude * std::sin(v0 * 6 * kPi + progress * speed * 0.2f);
        const float y0 = band * h, y1 = y0 + h, x0 = shift, x1 = shift + width_;
        batch_.Quad(
            picture.texture, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}},
            {At(picture, 0, v0), At(picture, 1, v0), At(picture, 1, v1), At(picture, 0, v1)},
            {1, 1, 1, alpha});
    }
}

// The picture parts in the middle like two doors swinging away.
void TransitionDrawer::Doorway(const TransitionEffect& effect, const AtlasRegion& picture) {
    const float progress = std::clamp(effect.Value("progress"), 0.0f, 1.0f);
    const float perspective = effect.Value("perspective");
    // Each door starts at half the width and narrows to nothing, staying fixed at its outer edge
    // of the screen.
    const float w = float(width_) / 2 * (1 - progress), h = float(height_);
    // The inner edge shrinks by this much at top and bottom. Progress 0.5 with perspective 2 gives
    // 0.15 of the height; the cap of 0.45 leaves that edge at least a tenth of the height.
    const float inner = h * std::min(0.45f, progress * perspective * 0.15f);
    // Squared, so the doors stay visible for long: half way the alpha is still 0.75.
    const float alpha = 1 - progress * progress;
    batch_.Quad(picture.texture, {{0, 0}, {w, inner}, {w, h - inner}, {0, h}},
                {At(picture, 0, 0), At(picture, 0.5f, 0), At(picture, 0.5f, 1), At(picture, 0, 1)},
                {1, 1, 1, alpha});
    const float right = float(width_);
    batch_.Quad(picture.texture,
                {{right - w, inner}, {right, 0}, {right, h}, {right - w, h - inner}},
                {At(picture, 0.5f, 0), At(picture, 1, 0), At(picture, 1, 1), At(picture, 0.5f, 1)},
                {1, 1, 1, alpha});
}

// Streaks of the picture blow away to the right, each at its own pace.
void TransitionDrawer::Wind(const TransitionEffect& effect, const AtlasRegion& picture) {
    // The count is a divisor and also the number of quads, hence both limits.
    const int segments = std::clamp(static_cast<int>(effect.Value("segments")), 1, 1000);
    const float progress = effect.Value("progress");
    const float size = effect.Value("size");
    const bool curved = effect.Value("curved") != 0;
    const float h = float(height_) / segments;
    for (int i = 0; i < segments; ++i) {
        const float v0 = float(i) / segments, v1 = float(i + 1) / segments;
        // A larger size spreads the starts further apart. With size = 1 and a spread of 0.5 a
        // streak moves from progress 0.25 to 0.75.
        float own = std::clamp(progress * (1 + size) - Spread(i) * size, 0.0f, 1.0f);
        // Streaks near the middle of the height run ahead by up to a tenth of the progress, while
        // the top one gains nothing; the second clamp keeps the sum within 1.
        if (curved)
            own = std::clamp(own + 0.1f * std::sin(v0 * kPi) * progress, 0.0f, 1.0f);
        const float shift = own * own * width_;
        const float y0 = i * h, y1 = y0 + h, x0 = shift, x1 = shift + width_;
        batch_.Quad(
            picture.texture, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}},
            {At(picture, 0, v0), At(picture, 1, v0), At(picture, 1, v1), At(picture, 0, v1)},
            {1, 1, 1, 1 - own});
    }
}

// The mask's shape grows from the centre in the background colour; at full size it
// covers the whole screen.
void TransitionDrawer::ImageMask(const TransitionEffect& effect) {
    const float progress = std::clamp(effect.Value("progress"), 0.0f, 1.0f);
    const Color color = ColorValue(effect, "backgroundColor", Color::black());
    const Rect screen{0, 0, float(width_), float(height_)};
    // A mask may have clear parts at any size, so the end state is a plain fill.
    if (progress >= 1) {
        batch_.Image(atlas_.White(), screen, color);
        return;
    }
    const auto* mask = dynamic_cast<const ImageMaskEffect*>(&effect);
    // On 800 x 600 at progress 0.4 the side is 0.4 * 2.5 * 800 = 800, centred at x = 0 and y =
    // -100.
    const float side = progress * 2.5f * std::max(width_, height_);
    const Rect grown{(width_ - side) / 2, (height_ - side) / 2, side, side};
    // Without a mask picture a plain square grows in its place.
    if (mask && mask->mask)
        batch_.Image(atlas_.Find(mask->mask), grown, color);
    else
        batch_.Image(atlas_.White(), grown, color);
}

}  // namespace velmor
