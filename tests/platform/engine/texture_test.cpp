/*
 * Checks the size limit, decoding errors, pixel order and encoding of textures. Two helpers build
 * picture files that consist of little more than a header, so that a huge size can be claimed
 * without the data for it. Decode reads the stated size first and refuses one that is too large;
 * other bad input fails later, in the decoder. Error texts are compared too, as they have to name
 * the picture.
 */
#include "platform/engine/texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    // The highest byte goes first, so 13 becomes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The signature and header chunk of a PNG claiming the size, and no pixels at all.
std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length of the chunk's data: two sizes of 4 bytes and the 5 bytes that follow them.
    AppendBigEndian(png, 13);
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    AppendBigEndian(png, width);
    AppendBigEndian(png, height);
    png.insert(png.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    AppendBigEndian(png, 0);                 // CRC, not checked by the header read
    return png;
}

// A JPEG start, a comment segment and a frame header claiming the size, with no scan.
std::vector<uint8_t> JpegHeaderOnly(uint16_t width, uint16_t height) {
    // The comment segment's length of 4 counts its own two bytes and "hi". Standing before the
    // frame header, it makes the reader step over a segment to find the size.
    std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xFE, 0, 4, 'h', 'i', 0xFF, 0xC2, 0, 11, 8};
    // JPEG states the height before the width, the reverse of PNG.
    jpeg.insert(jpeg.end(), {static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                             static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width)});
    jpeg.insert(jpeg.end(), {1, 1, 0x11, 0});
    return jpeg;
}

// Gives an empty string when nothing was thrown, so a call that wrongly succeeds fails the
// comparison with the expected text.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(Texture, SizesAboveTheLimitAreRefusedFromTheHeaderBeforeDecoding) {
    // A side of 8193 is refused even when the other is 1, so the limit holds for each side and not
    // for the area. Decoded at four bytes a pixel, the third case would need 40 GB, which is why
    // the header has to be enough.
    struct Case {
        std::vector<uint8_t> bytes;
        std::string error;
    } cases[] = {
        {PngHeaderOnly(8193, 1), "texture too large: big (8193x1)"},
        {PngHeaderOnly(1, 8193), "texture too large: big (1x8193)"},
        {PngHeaderOnly(100000, 100000), "texture too large: big (100000x100000)"},
        {JpegHeaderOnly(9000, 20), "texture too large: big (9000x20)"},
        {JpegHeaderOnly(20, 65535), "texture too large: big (20x65535)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { Texture::Decode(c.bytes, "big"); }), c.error);
    EXPECT_TRUE(ErrorOf([] {
                    Texture::Decode(JpegHeaderOnly(20, 20), "small");
                }).starts_with("cannot decode the picture small: "))
        << "a small stated size goes on to the decoder";
    EXPECT_EQ(ErrorOf([] { Texture::Create(9000, 2, "blank"); }),
              "texture too large: blank (9000x2)");
    EXPECT_EQ(ErrorOf([] { Texture::Create(0, 2, "blank"); }),
              "texture size must be positive: blank (0x2)");

    // The limit itself is still allowed, both when creating a texture and when decoding one.
    auto widest = Texture::Create(Texture::kMaxSize, 1, "widest");
    EXPECT_EQ(Texture::Decode(widest->EncodeToPNG(), "widest")->width(), Texture::kMaxSize);
}

TEST(Texture, BytesThatDoNotDecodeAreAnErrorNamingThePicture) {
    // No bytes, bytes of no known format, and a valid header of a permitted size with no pixels
    // behind it.
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 'p', 'e'}, PngHeaderOnly(4, 4)})
        EXPECT_TRUE(ErrorOf([&] {
                        Texture::Decode(bytes, "cards/back.png");
                    }).starts_with("cannot decode the picture cards/back.png: "))
            << bytes.size();
}

TEST(Texture, PixelsCountFromTheBottomLeftAndSurviveEncoding) {
    auto texture = Texture::Create(3, 2, "pixels");
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(2, 1, {0, 0, 1, 0.5f});
    // With four bytes a pixel, this is the red byte of column 0 in stored row 1. That row is y 0
    // in a picture 2 high, where SetPixel put the red.
    EXPECT_EQ(texture->pixels()[(1 * 3 + 0) * 4], 255) << "the bottom row is stored last";
    EXPECT_EQ(texture->GetPixels().front(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixels().back().b, 1.0f);
    EXPECT_THROW(texture->GetPixel(3, 0), std::out_of_range);
    EXPECT_THROW(texture->SetPixel(0, -1, {}), std::out_of_range);
    // A 3 by 2 picture needs exactly 6 colours.
    EXPECT_THROW(texture->SetPixels(std::vector<Color>(5)), std::invalid_argument);

    auto decoded = Texture::Decode(texture->EncodeToPNG(), "again");
    // PNG loses nothing, so the bytes must match, the half-transparent pixel included.
    EXPECT_EQ(decoded->pixels(), texture->pixels());

    auto solid = Texture::Create(16, 16);
    solid->SetPixels(std::vector<Color>(256, Color{0.2f, 0.6f, 1, 1}));
    Color jpeg = Texture::Decode(solid->EncodeToJPG(90), "jpeg")->GetPixel(8, 8);
    // JPEG is lossy, so the colour is only required to be close. One flat colour and a pixel from
    // the middle keep the error small.
    EXPECT_NEAR(jpeg.g, 0.6f, 0.02f);
    EXPECT_THROW(solid->EncodeToJPG(0), std::invalid_argument);
}

TEST(Texture, LoadImageReplacesThePictureOrLeavesItWhole) {
    auto source = Texture::Create(4, 2);
    source->SetPixel(1, 1, Color::white());
    auto texture = Texture::Create(1, 1, "target");
    texture->LoadImage(source->EncodeToPNG());
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->GetPixel(1, 1), Color::white());
    // Undecodable bytes and an excessive size raise different exceptions, yet both must leave the
    // loaded 4 by 2 picture as it was. The new picture therefore has to be complete before it
    // replaces the old one.
    EXPECT_THROW(texture->LoadImage({'x'}), std::runtime_error);
    EXPECT_THROW(texture->LoadImage(PngHeaderOnly(9999, 9999)), std::length_error);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->GetPixel(1, 1), Color::white());
}

}  // namespace
}  // namespace velmor
