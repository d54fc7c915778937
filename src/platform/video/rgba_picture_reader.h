/*
 * Declares the reader that owns one video stream and its pixel converter, with size and rate
 * cached for the stream's lifetime.
 */
#pragma once

#include <string>

#include "platform/video/media_stream.h"
#include "platform/video/video_decoder.h"

struct SwsContext;

namespace velmor {

// The decoder module's pictures of a video file: the video stream's frames scaled to RGBA.
class RgbaPictureReader : public VideoPictures {
  public:
    explicit RgbaPictureReader(const std::string& path);
    ~RgbaPictureReader() override;
    RgbaPictureReader(const RgbaPictureReader&) = delete;
    RgbaPictureReader& operator=(const RgbaPictureReader&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    double frameRate() const override { return frameRate_; }
    double length() const override { return stream_.length(); }

    std::optional<VideoFrame> Next() override;
    void Seek(double seconds) override { stream_.Seek(seconds); }

  private:
    // Must stay the first member: the constructor fills the size and rate from the stream, and
    // members are initialised in declaration order.
    MediaStream stream_;
    int width_;
    int height_;
    double frameRate_;
    // Null until the first picture is converted.
    SwsContext* scaler_ = nullptr;
};

}  // namespace velmor
