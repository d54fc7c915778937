#include "platform/engine/texture.h"

#include <stdexcept>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

namespace velmor {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)) {}

void Texture::ReplacePixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != rgba_.size())
        throw std::invalid_argument("the texture " + name_ + " holds " +
                                    std::to_string(rgba_.size()) + " bytes of pixels, not " +
                                    std::to_string(rgba.size()));
    rgba_ = std::move(rgba);
    ++revision_;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& encoded,
                                         const std::string& name) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()),
                                            &width, &height, &channels, 4);
    if (!pixels)
        throw std::runtime_error("cannot decode the picture " + name + ": " +
                                 stbi_failure_reason());
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(width, height, std::move(rgba), name);
}

}  // namespace velmor
