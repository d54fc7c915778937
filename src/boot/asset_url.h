#pragma once

#include <string>

namespace velmor {

// The address of a content file: the resource server's folder address as the records
// give it, "/", and the relative file path with each segment percent-encoded (only
// letters, digits and "-._~" go as they are), so that a space, "%", "?", "+", "&" or a
// non-ASCII letter in a name reaches the server as part of that name.
std::string AssetUrl(const std::string& preUrl, const std::string& assetPath);

}  // namespace velmor
