/*
 * Joins the libav readers into the VideoDecoder interface and exports one C function through which
 * the host gets it.
 */
#include <type_traits>

#include "platform/video/rgba_picture_reader.h"
#include "platform/video/sound_track_reader.h"
#include "platform/video/video_decoder.h"

namespace velmor {

namespace {

class LibavVideoDecoder : public VideoDecoder {
  public:
    std::unique_ptr<VideoPictures> OpenPictures(const std::string& path) override {
        return std::make_unique<RgbaPictureReader>(path);
    }
    std::shared_ptr<const AudioSamples> ReadSound(const std::string& path) override {
        return ReadSoundTrack(path);
    }
};

}  // namespace

}  // namespace velmor

// The module's entry point, looked up by name (kVideoDecoderFactoryName) after dlopen.
extern "C" __attribute__((visibility("default"))) velmor::VideoDecoder* velmor_video_decoder() {
    // One decoder serves all callers and belongs to the module, so a caller must not delete the
    // pointer.
    static velmor::LibavVideoDecoder decoder;
    return &decoder;
}

// A lookup by name loses the function's type; this stops the build if the two signatures drift
// apart.
static_assert(std::is_same_v<decltype(&velmor_video_decoder), velmor::VideoDecoderFactory>);
