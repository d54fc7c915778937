#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

// Reads a whole file; throws std::runtime_error naming the file when it cannot.
std::string ReadAllText(const std::string& path);

// Replaces the file as a whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the target, so a reader
// (or the next start after a kill) sees the old file or the new one, never a
// torn one. Throws std::runtime_error naming the file.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace velmor
