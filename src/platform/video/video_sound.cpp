/*
 * Reads a video's sound track through the same decoder module as the pictures.
 */
#include "platform/video/video_sound.h"

#include "platform/video/video_decoder_module.h"

namespace velmor {

std::shared_ptr<const AudioSamples> ReadVideoSound(const std::string& path) {
    return VideoDecoderModule::Get().decoder().ReadSound(path);
}

}  // namespace velmor
