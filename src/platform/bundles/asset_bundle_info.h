#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/object.h"

namespace velmor {

// What an asset of a bundle is: a decoded texture, shader source or a text.
enum class AssetKind { Texture, Shader, Text };

// "texture", "shader", "text".
const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

// A loaded bundle: its assets by name, and its main asset with the main asset's kind.
struct AssetBundleInfo {
    std::string name;
    std::string mainAssetName;
    AssetKind kind = AssetKind::Texture;
    std::shared_ptr<Object> mainAsset;  // a Texture, Shader or TextAsset
    std::map<std::string, std::shared_ptr<Object>> assets;
    // Set once the manager has let the bundle go; its assets stay with those who hold them.
    bool unloaded = false;

    // The asset of that name, or null when the bundle has none; throws std::logic_error
    // once the bundle is unloaded.
    std::shared_ptr<Object> LoadAsset(const std::string& assetName) const;
};

// Called with the loaded bundle, or null when it cannot be loaded.
using AssetBundleCallback = std::function<void(std::shared_ptr<AssetBundleInfo>)>;

// A relative path of plain segments: not empty, not absolute, no "." or ".."
// segment, no backslash, no empty segment. Bundle names and entry names must be one.
bool IsSafeRelativePath(std::string_view path);

}  // namespace velmor
