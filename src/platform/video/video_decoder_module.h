#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/video/video_decoder.h"

namespace velmor {

// The decoder module, loaded with dlopen so that the decoding libraries are mapped only by
// a program that opens a video, never at its start. It is never unloaded: the pictures and
// samples it made may outlive any owner, and the leak checker cannot read unloaded code.
class VideoDecoderModule {
  public:
    // The module of this program, loaded on the first call: installed beside the program
    // (PREFIX/lib/velmor), else the one in the build tree.
    static VideoDecoderModule& Get();

    // Loads the first of the files that loads; remembers why each failed when none does.
    explicit VideoDecoderModule(const std::vector<std::filesystem::path>& candidates);
    VideoDecoderModule(const VideoDecoderModule&) = delete;
    VideoDecoderModule& operator=(const VideoDecoderModule&) = delete;

    // Throws VideoFileError naming each module file tried and the loader's reason.
    VideoDecoder& decoder() const;

  private:
    void Remember(const std::string& failure);

    VideoDecoder* decoder_ = nullptr;
    std::string failure_;
};

}  // namespace velmor
