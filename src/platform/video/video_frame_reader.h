#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/video/video_decoder.h"

namespace velmor {

// The pictures of a video file in order, converted to RGBA at the video's size, from the
// decoder module (loaded by the first reader).
class VideoFrameReader {
  public:
    explicit VideoFrameReader(const std::string& path);

    int width() const { return pictures_->width(); }
    int height() const { return pictures_->height(); }
    // Pictures a second (25 when the file does not say).
    double frameRate() const { return pictures_->frameRate(); }
    // Seconds of the whole video, or 0 when the file does not say.
    double length() const { return pictures_->length(); }

    // The next picture, or nothing at the end.
    std::optional<VideoFrame> Next() { return pictures_->Next(); }
    // Goes back to the key frame at or before `seconds`.
    void Seek(double seconds) { pictures_->Seek(seconds); }

  private:
    std::unique_ptr<VideoPictures> pictures_;
};

}  // namespace velmor
