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
void RegisterSources(LuaEnv& env, const std::string& name, int count) {
    auto values = env.Enum<E>("GA." + name);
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
        .Base<Component>()
        .Singleton()
        .Method("Init", &P::Init)
        .Method("GetDeviceId", &P::GetDeviceId)
        .Method("ProfileSignIn", &P::ProfileSignIn, Defaults(std::optional<std::string>()))
        .Method("ProfileSignOff", &P::ProfileSignOff)
        .Method("SetUserLevel", &P::SetUserLevel)
        .Method("StartMission", &P::StartMission)
        .Method("FinishMission", &P::FinishMission)
        .Method("OnGetBonus", &P::OnGetBonus)
        .Method("OnPay", &P::OnPay)
        .Method("BuyItem", &P::BuyItem)
        .Method("PageBegin", &P::PageBegin)
        .Method("PageEnd", &P::PageEnd)
        .Method("CustomEvent", static_cast<void (P::*)(const std::string&, bool)>(&P::CustomEvent))
        .Method("CustomEvent",
                static_cast<void (P::*)(const std::string&, const std::string&)>(&P::CustomEvent))
        .Method("CustomEvent", [](P& proxy, const std::string& eventName, const LuaTable& desc) {
            proxy.CustomEvent(eventName, TextsOf(desc));
        });
    env.Class<UmengGameAnalytics>("GA");
    RegisterSources<P::BonusSource>(env, "BonusSource", static_cast<int>(P::BonusSource::Source10));
    RegisterSources<P::PaySource>(env, "PaySource", static_cast<int>(P::PaySource::Source20));
}

}  // namespace velmor
