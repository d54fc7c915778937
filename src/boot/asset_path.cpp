#include "boot/asset_path.h"

#include <algorithm>
#include <string_view>

namespace velmor {

std::string ToAssetPath(const std::string& manifestPath) {
    std::string assetPath = manifestPath;
    std::replace(assetPath.begin(), assetPath.end(), '#', '/');
    return assetPath;
}

bool StaysInsideStorageRoot(const std::string& assetPath) {
    if (assetPath.empty() || assetPath.front() == '/' || assetPath.find('\0') != std::string::npos)
        return false;
    std::string_view rest = assetPath;
    while (true) {
        size_t slash = rest.find('/');
        if (rest.substr(0, slash) == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        rest.remove_prefix(slash + 1);
    }
}

}  // namespace velmor
