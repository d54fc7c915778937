#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/bundles/asset_bundle_info.h"

namespace velmor {

// The name of the index inside every bundle.
inline constexpr const char* kAssetBundleIndex = "bundle.json";
// Caps that keep a damaged or hostile bundle from exhausting memory.
inline constexpr uint64_t kMaxAssetBundleIndexSize = 1 << 20;
inline constexpr uint64_t kMaxAssetSize = 64ull << 20;

// A bundle file that is not what docs/asset-bundles.md describes.
class DamagedAssetBundle : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Opens the bundle file and decodes every asset it lists; throws DamagedAssetBundle.
std::shared_ptr<AssetBundleInfo> ReadAssetBundle(const std::filesystem::path& file,
                                                 const std::string& name);

}  // namespace velmor
