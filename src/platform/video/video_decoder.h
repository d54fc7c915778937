#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_samples.h"

namespace velmor {

// A picture of the video: RGBA pixels, top row first, and when it shows.
struct VideoFrame {
    double time = 0;
    std::vector<uint8_t> rgba;
};

// The pictures of one open video file in order, converted to RGBA at the video's size.
class VideoPictures {
  public:
    virtual ~VideoPictures() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Pictures a second (25 when the file does not say).
    virtual double frameRate() const = 0;
    // Seconds of the whole video, or 0 when the file does not say.
    virtual double length() const = 0;

    // The next picture, or nothing at the end.
    virtual std::optional<VideoFrame> Next() = 0;
    // Goes back to the key frame at or before `seconds`.
    virtual void Seek(double seconds) = 0;
};

// What the decoder module offers. The shell loads the module, and the decoding libraries
// with it, on the first video it opens. Errors are VideoFileError naming the file.
class VideoDecoder {
  public:
    virtual ~VideoDecoder() = default;

    virtual std::unique_ptr<VideoPictures> OpenPictures(const std::string& path) = 0;
    // The whole sound track decoded to floats at its own rate, mono or stereo; null when
    // the file has no sound.
    virtual std::shared_ptr<const AudioSamples> ReadSound(const std::string& path) = 0;
};

// The module's one exported function: the decoder, owned by the module and alive until exit.
using VideoDecoderFactory = VideoDecoder* (*)();
inline constexpr const char* kVideoDecoderFactoryName = "velmor_video_decoder";

}  // namespace velmor
