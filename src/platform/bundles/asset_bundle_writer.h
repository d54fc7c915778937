#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bundles/asset_bundle_info.h"

namespace velmor {

struct AssetBundleAsset {
    std::string name;  // entry name: a relative path such as "icon.png" or "shaders/fade.shader"
    AssetKind kind = AssetKind::Texture;
    std::vector<uint8_t> bytes;  // PNG or JPEG for textures, UTF-8 text otherwise
};

struct AssetBundleContents {
    std::string mainAsset;
    std::vector<AssetBundleAsset> assets;
};

// Writes a bundle file in the format of docs/asset-bundles.md. The file is
// replaced whole: written beside the target, flushed, then renamed over it.
// Throws std::invalid_argument for contents the format does not allow and
// std::runtime_error when the file cannot be written.
void WriteAssetBundle(const std::filesystem::path& file, const AssetBundleContents& contents);

}  // namespace velmor
