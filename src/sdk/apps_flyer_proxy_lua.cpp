#include "sdk/apps_flyer_proxy_lua.h"

#include "platform/lua/lua_bindings.h"
#include "sdk/apps_flyer_proxy.h"

namespace velmor {

void RegisterAppsFlyerProxy(LuaEnv& env) {
    using P = AppsFlyerProxy;
    env.Class<P>("AppsFlyerProxy")
        .Base<Component>()
        .Singleton()
        .Method("Init", &P::Init)
        .Method("setUserID", &P::setUserID)
        .Method("getAppsFlyerId", &P::getAppsFlyerId)
        .Method("OnPay", &P::OnPay)
        .Method("LoginIn", &P::LoginIn)
        .Method("Register", &P::Register)
        .Method("Novice", &P::Novice)
        .Method("DoReport", &P::DoReport);
}

}  // namespace velmor
