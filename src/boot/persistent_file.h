#pragma once

#include <string>

namespace velmor {

// Reads a whole file; throws std::runtime_error naming the file when it cannot.
std::string ReadAllText(const std::string& path);

}  // namespace velmor
