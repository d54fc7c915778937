/*
 * Checks how the ActiveShop sheet is read from JSON, through DataAsset from a text or a file, and
 * how one of its rows is written and parsed back by the record functions. The rule throughout is
 * that a cell is a text or nothing: texts come through character for character, absent and null
 * cells read as nullopt, and other JSON types are refused.
 */
#include "sheets/active_shop.h"

#include <gtest/gtest.h>

#include "platform/base/replace_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

TEST(ActiveShop, AnAssetWithoutRowsHasAnEmptyRowArray) {
    // An absent dataArray and a null one both have to load as an empty array instead of failing.
    for (const char* text : {R"({"SheetName":"Shop.xlsx"})", R"({"dataArray":null})", "{}"}) {
        auto shop = DataAsset::FromText<ActiveShop>(text, "ActiveShop");
        EXPECT_TRUE(shop->dataArray.empty()) << text;
    }
}

TEST(ActiveShop, CellsAreTheImportedTextsUnchanged) {
    test::TempDir dir;
    // These cells would change if they were trimmed or parsed as numbers: "0012" would become 12
    // and "1.50" would become 1.5.
    ReplaceFile(dir / "ActiveShop.json", R"({
        "SheetName": "ShopActivity.xlsx", "WorksheetName": "ActiveShop",
        "dataArray": [
            {"id": "1001", "info": " 限时兑换 ", "starttime": "2024/6/1 0:00:00",
             "awardsize": "0012", "exchangecount": "1.50", "isdaily": "", "isnewserveract": null},
            {"id": "1002"}
        ]})");
    auto shop = DataAsset::Load<ActiveShop>(dir / "ActiveShop.json");
    EXPECT_EQ(shop->name(), "ActiveShop");
    EXPECT_EQ(shop->SheetName, "ShopActivity.xlsx");
    EXPECT_EQ(shop->WorksheetName, "ActiveShop");
    ASSERT_EQ(shop->dataArray.size(), 2u);
    const auto& row = shop->dataArray[0];
    EXPECT_EQ(row.Id(), "1001");
    EXPECT_EQ(row.Info(), " 限时兑换 ");
    EXPECT_EQ(row.Starttime(), "2024/6/1 0:00:00");
    EXPECT_EQ(row.Awardsize(), "0012");
    EXPECT_EQ(row.Exchangecount(), "1.50");
    // An empty text is still a cell, so it must stay distinct from the null in the next check.
    EXPECT_EQ(row.Isdaily(), "");
    EXPECT_EQ(row.Isnewserveract(), std::nullopt);
    EXPECT_EQ(shop->dataArray[1].Id(), "1002");
    EXPECT_EQ(shop->dataArray[1].Endtime(), std::nullopt);
}

TEST(ActiveShop, AnEmptyRowHasNoCellsAndPropertiesReplaceThem) {
    ActiveShopData row;
    EXPECT_EQ(row.Id(), std::nullopt);
    EXPECT_EQ(row.Resetinfo(), std::nullopt);
    row.set_Awardvalue("30001");
    row.set_Awardvalue(" 30002");
    row.set_Name("礼包");
    EXPECT_EQ(row.Awardvalue(), " 30002");

    const std::string stored = WriteRecord(row);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It fixes the key order and shows that unset cells are written as null, not left out.
    EXPECT_EQ(stored.rfind(R"({"id":null,"info":null,"type":null,"awardvalue":" 30002",)", 0), 0u)
        << stored;
    auto copy = ParseRecord<ActiveShopData>(stored, "row");
    EXPECT_EQ(copy.Name(), "礼包");
    EXPECT_EQ(copy.Awardvalue(), " 30002");
    EXPECT_EQ(copy.Costid(), std::nullopt);
}

TEST(ActiveShop, ACellThatIsNoTextIsAnError) {
    // The id is a bare number here; it must throw, not turn into "1001".
    EXPECT_THROW(DataAsset::FromText<ActiveShop>(R"({"dataArray":[{"id":1001}]})", "ActiveShop"),
                 JsonRecordError);
}

}  // namespace
}  // namespace velmor
