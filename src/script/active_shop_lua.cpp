/*
 * Describes the shop activity sheet to the Lua environment as two classes: a row whose cells go
 * through getter and setter pairs, and the sheet that holds the rows. One chain of calls builds
 * each class, and a Doc describes the class or member registered just before it, so the two must
 * move together. Scripts get a sheet from text or from a file, both through the DataAsset
 * templates, then walk dataArray and read the cells of each row.
 */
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
    // Cells stay text even where they hold numbers or flags, so scripts must convert them before
    // comparing: as Lua strings "10" sorts before "9". Test for nil first, because an absent cell
    // is not the same as an empty one.
    env.Class<D>("ActiveShopData")
        .Doc("One row of the shop activity sheet: each cell as its imported text, or nil.")
        .Constructor<>()
        .Doc("An empty row, every cell nil.")
        .Property("Id", &D::Id, &D::set_Id)
        .Doc("The row key of the activity entry.")
        .Property("Info", &D::Info, &D::set_Info)
        .Doc("The entry's description text.")
        .Property("Type", &D::Type, &D::set_Type)
        .Doc("The type of the activity.")
        .Property("Awardvalue", &D::Awardvalue, &D::set_Awardvalue)
        .Doc("The reward the entry gives (the item).")
        .Property("Awardsize", &D::Awardsize, &D::set_Awardsize)
        .Doc("How much of the reward the entry gives.")
        .Property("Awardtype", &D::Awardtype, &D::set_Awardtype)
        .Doc("The type of the reward.")
        .Property("Costid", &D::Costid, &D::set_Costid)
        .Doc("The id of what the entry costs.")
        .Property("Starttime", &D::Starttime, &D::set_Starttime)
        .Doc("When the entry starts, as the sheet writes it.")
        .Property("Endtime", &D::Endtime, &D::set_Endtime)
        .Doc("When the entry ends, as the sheet writes it.")
        .Property("Closetime", &D::Closetime, &D::set_Closetime)
        .Doc("When the entry closes, as the sheet writes it.")
        .Property("Deletetime", &D::Deletetime, &D::set_Deletetime)
        .Doc("When the entry is removed, as the sheet writes it.")
        .Property("Name", &D::Name, &D::set_Name)
        .Doc("The entry's name.")
        .Property("Nameword", &D::Nameword, &D::set_Nameword)
        .Doc("The text of the entry's name.")
        .Property("Isdaily", &D::Isdaily, &D::set_Isdaily)
        .Doc("Whether the entry is a daily one, as the sheet writes the flag.")
        .Property("Exchangecount", &D::Exchangecount, &D::set_Exchangecount)
        .Doc("How many exchanges the entry allows, as the sheet writes it.")
        .Property("Resetinfo", &D::Resetinfo, &D::set_Resetinfo)
        .Doc("The rule by which the entry resets.")
        .Property("Isnewserveract", &D::Isnewserveract, &D::set_Isnewserveract)
        .Doc("Whether the entry is an activity of new servers, as the sheet writes the flag.");
    // No constructor is registered, so scripts obtain a sheet through FromText or Load. The name
    // has a getter only, while the two sheet names and the row array are bound as plain fields.
    env.Class<ActiveShop>("ActiveShop")
        .Doc("The shop activity sheet (time-limited offers and exchanges), one record per row.")
        .Base<Object>()
        .StaticMethod(
            "FromText",
            [](const std::string& text, const std::string& name) {
                // A call without a name passes "ActiveShop", so sheets read that way all carry the
                // same name.
                return DataAsset::FromText<ActiveShop>(text, name);
            },
            Defaults(std::string("ActiveShop")))
        .Doc("Reads a sheet from its stored text (a text asset's, say) under the given name.")
        .StaticMethod("Load",
                      [](const std::string& name) {
                          // The script's name is resolved with read access before anything is
                          // opened; passing it straight to Load would bypass the folder rules.
                          return DataAsset::Load<ActiveShop>(
                              ScriptFolders::Resolve(name, ScriptFolders::Access::Read));
                      })
        .Doc("Reads a sheet from a file of the readable folders, named after the file.")
        .Property("name", &ActiveShop::name)
        .Doc("The sheet's name: the one given, or the file's without its extension.")
        .Field("SheetName", &ActiveShop::SheetName)
        .Doc("The name of the spreadsheet the rows came from.")
        .Field("WorksheetName", &ActiveShop::WorksheetName)
        .Doc("The name of the worksheet within that spreadsheet.")
        .Field("dataArray", &ActiveShop::dataArray)
        .Doc("The rows, in sheet order; empty, never nil, for a sheet without rows.");
}

}  // namespace velmor
