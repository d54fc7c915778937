-- The channel SDK plug-in's records and constants as scripts see them.
local t = require("testing")

local function roundTrip(record, fields, value)
    for _, field in ipairs(fields) do
        record[field] = value(field)
    end
    for _, field in ipairs(fields) do
        t.equal(record[field], value(field), field)
    end
end

return {
    {"scripts fill every field of the records they send", function()
        t.each({
            {"OrderInfo", OrderInfo(), {"goodsID", "goodsName", "goodsDesc", "quantifier",
                                        "cpOrderID", "callbackUrl", "extrasParams"}},
            {"GameRoleInfo", GameRoleInfo(),
             {"serverName", "serverID", "gameRoleName", "gameRoleID", "gameRoleBalance",
              "vipLevel", "gameRoleLevel", "partyName", "roleCreateTime", "fightPower",
              "profession", "gameRoleGender", "gameRolePower", "partyId", "professionId",
              "partyRoleId", "partyRoleName", "friendlist"}},
            {"ShareInfo", ShareInfo(), {"title", "content", "imagePath", "imageUrl", "url", "type",
                                        "shareTo", "extrasParams"}},
        }, function(row)
            roundTrip(row[2], row[3], function(field) return row[1] .. "." .. field end)
        end)
        local order = OrderInfo()
        t.equal(order.price, 0, "numbers start at 0")
        roundTrip(order, {"price", "amount"}, function() return 6.5 end)
        order.count = 3
        t.equal(order.count, 3)
        t.fails(function() order.count = 1.5 end, "integer")
    end},

    {"the records the SDK makes are read-only to scripts", function()
        t.each({{"ErrorMsg"}, {"UserInfo"}, {"PayResult"}}, function(row)
            t.fails(function() return _G[row[1]]() end, "does not have a constructor")
        end)
    end},

    {"function and toolbar constants", function()
        t.each({
            {"UNDEFINED", FuncType.QUICK_SDK_FUNC_TYPE_UNDEFINED, 0},
            {"ENTER_BBS", FuncType.QUICK_SDK_FUNC_TYPE_ENTER_BBS, 101},
            {"SHOW_TOOLBAR", FuncType.QUICK_SDK_FUNC_TYPE_SHOW_TOOLBAR, 103},
            {"HIDE_TOOLBAR", FuncType.QUICK_SDK_FUNC_TYPE_HIDE_TOOLBAR, 104},
            {"QUERY_GOODS_INFO", FuncType.QUICK_SDK_FUNC_TYPE_QUERY_GOODS_INFO, 109},
            {"GET_DEVICE_ID", FuncType.QUICK_SDK_FUNC_TYPE_GET_DEVICE_ID, 112},
            {"TOP_LEFT", ToolbarPlace.QUICK_SDK_TOOLBAR_TOP_LEFT, 1},
            {"BOT_RIGHT", ToolbarPlace.QUICK_SDK_TOOLBAR_BOT_RIGHT, 6},
            {"by name", ToolbarPlace("QUICK_SDK_TOOLBAR_MID_LEFT"), 3},
        }, function(row) t.equal(row[2], row[3]) end)
    end},
}
