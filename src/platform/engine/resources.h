#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/texture.h"

namespace velmor {

// The shell's own resources, under the application's resources folder and
// addressed by resource path without extension ("PreloadAssets/loading_img").
class Resources {
  public:
    // Loads (or returns the cached) texture; null when no picture has that path.
    static std::shared_ptr<Texture> LoadTexture(const std::string& resourcePath);
    // Full path of the first file "<resources>/<path><ext>" that exists, or empty.
    static std::string Locate(const std::string& resourcePath,
                              std::initializer_list<const char*> extensions);
    // Drops cached resources that nothing else holds.
    static void UnloadUnusedAssets();
    static size_t cachedCount();
};

}  // namespace velmor
