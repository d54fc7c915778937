#include "script/active_shop_lua.h"

#include <string>

#include "platform/lua/lua_bindings.h"
#include "script/script_folders.h"
#include "sheets/active_shop.h"

namespace velmor {

// A cell reads as its text, or nil for a cell the row never had. A sheet comes from a text
// (a text asset's, say) or from a file of the content, named as the file operations name it.
void RegisterActiveShop(LuaEnv& env) {
    using D = ActiveShopData;
    env.Class<D>("ActiveShopData")
        .Constructor<>()
        .Property("Id", &D::Id, &D::set_Id)
        .Property("Info", &D::Info, &D::set_Info)
        .Property("Type", &D::Type, &D::set_Type)
        .Property("Awardvalue", &D::Awardvalue, &D::set_Awardvalue)
        .Property("Awardsize", &D::Awardsize, &D::set_Awardsize)
        .Property("Awardtype", &D::Awardtype, &D::set_Awardtype)
        .Property("Costid", &D::Costid, &D::set_Costid)
        .Property("Starttime", &D::Starttime, &D::set_Starttime)
        .Property("Endtime", &D::Endtime, &D::set_Endtime)
        .Property("Closetime", &D::Closetime, &D::set_Closetime)
        .Property("Deletetime", &D::Deletetime, &D::set_Deletetime)
        .Property("Name", &D::Name, &D::set_Name)
        .Property("Nameword", &D::Nameword, &D::set_Nameword)
        .Property("Isdaily", &D::Isdaily, &D::set_Isdaily)
        .Property("Exchangecount", &D::Exchangecount, &D::set_Exchangecount)
        .Property("Resetinfo", &D::Resetinfo, &D::set_Resetinfo)
        .Property("Isnewserveract", &D::Isnewserveract, &D::set_Isnewserveract);
    env.Class<ActiveShop>("ActiveShop")
        .Base<Object>()
        .StaticMethod(
            "FromText",
            [](const std::string& text, const std::string& name) {
                return DataAsset::FromText<ActiveShop>(text, name);
            },
            Defaults(std::string("ActiveShop")))
        .StaticMethod("Load",
                      [](const std::string& name) {
                          return DataAsset::Load<ActiveShop>(
                              ScriptFolders::Resolve(name, ScriptFolders::Access::Read));
                      })
        .Property("name", &ActiveShop::name)
        .Field("SheetName", &ActiveShop::SheetName)
        .Field("WorksheetName", &ActiveShop::WorksheetName)
        .Field("dataArray", &ActiveShop::dataArray);
}

}  // namespace velmor
