/*
 * Holds pictures as RGBA bytes and converts them to and from PNG, JPEG and Color values. Encoded
 * input passes through Decode, which checks the stated size before any pixels are decoded and then
 * builds a Texture whose constructor checks the size and byte count again. Pixel access goes
 * through Offset, the one place that turns bottom-up coordinates into the top-down byte order. The
 * encoders hand the bytes over as they are stored, collecting the output through AppendBytes.
 */
#include "platform/engine/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
// Static: test programs that write pictures define the same functions for themselves.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace velmor {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string Shown(const std::string& name) {
    return name.empty() ? "(unnamed)" : name;
}

// Callers can tell the two refusals apart: invalid_argument for zero or negative sizes,
// length_error for those above kMaxSize. A side of exactly kMaxSize passes.
void CheckSize(int width, int height, const std::string& name) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("texture size must be positive: " + Shown(name) + " (" +
                                    SizeText(width, height) + ")");
    if (width > Texture::kMaxSize || height > Texture::kMaxSize)
        throw std::length_error("texture too large: " + Shown(name) + " (" +
                                SizeText(width, height) + ")");
}

uint8_t ToByte(float channel) {
    // Clamping comes first because a value outside 0..255 would not fit the byte. Rounding goes to
    // the nearest step: 0.5 gives 127.5, which becomes 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Takes at most 4 bytes, as more would shift the first ones out. The bytes 0x01, 0x02 give 1 * 256
// + 2 = 258.
uint32_t BigEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

// The size a PNG or JPEG header states, read without the decoder: it refuses sizes
// above its own limit with a reason that does not say so.
std::optional<std::pair<uint32_t, uint32_t>> HeaderSize(const std::vector<uint8_t>& bytes) {
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Width and height occupy bytes 16 to 23, so 24 bytes are enough for both reads.
    if (bytes.size() >= 24 && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0 &&
        std::memcmp(bytes.data() + 12, "IHDR", 4) == 0)
        return std::make_pair(BigEndian(&bytes[16], 4), BigEndian(&bytes[20], 4));
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    // JPEG: walk the segments to the first start-of-frame marker.
    size_t at = 2;
    // Four bytes are needed for each step: the two of the marker and the two of the length after
    // it.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        uint8_t marker = bytes[at + 1];
        // A marker may be preceded by extra 0xFF fill bytes, so only one byte is skipped and the
        // next is tried as the marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        // C4, C8 and CC lie within the range of frame markers but do not start a frame, so they
        // are skipped like other segments.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // JPEG stores the height before the width, hence the later offset is read first to return
        // width, height.
        if (frame && at + 9 <= bytes.size())
            return std::make_pair(BigEndian(&bytes[at + 7], 2), BigEndian(&bytes[at + 5], 2));
        // The stated length counts its own two bytes but not the marker's. A length of 16
        // therefore moves on by 18.
        at += 2 + BigEndian(&bytes[at + 2], 2);
    }
    return std::nullopt;
}

