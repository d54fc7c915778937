#pragma once

#include <string>

namespace velmor {

// The records that cross between the game and the channel SDK. The game fills
// OrderInfo and GameRoleInfo; the SDK makes the others.

struct OrderInfo {
    std::string goodsID;
    std::string goodsName;
    std::string goodsDesc;
    std::string quantifier;
    std::string cpOrderID;
    std::string callbackUrl;
    std::string extrasParams;
    double price = 0;
    double amount = 0;
    int count = 0;
};

struct GameRoleInfo {
    std::string serverName;
    std::string serverID;
    std::string gameRoleName;
    std::string gameRoleID;
    std::string gameRoleBalance;
    std::string vipLevel;
    std::string gameRoleLevel;
    std::string partyName;
    std::string roleCreateTime;
    std::string fightPower;
    std::string profession;
    std::string gameRoleGender;
    std::string gameRolePower;
    std::string partyId;
    std::string professionId;
    std::string partyRoleId;
    std::string partyRoleName;
    std::string friendlist;
};

struct ErrorMsg {
    std::string errMsg;
};

struct UserInfo : ErrorMsg {
    std::string uid;
    std::string userName;
    std::string token;
};

struct PayResult {
    std::string orderId;
    std::string cpOrderId;
    std::string extraParam;
};

// What the game shares through the channel's share function.
struct ShareInfo {
    std::string title;
    std::string content;
    std::string imagePath;
    std::string imageUrl;
    std::string url;
    std::string type;
    std::string shareTo;
    std::string extrasParams;
};

// The SDK's numbers for optional channel functions.
enum class FuncType {
    QUICK_SDK_FUNC_TYPE_UNDEFINED = 0,
    QUICK_SDK_FUNC_TYPE_ENTER_BBS = 101,
    QUICK_SDK_FUNC_TYPE_ENTER_USER_CENTER = 102,
    QUICK_SDK_FUNC_TYPE_SHOW_TOOLBAR = 103,
    QUICK_SDK_FUNC_TYPE_HIDE_TOOLBAR = 104,
    QUICK_SDK_FUNC_TYPE_REAL_NAME_REGISTER = 105,
    QUICK_SDK_FUNC_TYPE_ANTI_ADDICTION_QUERY = 106,
    QUICK_SDK_FUNC_TYPE_PAUSED_GAME = 107,
    QUICK_SDK_FUNC_TYPE_ENTER_CUSTOMER_CENTER = 108,
    QUICK_SDK_FUNC_TYPE_QUERY_GOODS_INFO = 109,
    QUICK_SDK_FUNC_TYPE_GET_DEVICE_ID = 112,
};

// Where the channel's floating toolbar stands when it is shown.
enum class ToolbarPlace {
    QUICK_SDK_TOOLBAR_TOP_LEFT = 1,
    QUICK_SDK_TOOLBAR_TOP_RIGHT = 2,
    QUICK_SDK_TOOLBAR_MID_LEFT = 3,
    QUICK_SDK_TOOLBAR_MID_RIGHT = 4,
    QUICK_SDK_TOOLBAR_BOT_LEFT = 5,
    QUICK_SDK_TOOLBAR_BOT_RIGHT = 6,
};

}  // namespace velmor
