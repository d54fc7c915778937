#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/media_stream.h"

struct SwsContext;

namespace velmor {

// A picture of the video: RGBA pixels, top row first, and when it shows.
struct VideoFrame {
    double time = 0;
    std::vector<uint8_t> rgba;
};

// The pictures of a video file in order, converted to RGBA at the video's size.
class VideoFrameReader {
  public:
    explicit VideoFrameReader(const std::string& path);
    ~VideoFrameReader();
    VideoFrameReader(const VideoFrameReader&) = delete;
    VideoFrameReader& operator=(const VideoFrameReader&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Pictures a second (25 when the file does not say).
    double frameRate() const { return frameRate_; }
    // Seconds of the whole video, or 0 when the file does not say.
    double length() const { return stream_.length(); }

    // The next picture, or nothing at the end.
    std::optional<VideoFrame> Next();
    // Goes back to the key frame at or before `seconds`.
    void Seek(double seconds) { stream_.Seek(seconds); }

  private:
    MediaStream stream_;
    int width_;
    int height_;
    double frameRate_;
    SwsContext* scaler_ = nullptr;
};

}  // namespace velmor
