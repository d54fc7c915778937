#include "boot/asset_url.h"

namespace velmor {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string AssetUrl(const std::string& preUrl, const std::string& assetPath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = preUrl + "/";
    url.reserve(url.size() + assetPath.size());
    for (unsigned char c : assetPath) {
        if (IsUnreserved(c) || c == '/') {
            url.push_back(static_cast<char>(c));
        } else {
            url.push_back('%');
            url.push_back(kHex[c >> 4]);
            url.push_back(kHex[c & 15]);
        }
    }
    return url;
}

}  // namespace velmor
