#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace velmor {

// A text drawn once: white glyphs on a clear ground, tinted when drawn.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Texts drawn with one TrueType font through SDL2_ttf, kept per text, size and
// wrapping width for as long as they are drawn; EndFrame lets go of those no frame
// has used for a while.
class TextCache {
  public:
    // Throws RenderError when the font cannot be read.
    TextCache(SDL_Renderer* renderer, std::string fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at the pixel size, broken into lines no wider than wrapWidth (0: only at
    // line breaks); null for an empty text.
    const TextImage* Get(const std::string& text, int pixelSize, int wrapWidth);
    void EndFrame();

    const std::string& fontFile() const { return fontFile_; }
    size_t size() const { return images_.size(); }

  private:
    struct Entry {
        TextImage image;
        long lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Entry> images_;
    long frame_ = 0;
    bool startedTtf_ = false;
};

// The font file that texts use when none is given: one that covers Chinese
// captions (WenQuanYi Micro Hei), else DejaVu Sans; empty when neither is found.
std::string FindTextFont();

}  // namespace velmor
