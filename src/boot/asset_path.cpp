#include "boot/asset_path.h"

#include <algorithm>

namespace velmor {

std::string ToAssetPath(const std::string& manifestPath) {
    std::string assetPath = manifestPath;
    std::replace(assetPath.begin(), assetPath.end(), '#', '/');
    return assetPath;
}

}  // namespace velmor
