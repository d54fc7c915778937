#include "sheets/active_shop_data.h"

#include <utility>

namespace velmor {

const SheetCell& ActiveShopData::Id() const {
    return id;
}
void ActiveShopData::set_Id(SheetCell value) {
    id = std::move(value);
}

const SheetCell& ActiveShopData::Info() const {
    return info;
}
void ActiveShopData::set_Info(SheetCell value) {
    info = std::move(value);
}

const SheetCell& ActiveShopData::Type() const {
    return type;
}
void ActiveShopData::set_Type(SheetCell value) {
    type = std::move(value);
}

const SheetCell& ActiveShopData::Awardvalue() const {
    return awardvalue;
}
void ActiveShopData::set_Awardvalue(SheetCell value) {
    awardvalue = std::move(value);
}

const SheetCell& ActiveShopData::Awardsize() const {
    return awardsize;
}
void ActiveShopData::set_Awardsize(SheetCell value) {
    awardsize = std::move(value);
}

const SheetCell& ActiveShopData::Awardtype() const {
    return awardtype;
}
void ActiveShopData::set_Awardtype(SheetCell value) {
    awardtype = std::move(value);
}

const SheetCell& ActiveShopData::Costid() const {
    return costid;
}
void ActiveShopData::set_Costid(SheetCell value) {
    costid = std::move(value);
}

const SheetCell& ActiveShopData::Starttime() const {
    return starttime;
}
void ActiveShopData::set_Starttime(SheetCell value) {
    starttime = std::move(value);
}

const SheetCell& ActiveShopData::Endtime() const {
    return endtime;
}
void ActiveShopData::set_Endtime(SheetCell value) {
    endtime = std::move(value);
}

const SheetCell& ActiveShopData::Closetime() const {
    return closetime;
}
void ActiveShopData::set_Closetime(SheetCell value) {
    closetime = std::move(value);
}

const SheetCell& ActiveShopData::Deletetime() const {
    return deletetime;
}
void ActiveShopData::set_Deletetime(SheetCell value) {
    deletetime = std::move(value);
}

const SheetCell& ActiveShopData::Name() const {
    return name;
}
void ActiveShopData::set_Name(SheetCell value) {
    name = std::move(value);
}

const SheetCell& ActiveShopData::Nameword() const {
    return nameword;
}
void ActiveShopData::set_Nameword(SheetCell value) {
    nameword = std::move(value);
}

const SheetCell& ActiveShopData::Isdaily() const {
    return isdaily;
}
void ActiveShopData::set_Isdaily(SheetCell value) {
    isdaily = std::move(value);
}

const SheetCell& ActiveShopData::Exchangecount() const {
    return exchangecount;
}
void ActiveShopData::set_Exchangecount(SheetCell value) {
    exchangecount = std::move(value);
}

const SheetCell& ActiveShopData::Resetinfo() const {
    return resetinfo;
}
void ActiveShopData::set_Resetinfo(SheetCell value) {
    resetinfo = std::move(value);
}

const SheetCell& ActiveShopData::Isnewserveract() const {
    return isnewserveract;
}
void ActiveShopData::set_Isnewserveract(SheetCell value) {
    isnewserveract = std::move(value);
}

}  // namespace velmor
