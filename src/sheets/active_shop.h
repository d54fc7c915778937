#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/data_asset.h"
#include "sheets/active_shop_data.h"

namespace velmor {

// The shop activity worksheet as imported into the content, one record per row in
// sheet order. A row array is never missing: a stored form without one reads as empty.
class ActiveShop : public DataAsset {
  public:
    std::string SheetName;
    std::string WorksheetName;
    std::vector<ActiveShopData> dataArray;

    static constexpr auto kFields =
        std::make_tuple(JsonField("SheetName", &ActiveShop::SheetName),
                        JsonField("WorksheetName", &ActiveShop::WorksheetName),
                        JsonField("dataArray", &ActiveShop::dataArray));
};

}  // namespace velmor
