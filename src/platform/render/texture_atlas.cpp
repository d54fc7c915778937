/*
 * Gives each engine texture a place on the GPU and keeps it up to date. Find returns a known
 * texture's region at once, rewrites its pixels in place when the revision has moved on, and sends
 * a new texture through Upload, which either makes it a texture of its own or puts it on a shelf
 * of a shared page. Entries are keyed by address but hold weak pointers, so the atlas keeps no
 * texture alive. Sweep clears out entries whose texture has died.
 */
#include "platform/render/texture_atlas.h"

#include "platform/sdl/sdl.h"

#include <algorithm>

#include "platform/render/render_window.h"

namespace velmor {

namespace {

constexpr int kLargestPage = 4096;
// Textures above this size either way get a texture of their own.
constexpr int kLargestPacked = 512;
// Each packed texture is framed by a copy of its edge pixels, so that filtering at
// its border never reads its neighbour.
constexpr int kBorder = 1;
constexpr int kWhiteSize = 4;

// The texture's pixels with its edges repeated kBorder pixels outwards.
std::vector<uint8_t> Framed(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    const int fw = w + 2 * kBorder, fh = h + 2 * kBorder;
    std::vector<uint8_t> framed(static_cast<size_t>(fw) * fh * 4);
    const auto& source = texture.pixels();
    for (int y = 0; y < fh; ++y) {
        // Clamping repeats the edges: a source 2 pixels high is read as rows 0, 0, 1, 1.
        const int sy = std::clamp(y - kBorder, 0, h - 1);
        for (int x = 0; x < fw; ++x) {
            const int sx = std::clamp(x - kBorder, 0, w - 1);
            std::copy_n(&source[(static_cast<size_t>(sy) * w + sx) * 4], 4,
                        &framed[(static_cast<size_t>(y) * fw + x) * 4]);
        }
    }
    return framed;
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    pageSize_ = kLargestPage;
    // A reported maximum of 0 means no stated limit, so the default size stays.
    if (info.max_texture_width > 0)
        pageSize_ = std::min({pageSize_, info.max_texture_width, info.max_texture_height});
}

TextureAtlas::~TextureAtlas() {
    // Entries on a page only borrow the page's texture, which is destroyed once in the loop below.
    for (auto& [key, entry] : entries_)
        if (!entry.page)
            SDL_DestroyTexture(entry.region.texture);
    for (auto& page : pages_)
        SDL_DestroyTexture(page->texture);
}

SDL_Texture* TextureAtlas::CreateTexture(int width, int height) const {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        throw RenderError(std::string("cannot upload a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const AtlasRegion& TextureAtlas::Find(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    // A new texture can get the address of a dead one; the weak pointer tells them apart, where
    // the key alone would return the old region.
    if (it != entries_.end() && it->second.texture.lock() == texture) {
        if (it->second.revision != texture->revision())
            Refresh(*texture, it->second);
        // Plain colours drawn next can then share this page's SDL texture. A texture of its own
        // leaves white_ as it was.
        if (it->second.page)
            white_ = it->second.page->white;
        return it->second.region;
    }
    // The entry belongs to a dead texture at the same address. It must be swept before the insert
    // below overwrites it, or its page count or own SDL texture would be lost.
    if (it != entries_.end())
        Sweep();
    Entry entry{texture, {}, nullptr};
    Upload(*texture, entry);
    if (entry.page)
        white_ = entry.page->white;
    return entries_.insert_or_assign(texture.get(), entry).first->second.region;
}

void TextureAtlas::Upload(const Texture& texture, Entry& entry) {
    const int w = std::max(texture.width(), 1), h = std::max(texture.height(), 1);
    // SDL reads w * h * 4 bytes from the pixels, so a shorter buffer would be read past its end.
    if (texture.pixels().size() < static_cast<size_t>(w) * h * 4)
        throw RenderError("the texture " + texture.name() + " has fewer pixels than its size");
    entry.revision = texture.revision();
    if (w > kLargestPacked || h > kLargestPacked) {
        SDL_Texture* own = CreateTexture(w, h);
        SDL_UpdateTexture(own, nullptr, texture.pixels().data(), w * 4);
        entry.page = nullptr;
        entry.region = {own, 0, 0, 1, 1};
        return;
    }
    // The place includes the border: a 64 x 32 texture takes 66 x 34.
    entry.page = PlaceOnPage(w + 2 * kBorder, h + 2 * kBorder, entry.x, entry.y);
    Refresh(texture, entry);
    ++entry.page->live;
    const float size = static_cast<float>(pageSize_);
    const int x = entry.x, y = entry.y;
    // The region leaves the border out. At x = 4 on a 4096 page, a width of 64 runs from 5 / 4096
    // to 69 / 4096.
    entry.region = {entry.page->texture, (x + kBorder) / size, (y + kBorder) / size,
                    (x + kBorder + w) / size, (y + kBorder + h) / size};
}

// Writes the texture's pixels into the place it has (a texture keeps its size).
void TextureAtlas::Refresh(const Texture& texture, Entry& entry) const {
    entry.revision = texture.revision();
    if (!entry.page) {
        SDL_UpdateTexture(entry.region.texture, nullptr, texture.pixels().data(),
                          std::max(texture.width(), 1) * 4);
        return;
    }
    const SDL_Rect area{entry.x, entry.y, std::max(texture.width(), 1) + 2 * kBorder,
                        std::max(texture.height(), 1) + 2 * kBorder};
    SDL_UpdateTexture(entry.page->texture, &area, Framed(texture).data(), area.w * 4);
}

TextureAtlas::Page* TextureAtlas::PlaceOnPage(int width, int height, int& x, int& y) {
    for (auto& page : pages_) {
        // When the row is full, a new shelf opens below the tallest item of the old one: on a 4096
        // page, 66 more pixels at shelfX = 4090 do not fit, so shelfX returns to 0 and shelfY
        // grows by shelfHeight.
        if (page->shelfX + width > pageSize_) {
            page->shelfY += page->shelfHeight;
            page->shelfX = 0;
            page->shelfHeight = 0;
        }
        if (page->shelfY + height > pageSize_)
            continue;
        x = page->shelfX;
        y = page->shelfY;
        page->shelfX += width;
        page->shelfHeight = std::max(page->shelfHeight, height);
        return page.get();
    }
    Page& page = NewPage();
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return &page;
}

TextureAtlas::Page& TextureAtlas::NewPage() {
    auto page = std::make_unique<Page>();
    page->texture = CreateTexture(pageSize_, pageSize_);
    // The white patch takes the page's first corner.
    std::vector<uint8_t> white(kWhiteSize * kWhiteSize * 4, 255);
    const SDL_Rect area{0, 0, kWhiteSize, kWhiteSize};
    SDL_UpdateTexture(page->texture, &area, white.data(), kWhiteSize * 4);
    // All four corners sit on the patch's centre, two pixels from its edges, so linear filtering
    // reads only white.
    const float centre = (kWhiteSize / 2.0f) / pageSize_;
    page->white = {page->texture, centre, centre, centre, centre};
    page->shelfX = kWhiteSize;
    page->shelfHeight = kWhiteSize;
    pages_.push_back(std::move(page));
    return *pages_.back();
}

const AtlasRegion& TextureAtlas::White() {
    // White can be asked for before any texture was packed; the first page is then made for its
    // patch alone.
    if (!white_.texture)
        white_ = (pages_.empty() ? NewPage() : *pages_.front()).white;
    return white_;
}

void TextureAtlas::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.texture.expired()) {
            ++it;
            continue;
        }
        // The place itself is not handed out again; its space returns only when the whole page
        // goes.
        if (it->second.page)
            --it->second.page->live;
        else
            SDL_DestroyTexture(it->second.region.texture);
        it = entries_.erase(it);
    }
    // The first page stays for its white patch.
    for (size_t i = pages_.size(); i-- > 1;) {
        // Walking backwards keeps the indexes still to be visited valid after an erase.
        if (pages_[i]->live > 0)
            continue;
        SDL_DestroyTexture(pages_[i]->texture);
        pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The old patch may have been on a page just destroyed, so white_ is taken from the first page
    // again.
    white_ = pages_.empty() ? AtlasRegion{} : pages_.front()->white;
}

}  // namespace velmor
