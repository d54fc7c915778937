#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/json_record.h"

namespace velmor {

// One cell of a sheet row: the text exactly as imported, or nothing when the row
// never had one.
using SheetCell = std::optional<std::string>;

// One row of the shop activity sheet: time-limited offers and exchanges. The record
// only carries the cell texts; how to read them is up to the sheet's readers. Each
// stored field has a property of the same name capitalised.
class ActiveShopData {
    SheetCell id;
    SheetCell info;
    SheetCell type;
    SheetCell awardvalue;
    SheetCell awardsize;
    SheetCell awardtype;
    SheetCell costid;
    SheetCell starttime;
    SheetCell endtime;
    SheetCell closetime;
    SheetCell deletetime;
    SheetCell name;
    SheetCell nameword;
    SheetCell isdaily;
    SheetCell exchangecount;
    SheetCell resetinfo;
    SheetCell isnewserveract;

  public:
    const SheetCell& Id() const;
    void set_Id(SheetCell value);
    const SheetCell& Info() const;
    void set_Info(SheetCell value);
    const SheetCell& Type() const;
    void set_Type(SheetCell value);
    const SheetCell& Awardvalue() const;
    void set_Awardvalue(SheetCell value);
    const SheetCell& Awardsize() const;
    void set_Awardsize(SheetCell value);
    const SheetCell& Awardtype() const;
    void set_Awardtype(SheetCell value);
    const SheetCell& Costid() const;
    void set_Costid(SheetCell value);
    const SheetCell& Starttime() const;
    void set_Starttime(SheetCell value);
    const SheetCell& Endtime() const;
    void set_Endtime(SheetCell value);
    const SheetCell& Closetime() const;
    void set_Closetime(SheetCell value);
    const SheetCell& Deletetime() const;
    void set_Deletetime(SheetCell value);
    const SheetCell& Name() const;
    void set_Name(SheetCell value);
    const SheetCell& Nameword() const;
    void set_Nameword(SheetCell value);
    const SheetCell& Isdaily() const;
    void set_Isdaily(SheetCell value);
    const SheetCell& Exchangecount() const;
    void set_Exchangecount(SheetCell value);
    const SheetCell& Resetinfo() const;
    void set_Resetinfo(SheetCell value);
    const SheetCell& Isnewserveract() const;
    void set_Isnewserveract(SheetCell value);

    static constexpr auto kFields = std::make_tuple(
        JsonField("id", &ActiveShopData::id), JsonField("info", &ActiveShopData::info),
        JsonField("type", &ActiveShopData::type),
        JsonField("awardvalue", &ActiveShopData::awardvalue),
        JsonField("awardsize", &ActiveShopData::awardsize),
        JsonField("awardtype", &ActiveShopData::awardtype),
        JsonField("costid", &ActiveShopData::costid),
        JsonField("starttime", &ActiveShopData::starttime),
        JsonField("endtime", &ActiveShopData::endtime),
        JsonField("closetime", &ActiveShopData::closetime),
        JsonField("deletetime", &ActiveShopData::deletetime),
        JsonField("name", &ActiveShopData::name), JsonField("nameword", &ActiveShopData::nameword),
        JsonField("isdaily", &ActiveShopData::isdaily),
        JsonField("exchangecount", &ActiveShopData::exchangecount),
        JsonField("resetinfo", &ActiveShopData::resetinfo),
        JsonField("isnewserveract", &ActiveShopData::isnewserveract));
};

}  // namespace velmor
