#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace velmor {

// Decoded RGBA pixels.
class Texture : public Object {
  public:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});

    // Decodes PNG or JPEG bytes; throws with the name and the decoder's reason.
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& encoded,
                                           const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    // New pixels of the same size (a video's next frame); throws when the size differs.
    // Each replacement counts up `revision`, by which views know to upload them again.
    void ReplacePixels(std::vector<uint8_t> rgba);
    uint64_t revision() const { return revision_; }

  private:
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    std::string name_;
    uint64_t revision_ = 0;
};

}  // namespace velmor
