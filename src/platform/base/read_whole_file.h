#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/file_error.h"

namespace velmor {

// The whole content of the file, byte for byte. Throws FileError naming the file and the
// reason when it cannot be read (a folder cannot).
std::string ReadWholeFile(const std::filesystem::path& file);
std::vector<uint8_t> ReadWholeFileBytes(const std::filesystem::path& file);

}  // namespace velmor
