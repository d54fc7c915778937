#include "boot/md5_digest.h"

#include <gtest/gtest.h>

#include "boot/patch_scene.h"

namespace velmor {
namespace {

TEST(Md5Digest, KnownDigestsInBothCases) {
    EXPECT_EQ(Md5Hex("", HexCase::Lower), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog", HexCase::Upper),
              "9E107D9D372BB6826BD81D3542A419D6");
}

TEST(Md5Digest, AsciiEncodingReplacesEveryOtherCharacterByOneQuestionMark) {
    EXPECT_EQ(ToAsciiReplacingOthers("abc"), "abc");
    EXPECT_EQ(ToAsciiReplacingOthers("h\xC3\xA9llo \xE6\xB1\x89 \xF0\x9F\x98\x80"), "h?llo ? ?");
    EXPECT_EQ(ToAsciiReplacingOthers("\xFF"
                                     "a\x80\xE6\xB1"),
              "?a???");
}

TEST(Md5Digest, CalculateMD5HashDigestsTheAsciiTextInUpperCase) {
    EXPECT_EQ(PatchScene::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(PatchScene::CalculateMD5Hash("\xC3\xA9"), Md5Hex("?", HexCase::Upper));
}

}  // namespace
}  // namespace velmor
