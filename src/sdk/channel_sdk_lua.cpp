#include "sdk/channel_sdk_lua.h"

#include "platform/lua/lua_bindings.h"
#include "platform/sdk/channel_sdk.h"

namespace velmor {

namespace {

void RegisterFuncType(LuaEnv& env) {
    env.Enum<FuncType>("FuncType")
        .Value("QUICK_SDK_FUNC_TYPE_UNDEFINED", FuncType::QUICK_SDK_FUNC_TYPE_UNDEFINED)
        .Value("QUICK_SDK_FUNC_TYPE_ENTER_BBS", FuncType::QUICK_SDK_FUNC_TYPE_ENTER_BBS)
        .Value("QUICK_SDK_FUNC_TYPE_ENTER_USER_CENTER",
               FuncType::QUICK_SDK_FUNC_TYPE_ENTER_USER_CENTER)
        .Value("QUICK_SDK_FUNC_TYPE_SHOW_TOOLBAR", FuncType::QUICK_SDK_FUNC_TYPE_SHOW_TOOLBAR)
        .Value("QUICK_SDK_FUNC_TYPE_HIDE_TOOLBAR", FuncType::QUICK_SDK_FUNC_TYPE_HIDE_TOOLBAR)
        .Value("QUICK_SDK_FUNC_TYPE_REAL_NAME_REGISTER",
               FuncType::QUICK_SDK_FUNC_TYPE_REAL_NAME_REGISTER)
        .Value("QUICK_SDK_FUNC_TYPE_ANTI_ADDICTION_QUERY",
               FuncType::QUICK_SDK_FUNC_TYPE_ANTI_ADDICTION_QUERY)
        .Value("QUICK_SDK_FUNC_TYPE_PAUSED_GAME", FuncType::QUICK_SDK_FUNC_TYPE_PAUSED_GAME)
        .Value("QUICK_SDK_FUNC_TYPE_ENTER_CUSTOMER_CENTER",
               FuncType::QUICK_SDK_FUNC_TYPE_ENTER_CUSTOMER_CENTER)
        .Value("QUICK_SDK_FUNC_TYPE_QUERY_GOODS_INFO",
               FuncType::QUICK_SDK_FUNC_TYPE_QUERY_GOODS_INFO)
        .Value("QUICK_SDK_FUNC_TYPE_GET_DEVICE_ID", FuncType::QUICK_SDK_FUNC_TYPE_GET_DEVICE_ID);
}

void RegisterToolbarPlace(LuaEnv& env) {
    env.Enum<ToolbarPlace>("ToolbarPlace")
        .Value("QUICK_SDK_TOOLBAR_TOP_LEFT", ToolbarPlace::QUICK_SDK_TOOLBAR_TOP_LEFT)
        .Value("QUICK_SDK_TOOLBAR_TOP_RIGHT", ToolbarPlace::QUICK_SDK_TOOLBAR_TOP_RIGHT)
        .Value("QUICK_SDK_TOOLBAR_MID_LEFT", ToolbarPlace::QUICK_SDK_TOOLBAR_MID_LEFT)
        .Value("QUICK_SDK_TOOLBAR_MID_RIGHT", ToolbarPlace::QUICK_SDK_TOOLBAR_MID_RIGHT)
        .Value("QUICK_SDK_TOOLBAR_BOT_LEFT", ToolbarPlace::QUICK_SDK_TOOLBAR_BOT_LEFT)
        .Value("QUICK_SDK_TOOLBAR_BOT_RIGHT", ToolbarPlace::QUICK_SDK_TOOLBAR_BOT_RIGHT);
}

void RegisterShareInfo(LuaEnv& env) {
    env.Class<ShareInfo>("ShareInfo")
        .Constructor<>()
        .Field("title", &ShareInfo::title)
        .Field("content", &ShareInfo::content)
        .Field("imagePath", &ShareInfo::imagePath)
        .Field("imageUrl", &ShareInfo::imageUrl)
        .Field("url", &ShareInfo::url)
        .Field("type", &ShareInfo::type)
        .Field("shareTo", &ShareInfo::shareTo)
        .Field("extrasParams", &ShareInfo::extrasParams);
}

void RegisterOrderInfo(LuaEnv& env) {
    env.Class<OrderInfo>("OrderInfo")
        .Constructor<>()
        .Field("goodsID", &OrderInfo::goodsID)
        .Field("goodsName", &OrderInfo::goodsName)
        .Field("goodsDesc", &OrderInfo::goodsDesc)
        .Field("quantifier", &OrderInfo::quantifier)
        .Field("cpOrderID", &OrderInfo::cpOrderID)
        .Field("callbackUrl", &OrderInfo::callbackUrl)
        .Field("extrasParams", &OrderInfo::extrasParams)
        .Field("price", &OrderInfo::price)
        .Field("amount", &OrderInfo::amount)
        .Field("count", &OrderInfo::count);
}

void RegisterGameRoleInfo(LuaEnv& env) {
    env.Class<GameRoleInfo>("GameRoleInfo")
        .Constructor<>()
        .Field("serverName", &GameRoleInfo::serverName)
        .Field("serverID", &GameRoleInfo::serverID)
        .Field("gameRoleName", &GameRoleInfo::gameRoleName)
        .Field("gameRoleID", &GameRoleInfo::gameRoleID)
        .Field("gameRoleBalance", &GameRoleInfo::gameRoleBalance)
        .Field("vipLevel", &GameRoleInfo::vipLevel)
        .Field("gameRoleLevel", &GameRoleInfo::gameRoleLevel)
        .Field("partyName", &GameRoleInfo::partyName)
        .Field("roleCreateTime", &GameRoleInfo::roleCreateTime)
        .Field("fightPower", &GameRoleInfo::fightPower)
        .Field("profession", &GameRoleInfo::profession)
        .Field("gameRoleGender", &GameRoleInfo::gameRoleGender)
        .Field("gameRolePower", &GameRoleInfo::gameRolePower)
        .Field("partyId", &GameRoleInfo::partyId)
        .Field("professionId", &GameRoleInfo::professionId)
        .Field("partyRoleId", &GameRoleInfo::partyRoleId)
        .Field("partyRoleName", &GameRoleInfo::partyRoleName)
        .Field("friendlist", &GameRoleInfo::friendlist);
}

// The SDK makes these; scripts read them.
void RegisterResults(LuaEnv& env) {
    env.Class<ErrorMsg>("ErrorMsg").ReadOnlyField("errMsg", &ErrorMsg::errMsg);
    env.Class<UserInfo>("UserInfo")
        .Base<ErrorMsg>()
        .ReadOnlyField("uid", &UserInfo::uid)
        .ReadOnlyField("userName", &UserInfo::userName)
        .ReadOnlyField("token", &UserInfo::token);
    env.Class<PayResult>("PayResult")
        .ReadOnlyField("orderId", &PayResult::orderId)
        .ReadOnlyField("cpOrderId", &PayResult::cpOrderId)
        .ReadOnlyField("extraParam", &PayResult::extraParam);
}

void RegisterSdk(LuaEnv& env) {
    env.Class<ChannelSdk>("ChannelSdk")
        .Method("login", &ChannelSdk::login)
        .Method("logout", &ChannelSdk::logout)
        .Method("pay", &ChannelSdk::pay)
        .Method("createRole", &ChannelSdk::createRole)
        .Method("enterGame", &ChannelSdk::enterGame)
        .Method("updateRole", &ChannelSdk::updateRole)
        .Method("exit", &ChannelSdk::exit)
        .Method("exitGame", &ChannelSdk::exitGame)
        .Method("isChannelHasExitDialog", &ChannelSdk::isChannelHasExitDialog)
        .Method("isFunctionSupported", &ChannelSdk::isFunctionSupported)
        .Method("callFunction", &ChannelSdk::callFunction)
        .Method("channelType", &ChannelSdk::channelType)
        .Method("userId", &ChannelSdk::userId)
        .Method("getConfigValue", &ChannelSdk::getConfigValue);
}

}  // namespace

void RegisterChannelSdk(LuaEnv& env) {
    RegisterFuncType(env);
    RegisterToolbarPlace(env);
    RegisterShareInfo(env);
    RegisterOrderInfo(env);
    RegisterGameRoleInfo(env);
    RegisterResults(env);
    RegisterSdk(env);
}

}  // namespace velmor
