#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velmor {

// Where an engine texture lies on the GPU: the SDL texture and the corners of its
// region there (0..1, top-left first).
struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The engine's textures uploaded to the renderer. Small ones share large pages, so
// that sprites of different textures still draw in one batch; each page also holds a
// white patch for plain colours. A big texture gets a texture of its own. A texture
// that is no longer held anywhere else is let go by Sweep, and a page once all its
// textures are.
class TextureAtlas {
  public:
    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Uploads the texture on first use, and its pixels again after they were replaced.
    // Throws RenderError when the GPU refuses it.
    const AtlasRegion& Find(const std::shared_ptr<Texture>& texture);
    // A white area to draw plain colours with (on the page of the last texture found).
    const AtlasRegion& White();
    void Sweep();

    size_t pageCount() const { return pages_.size(); }

  private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        int live = 0;
        AtlasRegion white;
    };
    struct Entry {
        std::weak_ptr<Texture> texture;
        AtlasRegion region;
        Page* page = nullptr;  // null: a texture of its own
        int x = 0, y = 0;      // its place on the page
        uint64_t revision = 0;
    };

    void Upload(const Texture& texture, Entry& entry);
    void Refresh(const Texture& texture, Entry& entry) const;
    Page* PlaceOnPage(int width, int height, int& x, int& y);
    Page& NewPage();
    SDL_Texture* CreateTexture(int width, int height) const;

    SDL_Renderer* renderer_;
    int pageSize_;
    std::map<const Texture*, Entry> entries_;
    std::vector<std::unique_ptr<Page>> pages_;
    AtlasRegion white_;
};

}  // namespace velmor
