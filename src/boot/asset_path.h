#pragma once

#include <string>

namespace velmor {

// A manifest path ("ui#login#bg.ab") as a relative file path ("ui/login/bg.ab").
std::string ToAssetPath(const std::string& manifestPath);

}  // namespace velmor
