#include "sdk/umeng_proxy_lua.h"

#include <lua.hpp>

#include <string>

#include "platform/lua/lua_bindings.h"
#include "sdk/umeng_proxy.h"

namespace velmor {

namespace {

std::string TextAt(lua_State* L, int idx) {
    const int type = lua_type(L, idx);
    if (type != LUA_TSTRING && type != LUA_TNUMBER)
        throw LuaError(std::string("UmengProxy.CustomEvent: the table's keys and values must be "
                                   "strings or numbers, not ") +
                       lua_typename(L, type));
    size_t length = 0;
    // luaL_tolstring pushes a copy, so a number key is not turned into a string in place.
    const char* text = luaL_tolstring(L, idx, &length);
    std::string result(text, length);
    lua_pop(L, 1);
    return result;
}

UmengProxy::EventValues TextsOf(const LuaTable& table) {
    UmengProxy::EventValues values;
    if (table.IsNil())
        return values;
    lua_State* L = table.state();
    lua_detail::StackRestore restore(L);
    luaL_checkstack(L, 4, "UmengProxy.CustomEvent");
    table.Push(L);
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        values.insert_or_assign(TextAt(L, -2), TextAt(L, -1));
        lua_pop(L, 1);
    }
    return values;
}

// Where scripts find the analytics SDK's enumerations: "GA", as the SDK names its class.
struct UmengGameAnalytics {};

// Registered as GA.<name> and reached as UmengProxy.<name> too: one table under two names.
template <class E>
void RegisterSources(LuaEnv& env, const std::string& name, int count,
                     const std::string& description) {
    auto values = env.Enum<E>("GA." + name);
    values.Doc(description);
    for (int number = 1; number <= count; ++number)
        values.Value("Source" + std::to_string(number), static_cast<E>(number));
    lua_State* L = env.state();
    lua_getglobal(L, "GA");
    lua_getfield(L, -1, name.c_str());
    lua_remove(L, -2);
    lua_detail::PlaceNamed(env, "UmengProxy." + name);
}

}  // namespace

void RegisterUmengProxy(LuaEnv& env) {
    using P = UmengProxy;
    env.Class<P>("UmengProxy")
        .Doc(
            "The scripts' link to the analytics service: profile, levels, payments, pages, events.")
        .Base<Component>()
        .Singleton()
        .Doc("The one analytics proxy.")
        .Method("Init", &P::Init)
        .Doc("Starts the service for this build's channel, named after the platform id.")
        .Method("GetDeviceId", &P::GetDeviceId)
        .Doc("The id of this device, as the analytics service gives it.")
        .Method("ProfileSignIn", &P::ProfileSignIn, Defaults(std::optional<std::string>()))
        .Doc("Signs the player in to the profile, through the provider channelId names if given.")
        .Method("ProfileSignOff", &P::ProfileSignOff)
        .Doc("Signs the player out of the profile.")
        .Method("SetUserLevel", &P::SetUserLevel)
        .Doc("Reports the player's level.")
        .Method("StartMission", &P::StartMission)
        .Doc("Reports that the player started the named level.")
        .Method("FinishMission", &P::FinishMission)
        .Doc("Reports that the player finished the named level.")
        .Method("OnGetBonus", &P::OnGetBonus)
        .Doc("Reports coins given to the player as a bonus, and where the bonus came from.")
        .Method("OnPay", &P::OnPay)
        .Doc("Reports a payment: the cash paid, the coins it bought and where it was paid.")
        .Method("BuyItem", &P::BuyItem)
        .Doc("Reports the use of an item: its id, how many and the price.")
        .Method("PageBegin", &P::PageBegin)
        .Doc("Reports that the player opened the named page.")
        .Method("PageEnd", &P::PageEnd)
        .Doc("Reports that the player left the named page.")
        .Method("CustomEvent", static_cast<void (P::*)(const std::string&, bool)>(&P::CustomEvent))
        .Doc("Sends the named event; with true it also goes to the game's own milestone reporter.")
        .Method("CustomEvent",
                static_cast<void (P::*)(const std::string&, const std::string&)>(&P::CustomEvent))
        .Doc("Sends the named event with a label.")
        .Method("CustomEvent",
                [](P& proxy, const std::string& eventName, const LuaTable& desc) {
                    proxy.CustomEvent(eventName, TextsOf(desc));
                })
        .Doc("Sends the named event with a table whose keys and values are strings or numbers.");
    env.Class<UmengGameAnalytics>("GA").Doc(
        "Where the analytics service's enumerations live: GA.BonusSource and GA.PaySource.");
    RegisterSources<P::BonusSource>(
        env, "BonusSource", static_cast<int>(P::BonusSource::Source10),
        "Where a bonus given to the player came from, as the analytics service numbers it.");
    RegisterSources<P::PaySource>(env, "PaySource", static_cast<int>(P::PaySource::Source20),
                                  "Where a payment was made, as the analytics service numbers it.");
}

}  // namespace velmor
