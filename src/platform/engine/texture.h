#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/object.h"

namespace velmor {

// A picture as RGBA pixels, 8 bits a channel. Pixel (0, 0) is the bottom-left one;
// the bytes are kept top row first, as pictures are encoded. Textures are at most
// kMaxSize pixels each way: a bigger one is refused before its memory is taken.
class Texture : public Object {
  public:
    static constexpr int kMaxSize = 8192;

    // `rgba` holds width * height * 4 bytes, top row first.
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    // A texture of the size with every pixel clear (0, 0, 0, 0).
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // Decodes PNG or JPEG bytes. Throws naming the picture: "texture too large: NAME
    // (WxH)" for a size above the limit, read from the header before anything is
    // decoded, or the decoder's reason.
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& encoded,
                                           const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    // New pixels of the same size (a video's next frame); throws when the size differs.
    // Each replacement counts up `revision`, by which views know to upload them again.
    void ReplacePixels(std::vector<uint8_t> rgba);
    uint64_t revision() const { return revision_; }

    // Throws std::out_of_range for a pixel outside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Every pixel, bottom row first, each row left to right.
    std::vector<Color> GetPixels() const;
    // Takes exactly width * height colours in the order GetPixels gives them.
    void SetPixels(const std::vector<Color>& colors);

    // Replaces size and pixels with the decoded picture; on failure nothing changes.
    void LoadImage(const std::vector<uint8_t>& encoded);
    std::vector<uint8_t> EncodeToPNG() const;
    // Quality 1 to 100; the alpha channel is dropped.
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  private:
    size_t Offset(int x, int y) const;

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    std::string name_;
    uint64_t revision_ = 0;
};

}  // namespace velmor
