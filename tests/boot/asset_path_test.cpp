/*
 * Checks that ToAssetPath turns '#' into '/' and leaves a path without one unchanged.
 */
#include "boot/asset_path.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(AssetPath, HashesSeparateFolders) {
    EXPECT_EQ(ToAssetPath("ui#login#bg.ab"), "ui/login/bg.ab");
    EXPECT_EQ(ToAssetPath("plain.txt"), "plain.txt");
}

}  // namespace
}  // namespace velmor
