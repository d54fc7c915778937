/*
 * Pins how AssetUrl joins a base and an asset path: slashes and unreserved characters of the path
 * stay, and the other bytes tested become %XX in upper-case hex.
 */
#include "boot/asset_url.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(AssetUrl, EncodesEachSegmentAndKeepsTheBaseAsItStands) {
    struct Case {
        const char* assetPath;
        const char* url;
    };
    // A '%' in a path is a plain character, so "%41.bin" gives %2541 and not an encoded 'A'.
    const Case cases[] = {
        {"ui/login/bg.ab", "http://h:1/res/ui/login/bg.ab"},
        {"Az09-._~", "http://h:1/res/Az09-._~"},
        {"odd dir/a b.bin", "http://h:1/res/odd%20dir/a%20b.bin"},
        {"100%.bin", "http://h:1/res/100%25.bin"},
        {"%41.bin", "http://h:1/res/%2541.bin"},
        {"what?.bin", "http://h:1/res/what%3F.bin"},
        {"a+b&c=d;e,f", "http://h:1/res/a%2Bb%26c%3Dd%3Be%2Cf"},
        {"caf\xC3\xA9", "http://h:1/res/caf%C3%A9"},
        {"back\\slash:colon@at", "http://h:1/res/back%5Cslash%3Acolon%40at"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetUrl("http://h:1/res", c.assetPath), c.url) << c.assetPath;
    // Encoding the base again would turn its %20 into %2520.
    EXPECT_EQ(AssetUrl("http://h:1/my%20game/res", "a b"), "http://h:1/my%20game/res/a%20b");
}

}  // namespace
}  // namespace velmor
