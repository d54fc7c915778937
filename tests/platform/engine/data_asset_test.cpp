/*
 * Loads a JSON-backed data asset and checks that its listed fields are filled before OnEnable
 * runs, and that unusable text ends in a JsonRecordError carrying the asset's name. Sample copies
 * count inside the hook, so the test can tell the order of the two steps.
 */
#include "platform/engine/data_asset.h"

#include <gtest/gtest.h>

#include "platform/base/replace_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

struct Sample : DataAsset {
    std::optional<std::string> label;
    int count = 3;
    bool enabledAfterLoad = false;
    int countWhenEnabled = 0;

    static constexpr auto kFields =
        std::make_tuple(JsonField("label", &Sample::label), JsonField("count", &Sample::count));

  protected:
    void OnEnable() override {
        enabledAfterLoad = true;
        countWhenEnabled = count;
    }
};

TEST(DataAsset, IsEnabledOnceItsFieldsAreRead) {
    test::TempDir dir;
    ReplaceFile(dir / "Sample.json", R"({"count":8,"label":"x","other":1})");
    auto asset = DataAsset::Load<Sample>(dir / "Sample.json");
    EXPECT_EQ(asset->name(), "Sample");
    EXPECT_EQ(asset->label, "x");
    EXPECT_TRUE(asset->enabledAfterLoad);
    EXPECT_EQ(asset->countWhenEnabled, 8);

    // A null empties the optional, while the absent count keeps its initializer of 3. Writing back
    // follows the order of kFields.
    auto nulls = DataAsset::FromText<Sample>(R"({"label":null})", "nulls");
    EXPECT_EQ(nulls->label, std::nullopt);
    EXPECT_EQ(nulls->count, 3);
    EXPECT_EQ(WriteRecord(*nulls), R"({"label":null,"count":3})");
}

TEST(DataAsset, BadTextIsAnErrorNamingTheAsset) {
    // In turn: cut-off text, an array where an object is needed, a string for a number, and two
    // numbers beyond a 32-bit int.
    const char* texts[] = {"{", "[]", R"({"count":"8"})", R"({"count":3000000000})",
                           R"({"count":-1e300})"};
    for (const char* text : texts) {
        try {
            DataAsset::FromText<Sample>(text, "broken");
            ADD_FAILURE() << "accepted " << text;
        } catch (const JsonRecordError& e) {
            EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace velmor