// The stb write callback, with the output vector as its context. It appends because the encoder
// may deliver its output in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* first = static_cast<const uint8_t*>(data);
    out->insert(out->end(), first, first + size);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)) {
    // Uses name_ since the parameter has been moved from. Passing this check also keeps the int
    // product in the message below in range: at most 8192 * 8192 * 4 = 268435456.
    CheckSize(width, height, name_);
    if (rgba_.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("the pixels of " + name_ + " (" + SizeText(width, height) +
                                    ") need " + std::to_string(width * height * 4) +
                                    " bytes, not " + std::to_string(rgba_.size()));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    // The constructor checks too, but only after the pixel vector has been allocated; a negative
    // size would by then have become a huge count.
    CheckSize(width, height, name);
    return std::make_shared<Texture>(width, height,
                                     std::vector<uint8_t>(static_cast<size_t>(width) * height * 4),
                                     std::move(name));
}

void Texture::ReplacePixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != rgba_.size())
        throw std::invalid_argument("the texture " + name_ + " holds " +
                                    std::to_string(rgba_.size()) + " bytes of pixels, not " +
                                    std::to_string(rgba.size()));
    // Width and height stay as they are, so the new bytes must be laid out for them, top row
    // first.
    rgba_ = std::move(rgba);
    ++revision_;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& encoded,
                                         const std::string& name) {
    constexpr auto kMax = static_cast<uint32_t>(Texture::kMaxSize);
    // Compared as unsigned values, since a header can state a size that does not fit an int. With
    // no readable header size the decoder's own check below decides.
    if (auto stated = HeaderSize(encoded);
        stated && (stated->first > kMax || stated->second > kMax))
        throw std::length_error("texture too large: " + name + " (" +
                                std::to_string(stated->first) + "x" +
                                std::to_string(stated->second) + ")");
    int width = 0, height = 0, channels = 0;
    auto size = static_cast<int>(std::min<size_t>(encoded.size(), INT32_MAX));
    // Reads only the picture's information, so CheckSize can refuse it before the full decode
    // allocates pixels.
    if (!stbi_info_from_memory(encoded.data(), size, &width, &height, &channels))
        throw std::runtime_error("cannot decode the picture " + Shown(name) + ": " +
                                 stbi_failure_reason());
    CheckSize(width, height, name);
    // The final 4 asks for RGBA whatever the file holds; channels still reports the file's own
    // count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(encoded.data(), size, &width, &height, &channels, 4);
    if (!pixels)
        throw std::runtime_error("cannot decode the picture " + Shown(name) + ": " +
                                 stbi_failure_reason());
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(width, height, std::move(rgba), name);
}

size_t Texture::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the texture " + name_ + " (" +
                                SizeText(width_, height_) + ")");
    // Row 0 of the bytes is the top one, so y is flipped. In a 4x3 texture pixel (1, 0) is in row
    // 2, at (2 * 4 + 1) * 4 = 36.
    size_t row = static_cast<size_t>(height_ - 1 - y);
    return (row * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
}

Color Texture::GetPixel(int x, int y) const {
    const uint8_t* p = &rgba_[Offset(x, y)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Rounding to bytes means a colour may not read back exactly: 0.5 is stored as 128 and returned as
// about 0.502.
void Texture::SetPixel(int x, int y, Color color) {
    uint8_t* p = &rgba_[Offset(x, y)];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(width_) * height_);
    // Pixel (x, y) ends up at index y * width + x, which is not the row order of the stored bytes.
    // SetPixels relies on the same loop order.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            colors.push_back(GetPixel(x, y));
    return colors;
}

void Texture::SetPixels(const std::vector<Color>& colors) {
    // Checked before the first write, so a list of the wrong length leaves the picture untouched.
    if (colors.size() != static_cast<size_t>(width_) * height_)
        throw std::invalid_argument("the texture " + name_ + " (" + SizeText(width_, height_) +
                                    ") takes " + std::to_string(width_ * height_) +
                                    " colours, not " + std::to_string(colors.size()));
    size_t i = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, colors[i++]);
}

void Texture::LoadImage(const std::vector<uint8_t>& encoded) {
    // Decoding into a separate texture lets any throw happen before this one is changed. The name
    // is kept.
    auto decoded = Decode(encoded, name_);
    width_ = decoded->width_;
    height_ = decoded->height_;
    rgba_ = std::move(decoded->rgba_);
}

std::vector<uint8_t> Texture::EncodeToPNG() const {
    std::vector<uint8_t> out;
    // The last argument is the length of a row in bytes; rows are packed without padding.
    if (!stbi_write_png_to_func(&AppendBytes, &out, width_, height_, 4, rgba_.data(), width_ * 4))
        throw std::runtime_error("cannot encode the texture " + name_ + " as PNG");
    return out;
}

std::vector<uint8_t> Texture::EncodeToJPG(int quality) const {
    if (quality < 1 || quality > 100)
        throw std::invalid_argument("JPEG quality must be 1 to 100, not " +
                                    std::to_string(quality));
    std::vector<uint8_t> out;
    if (!stbi_write_jpg_to_func(&AppendBytes, &out, width_, height_, 4, rgba_.data(), quality))
        throw std::runtime_error("cannot encode the texture " + name_ + " as JPEG");
    return out;
}

}  // namespace velmor
