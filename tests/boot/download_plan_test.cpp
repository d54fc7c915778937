#include "boot/download_plan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velmor {
namespace {

std::vector<std::string> Paths(const std::vector<ManifestConfig>& list) {
    std::vector<std::string> paths;
    for (const auto& entry : list)
        paths.push_back(entry.path);
    return paths;
}

TEST(DownloadPlan, FetchesNewAndChangedEntriesInRemoteOrderAndListsTheDropped) {
    std::vector<ManifestConfig> local = {
        {"a", 10, "aa"}, {"gone#one", 1, "g1"}, {"b", 20, "bb"}, {"gone#two", 1, "g2"}};
    std::vector<ManifestConfig> remote = {
        {"new#z", 1000, "zz"}, {"b", 21, "BB"}, {"a", 10, "aa"}, {"new#c", 536, "cc"}};
    auto plan = DownloadPlan::Compute(local, remote);
    EXPECT_EQ(Paths(plan.updateList), (std::vector<std::string>{"new#z", "b", "new#c"}));
    EXPECT_EQ(Paths(plan.needDeleteList), (std::vector<std::string>{"gone#one", "gone#two"}));
    EXPECT_EQ(Paths(plan.obsoleteFiles), (std::vector<std::string>{"gone#one", "gone#two"}));
    EXPECT_EQ(plan.totalSize, 1557.0);
}

TEST(DownloadPlan, AFileTheRemoteManifestStillNamesUnderAnotherSpellingIsNotObsolete) {
    auto plan = DownloadPlan::Compute({{"ui#bg.ab", 1, "a"}}, {{"ui/bg.ab", 1, "b"}});
    EXPECT_EQ(Paths(plan.needDeleteList), std::vector<std::string>{"ui#bg.ab"});
    EXPECT_TRUE(plan.obsoleteFiles.empty());
}

TEST(DownloadPlan, EqualManifestsAndZeroSizeChangesNeedNoBytes) {
    std::vector<ManifestConfig> local = {{"a", 10, "aa"}, {"b", 0, "bb"}};
    auto same = DownloadPlan::Compute(local, local);
    EXPECT_TRUE(same.updateList.empty());
    EXPECT_TRUE(same.needDeleteList.empty());
    EXPECT_EQ(same.totalSize, 0.0);

    auto zero = DownloadPlan::Compute(local, {{"a", 10, "aa"}, {"b", 0, "b2"}, {"c", 0, "cc"}});
    EXPECT_EQ(Paths(zero.updateList), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(zero.totalSize, 0.0);
}

TEST(DownloadPlan, ADroppedFileWhereANewFileNeedsItsPlaceGoesBeforeThatFileNotAfterTheSaves) {
    using InTheWay = std::map<std::string, std::vector<std::string>>;
    struct Case {
        const char* what;
        std::vector<ManifestConfig> local, remote;
        InTheWay inTheWay;
        std::vector<std::string> obsolete;
    };
    const Case cases[] = {
        {"a file becomes a folder",
         {{"ui", 1, "u"}, {"gone", 1, "g"}},
         {{"ui#login.png", 1, "l"}, {"ui#bg#a.png", 1, "a"}},
         {{"ui#login.png", {"ui"}}, {"ui#bg#a.png", {"ui"}}},
         {"gone"}},
        {"a folder becomes a file",
         {{"ui#login.png", 1, "l"}, {"ui#bg#a.png", 1, "a"}, {"uix", 1, "x"}},
         {{"ui", 1, "u"}},
         {{"ui", {"ui/login.png", "ui/bg/a.png"}}},
         {"uix"}},
        {"other spellings of the folders",
         {{"ui/./skin", 1, "s"}},
         {{"ui#skin#a.png", 1, "a"}},
         {{"ui#skin#a.png", {"ui/./skin"}}},
         {}},
        {"nothing to fetch, nothing written, nothing in the way",
         {{"ui", 1, "u"}},
         {{"ui#a.png", 0, "a"}},
         {},
         {"ui"}},
        {"a kept file in the way is the new manifest's own business",
         {{"ui", 1, "u"}},
         {{"ui", 1, "u"}, {"ui#a.png", 1, "a"}},
         {},
         {}},
    };
    for (const auto& c : cases) {
        auto plan = DownloadPlan::Compute(c.local, c.remote);
        EXPECT_EQ(plan.droppedInTheWay, c.inTheWay) << c.what;
        EXPECT_EQ(Paths(plan.obsoleteFiles), c.obsolete) << c.what;
    }
}

TEST(DownloadPlan, SixtyFourBitSizesAddUp) {
    auto plan = DownloadPlan::Compute({}, {{"a", 5000000000, "x"}, {"b", 5000000000, "y"}});
    EXPECT_EQ(plan.totalSize, 10000000000.0);
}

TEST(DownloadPlan, BadManifestsAreRefusedWithTheReason) {
    std::vector<ManifestConfig> twice = {{"a", 1, "x"}, {"a", 2, "y"}};
    struct Case {
        std::vector<ManifestConfig> local, remote;
        std::string reason;
    };
    const Case cases[] = {
        {{}, twice, "the remote manifest names the path \"a\" twice"},
        {twice, {}, "the local manifest names the path \"a\" twice"},
        {{}, {{"neg", -5, "x"}, {"pos", 5, "y"}}, "negative size for \"neg\""},
    };
    for (const auto& c : cases) {
        try {
            DownloadPlan::Compute(c.local, c.remote);
            ADD_FAILURE() << c.reason;
        } catch (const ManifestError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace velmor
