/*
 * Opens a video's pictures through the shared decoder module, which the first call loads.
 */
#include "platform/video/video_frame_reader.h"

#include "platform/video/video_decoder_module.h"

namespace velmor {

VideoFrameReader::VideoFrameReader(const std::string& path)
    : pictures_(VideoDecoderModule::Get().decoder().OpenPictures(path)) {}

}  // namespace velmor
