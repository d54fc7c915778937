/*
 * Gives Lua the attribution proxy as a single shared object. The methods are bound straight to the
 * C++ members, so scripts pass their arguments in the C++ order and no step in between changes
 * them.
 */
#include "sdk/apps_flyer_proxy_lua.h"

#include "platform/lua/lua_bindings.h"
#include "sdk/apps_flyer_proxy.h"

namespace velmor {

void RegisterAppsFlyerProxy(LuaEnv& env) {
    using P = AppsFlyerProxy;
    // The Doc after Singleton describes the shared instance, the first one the class. OnPay takes
    // four texts in a row, so the types do not reveal swapped arguments; the order is name,
    // currency, revenue, quantity.
    env.Class<P>("AppsFlyerProxy")
        .Doc("The scripts' link to the attribution service: the player's id, purchases and events.")
        .Base<Component>()
        .Singleton()
        .Doc("The one attribution proxy.")
        .Method("Init", &P::Init)
        .Doc(
            "Starts the service with the developer key and the package name; the app id is unused.")
        .Method("setUserID", &P::setUserID)
        .Doc("Tells the service the player's user id.")
        .Method("getAppsFlyerId", &P::getAppsFlyerId)
        .Doc("The id the service gave this install.")
        .Method("OnPay", &P::OnPay)
        .Doc("Reports a purchase: its name, currency, revenue and quantity, as texts.")
        .Method("LoginIn", &P::LoginIn)
        .Doc("Reports the login of the player with the user id.")
        .Method("Register", &P::Register)
        .Doc("Reports the registration of the player with the user id.")
        .Method("Novice", &P::Novice)
        .Doc("Reports the novice event of the player with the user id.")
        .Method("DoReport", &P::DoReport)
        .Doc("Reports the named event with values from \"key|value|key|value\" text.");
}

}  // namespace velmor
