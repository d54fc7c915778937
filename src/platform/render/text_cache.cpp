/*
 * Turns strings into SDL textures and keeps them while they are in use. Get looks for the text,
 * size and wrapping width first and renders only on a miss, opening the font at that size when it
 * is first needed. Each Get stamps the entry with the current frame number, and EndFrame advances
 * that number and destroys entries left too long, so ageing depends on it being called every
 * frame. An image pointer must not be used after its entry has been dropped.
 */
#include "platform/render/text_cache.h"

#include <stdio.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/render/render_window.h"
#include "platform/sdl/sdl.h"

namespace velmor {

namespace {

// A text no frame has drawn for this many frames is let go.
constexpr long kKeptFrames = 120;
constexpr int kLargestPixelSize = 512;

// fc-match's answer for a family, or empty.
std::string AskFontConfig(const char* family) {
    // The format prints the path alone, with no line end to strip.
    std::string command = std::string("fc-match -f '%{file}' '") + family + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::array<char, 512> buffer{};
    std::string file;
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        file.append(buffer.data(), read);
    pclose(pipe);
    return file;
}

}  // namespace

std::string FindTextFont() {
    namespace fs = std::filesystem;
    // Known paths come first, so no process is started when one of them exists. The error_code
    // overload makes a failed lookup count as not found instead of throwing.
    for (const char* known : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (std::error_code error; fs::is_regular_file(known, error))
            return known;
    for (const char* family : {"WenQuanYi Micro Hei", "DejaVu Sans"}) {
        std::string file = AskFontConfig(family);
        if (std::error_code error; !file.empty() && fs::is_regular_file(file, error))
            return file;
    }
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0)
            throw RenderError(std::string("cannot draw texts: ") + TTF_GetError());
        startedTtf_ = true;
    }
    try {
        // Opens one size early so that an unreadable font fails here. The destructor does not run
        // when a constructor throws, hence the TTF_Quit in the handler.
        Font(16);
    } catch (...) {
        if (startedTtf_)
            TTF_Quit();
        throw;
    }
}

TextCache::~TextCache() {
    for (auto& [key, entry] : images_)
        SDL_DestroyTexture(entry.image.texture);
    // Fonts have to be closed before TTF_Quit, and that is called only if this cache started the
    // library.
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    if (startedTtf_)
        TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!font)
        throw RenderError("cannot read the font " + fontFile_ + ": " + TTF_GetError());
    return fonts_[pixelSize] = font;
}

const TextImage* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth) {
    if (text.empty())
        return nullptr;
    // Negative widths count as 0 and so share one entry with it.
    auto key = std::make_tuple(text, pixelSize, std::max(wrapWidth, 0));
    if (auto it = images_.find(key); it != images_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(Font(pixelSize), text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!surface)
        throw RenderError(std::string("cannot draw a text: ") + TTF_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    TextImage image{texture, surface->w, surface->h};
    // The size was copied into the image above, as the surface is gone after this.
    SDL_FreeSurface(surface);
    if (!texture)
        throw RenderError(std::string("cannot upload a text: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Map nodes do not move, so the pointer stays good when other texts are added.
    return &images_.insert_or_assign(key, Entry{image, frame_}).first->second.image;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(images_, [this](auto& item) {
        // A text last used in frame 10 is still kept at frame 130 and goes at 131.
        if (frame_ - item.second.lastUsed <= kKeptFrames)
            return false;
        SDL_DestroyTexture(item.second.image.texture);
        return true;
    });
}

}  // namespace velmor
