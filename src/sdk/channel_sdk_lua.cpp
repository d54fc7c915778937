/*
 * Registers the channel SDK and the data types around it with Lua. Scripts fill in ShareInfo,
 * OrderInfo and GameRoleInfo objects, whose fields are writable, and call the methods of
 * ChannelSdk. Login, logout, payment and exit answer later through a listener, and the types that
 * report outcomes are read-only for scripts. The registration is split into one helper for each
 * group of types, and RegisterChannelSdk runs them with the SDK class last.
 */
#include "sdk/channel_sdk_lua.h"

#include "platform/lua/lua_bindings.h"
#include "platform/sdk/channel_sdk.h"

namespace velmor {

namespace {

// The values come from the C++ enum, so no number is written down here and the two sides cannot
// drift apart. A function added to FuncType needs a Value entry as well before scripts can refer
// to it by name. Scripts use these with isFunctionSupported and callFunction.
void RegisterFuncType(LuaEnv& env) {
    env.Enum<FuncType>("FuncType")
        .Doc("The numbers of the channel's optional functions, for CallFunction.")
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

// The names join a height, TOP, MID or BOT, with a side, LEFT or RIGHT, which gives 3 x 2 = 6
// places.
void RegisterToolbarPlace(LuaEnv& env) {
    env.Enum<ToolbarPlace>("ToolbarPlace")
        .Doc("Where the channel's floating toolbar stands when it is shown.")
        .Value("QUICK_SDK_TOOLBAR_TOP_LEFT", ToolbarPlace::QUICK_SDK_TOOLBAR_TOP_LEFT)
        .Value("QUICK_SDK_TOOLBAR_TOP_RIGHT", ToolbarPlace::QUICK_SDK_TOOLBAR_TOP_RIGHT)
        .Value("QUICK_SDK_TOOLBAR_MID_LEFT", ToolbarPlace::QUICK_SDK_TOOLBAR_MID_LEFT)
        .Value("QUICK_SDK_TOOLBAR_MID_RIGHT", ToolbarPlace::QUICK_SDK_TOOLBAR_MID_RIGHT)
        .Value("QUICK_SDK_TOOLBAR_BOT_LEFT", ToolbarPlace::QUICK_SDK_TOOLBAR_BOT_LEFT)
        .Value("QUICK_SDK_TOOLBAR_BOT_RIGHT", ToolbarPlace::QUICK_SDK_TOOLBAR_BOT_RIGHT);
}

// The constructor takes no arguments, so a script makes an empty share and then assigns the fields
// it needs; those it leaves out stay "". The picture can be named in two separate fields,
// imagePath for a file and imageUrl for an address, and setting one does not fill the other.
void RegisterShareInfo(LuaEnv& env) {
    env.Class<ShareInfo>("ShareInfo")
        .Doc("What the game shares through the channel's share function.")
        .Constructor<>()
        .Doc("An empty share, every field \"\".")
        .Field("title", &ShareInfo::title)
        .Doc("The title of what is shared.")
        .Field("content", &ShareInfo::content)
        .Doc("The text shared.")
        .Field("imagePath", &ShareInfo::imagePath)
        .Doc("The file of a picture to share.")
        .Field("imageUrl", &ShareInfo::imageUrl)
        .Doc("The address of a picture to share.")
        .Field("url", &ShareInfo::url)
        .Doc("The address the share links to.")
        .Field("type", &ShareInfo::type)
        .Doc("The kind of share, as the channel names it.")
        .Field("shareTo", &ShareInfo::shareTo)
        .Doc("Where to share it, as the channel names it.")
        .Field("extrasParams", &ShareInfo::extrasParams)
        .Doc("Extra text for the channel.");
}

// Two fields come back with the payment under slightly different names: cpOrderID returns as
// cpOrderId and extrasParams as extraParam in PayResult. An order sent with cpOrderID "A17" is
// therefore recognised by a result whose cpOrderId is "A17".
void RegisterOrderInfo(LuaEnv& env) {
    // The price, amount and count are plain fields and are not worked out from one another here.
    // After setting price to 5 and count to 3, amount is still 0 until the script assigns it.
    env.Class<OrderInfo>("OrderInfo")
        .Doc("An order the game asks the channel to take payment for.")
        .Constructor<>()
        .Doc("An empty order: texts \"\", numbers 0.")
        .Field("goodsID", &OrderInfo::goodsID)
        .Doc("The id of the goods bought.")
        .Field("goodsName", &OrderInfo::goodsName)
        .Doc("The name of the goods.")
        .Field("goodsDesc", &OrderInfo::goodsDesc)
        .Doc("The description of the goods.")
        .Field("quantifier", &OrderInfo::quantifier)
        .Doc("The unit the goods are counted in.")
        .Field("cpOrderID", &OrderInfo::cpOrderID)
        .Doc("The game's own id of the order, given back in the pay result.")
        .Field("callbackUrl", &OrderInfo::callbackUrl)
        .Doc("The address the channel tells of the payment.")
        .Field("extrasParams", &OrderInfo::extrasParams)
        .Doc("Extra text passed through, given back in the pay result.")
        .Field("price", &OrderInfo::price)
        .Doc("The price of the goods.")
        .Field("amount", &OrderInfo::amount)
        .Doc("The amount to pay.")
        .Field("count", &OrderInfo::count)
        .Doc("How many of the goods are bought.");
}

// Lua names are case-sensitive and the spelling varies between fields: serverID and gameRoleID end
// in a capital D, while partyId, professionId and partyRoleId do not, and friendlist has no
// capital at all. Scripts have to use the names exactly as registered.
void RegisterGameRoleInfo(LuaEnv& env) {
    // Several fields look alike but are separate members. partyId names the party and partyRoleId
    // the rank within it, and fightPower and gameRolePower are stored apart, so assigning one of a
    // pair leaves the other as it was.
    env.Class<GameRoleInfo>("GameRoleInfo")
        .Doc("The player's role as the channel is told of it, every field a text.")
        .Constructor<>()
        .Doc("An empty role, every field \"\".")
        .Field("serverName", &GameRoleInfo::serverName)
        .Doc("The name of the game server the role plays on.")
        .Field("serverID", &GameRoleInfo::serverID)
        .Doc("The id of the game server the role plays on.")
        .Field("gameRoleName", &GameRoleInfo::gameRoleName)
        .Doc("The role's name.")
        .Field("gameRoleID", &GameRoleInfo::gameRoleID)
        .Doc("The role's id.")
        .Field("gameRoleBalance", &GameRoleInfo::gameRoleBalance)
        .Doc("The role's balance of game currency.")
        .Field("vipLevel", &GameRoleInfo::vipLevel)
        .Doc("The role's VIP level.")
        .Field("gameRoleLevel", &GameRoleInfo::gameRoleLevel)
        .Doc("The role's level.")
        .Field("partyName", &GameRoleInfo::partyName)
        .Doc("The name of the role's party.")
        .Field("roleCreateTime", &GameRoleInfo::roleCreateTime)
        .Doc("When the role was created.")
        .Field("fightPower", &GameRoleInfo::fightPower)
        .Doc("The role's fighting power.")
        .Field("profession", &GameRoleInfo::profession)
        .Doc("The role's profession.")
        .Field("gameRoleGender", &GameRoleInfo::gameRoleGender)
        .Doc("The role's gender.")
        .Field("gameRolePower", &GameRoleInfo::gameRolePower)
        .Doc("The role's power.")
        .Field("partyId", &GameRoleInfo::partyId)
        .Doc("The id of the role's party.")
        .Field("professionId", &GameRoleInfo::professionId)
        .Doc("The id of the role's profession.")
        .Field("partyRoleId", &GameRoleInfo::partyRoleId)
        .Doc("The id of the role's rank in its party.")
        .Field("partyRoleName", &GameRoleInfo::partyRoleName)
        .Doc("The name of the role's rank in its party.")
        .Field("friendlist", &GameRoleInfo::friendlist)
        .Doc("The role's friends, as the channel wants them listed.");
}

// The SDK makes these; scripts read them.
void RegisterResults(LuaEnv& env) {
    // Registered ahead of UserInfo, which names it as its base. None of the three result types has
    // a constructor entry, and their fields are registered with ReadOnlyField, so scripts have no
    // entry here for making or altering a result.
    env.Class<ErrorMsg>("ErrorMsg")
        .Doc("A failure as the channel SDK reports it.")
        .ReadOnlyField("errMsg", &ErrorMsg::errMsg)
        .Doc("The failure's message.");
    // Through the base, errMsg can be read on a UserInfo as well, next to the account's own
    // fields.
    env.Class<UserInfo>("UserInfo")
        .Doc("The account of a login or an account switch, as the channel SDK reports it.")
        .Base<ErrorMsg>()
        .ReadOnlyField("uid", &UserInfo::uid)
        .Doc("The account's id.")
        .ReadOnlyField("userName", &UserInfo::userName)
        .Doc("The account's name.")
        .ReadOnlyField("token", &UserInfo::token)
        .Doc("The login's token; no crash report shows it.");
    // No base is named here, so unlike UserInfo this type does not offer errMsg. A script matches
    // the result to its own order by cpOrderId, since orderId is the channel's number for it.
    env.Class<PayResult>("PayResult")
        .Doc("The outcome of a payment, as the channel SDK reports it.")
        .ReadOnlyField("orderId", &PayResult::orderId)
        .Doc("The channel's id of the order.")
        .ReadOnlyField("cpOrderId", &PayResult::cpOrderId)
        .Doc("The game's own id of the order, as the order gave it.")
        .ReadOnlyField("extraParam", &PayResult::extraParam)
        .Doc("The order's extra text, as the order gave it.");
}

// For login, logout, pay and exit, a return from the call says nothing about the outcome: the
// listener hears of it later, so script code placed right after the call must not count on it. The
// two ways out differ: exit asks first and reports once the player confirms, while exitGame ends
// the application.
void RegisterSdk(LuaEnv& env) {
    // The class has neither a constructor nor a singleton entry, so scripts work with an instance
    // handed to them from elsewhere. channelType and userId are registered as methods and not as
    // properties, so a script has to call them, as in sdk:userId(), to get the value. Since the
    // optional functions differ between channels, isFunctionSupported is the question to ask
    // before callFunction.
    env.Class<ChannelSdk>("ChannelSdk")
        .Doc("The channel SDK itself: login, payment, role reports, exit and optional functions.")
        .Method("login", &ChannelSdk::login)
        .Doc("Starts the channel's login; the result comes to the listener later.")
        .Method("logout", &ChannelSdk::logout)
        .Doc("Logs the account out; the result comes to the listener later.")
        .Method("pay", &ChannelSdk::pay)
        .Doc("Starts the payment of the order by the role; the result comes to the listener later.")
        .Method("createRole", &ChannelSdk::createRole)
        .Doc("Reports a newly created role.")
        .Method("enterGame", &ChannelSdk::enterGame)
        .Doc("Reports that the role entered the game.")
        .Method("updateRole", &ChannelSdk::updateRole)
        .Doc("Reports the role's changed details.")
        .Method("exit", &ChannelSdk::exit)
        .Doc("Asks to leave the game; the listener hears once the player confirms.")
        .Method("exitGame", &ChannelSdk::exitGame)
        .Doc("Ends the application.")
        .Method("isChannelHasExitDialog", &ChannelSdk::isChannelHasExitDialog)
        .Doc("Whether the channel asks the player about leaving in a dialog of its own.")
        .Method("isFunctionSupported", &ChannelSdk::isFunctionSupported)
        .Doc("Whether the channel has the function of that FuncType number.")
        .Method("callFunction", &ChannelSdk::callFunction)
        .Doc("Calls the channel function of that FuncType number.")
        .Method("channelType", &ChannelSdk::channelType)
        .Doc("The channel's number, as the channel defines it.")
        .Method("userId", &ChannelSdk::userId)
        .Doc("The id of the logged-in account, \"\" when none.")
        .Method("getConfigValue", &ChannelSdk::getConfigValue)
        .Doc("A value of the channel's own configuration, \"\" when it has none.");
}

}  // namespace

// The one function here that other code can call, as the helpers sit in an unnamed namespace. A
// new group of types needs its helper called from this list, or scripts will not see it.
void RegisterChannelSdk(LuaEnv& env) {
    RegisterFuncType(env);
    RegisterToolbarPlace(env);
    RegisterShareInfo(env);
    RegisterOrderInfo(env);
    RegisterGameRoleInfo(env);
    RegisterResults(env);
    // Comes last, so the orders, roles and function numbers that scripts use with the SDK's
    // methods are registered by the time the class is.
    RegisterSdk(env);
}

}  // namespace velmor
