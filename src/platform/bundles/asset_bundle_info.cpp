/*
 * Ties asset kinds to the words that name them in an index, decides which paths may name a bundle
 * or an entry, and looks up assets in a loaded bundle.
 */
#include "platform/bundles/asset_bundle_info.h"

#include <stdexcept>

#include "platform/base/path_inside.h"

namespace velmor {

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Shader:
            return "shader";
        case AssetKind::Text:
            return "text";
    }
    return "unknown";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    // Parsing compares against AssetKindName, so both directions share one spelling. A new kind
    // must join this list too, or its name is not recognised.
    for (AssetKind kind : {AssetKind::Texture, AssetKind::Shader, AssetKind::Text})
        if (name == AssetKindName(kind))
            return kind;
    return std::nullopt;
}

bool IsSafeRelativePath(std::string_view path) {
    if (!IsRelativeInside(path) || path.find('\\') != std::string_view::npos)
        return false;
    // Beyond staying below its folder, a name is written one way only.
    size_t start = 0;
    // The bound includes size() so that a trailing slash yields a last, empty segment: "a/" gives
    // "a", then start is 2 and the segment at 2 is empty, so it is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == ".")
            return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<Object> AssetBundleInfo::LoadAsset(const std::string& assetName) const {
    if (unloaded)
        throw std::logic_error("the asset bundle " + name + " has been unloaded");
    auto it = assets.find(assetName);
    return it == assets.end() ? nullptr : it->second;
}

}  // namespace velmor
