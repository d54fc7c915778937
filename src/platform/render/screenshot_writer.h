#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/engine/texture.h"

namespace velmor {

// Writes PNG pictures of frames into a folder: one each time the pages shown (the
// selected page of every controller of the open panels and shown windows) or their
// captions change, named "<frame>-<pages>.png", and the last frame, "<frame>-last.png".
class ScreenshotWriter {
  public:
    // Makes the folder; throws std::filesystem::filesystem_error when it cannot.
    explicit ScreenshotWriter(std::filesystem::path folder);

    // The pages shown now, as the file names spell them; empty when no UI is shown.
    static std::string ShownPages();
    // Whether the frame that was just drawn shows pages other than the last picture did.
    bool Changed();
    // Writes the picture of frame number `frame`; label is "last" or the pages.
    // Throws std::runtime_error when the file cannot be written.
    std::filesystem::path Write(const Texture& picture, int64_t frame, const std::string& label);

    const std::string& lastPages() const { return lastPages_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::string lastPages_;
    std::string lastSignature_;
    bool first_ = true;
};

// Encodes RGBA pixels as PNG and replaces the file with them.
void WritePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace velmor
