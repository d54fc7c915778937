#pragma once

#include <string>

namespace velmor {

// A manifest path ("ui#login#bg.ab") as a relative file path ("ui/login/bg.ab").
std::string ToAssetPath(const std::string& manifestPath);

// True when the relative path names a file inside the storage root: not empty,
// not starting with "/", without a ".." segment and without a NUL character.
bool StaysInsideStorageRoot(const std::string& assetPath);

}  // namespace velmor
