#pragma once

#include <filesystem>

namespace velmor {

// The folder of the running program (the current folder when the system does not say).
std::filesystem::path ProgramFolder();

}  // namespace velmor
