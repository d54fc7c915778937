#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace velmor {

// `name` below `root`, for names that come from scripts ("icons/a.png"). A name that is
// empty, absolute or has a ".." segment could reach outside the root and is refused
// with std::invalid_argument naming it and what it was meant for.
std::filesystem::path PathInside(const std::filesystem::path& root, const std::string& name,
                                 const std::string& what);

// Replaces the file whole: the bytes go to a temporary file in the same folder, are
// flushed, and the temporary file is renamed over the target, so a reader sees the old
// file or the new one and never a part. Creates the folders on the way.
void WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file);

}  // namespace velmor
