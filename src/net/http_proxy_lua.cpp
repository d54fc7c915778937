#include "net/http_proxy_lua.h"

#include "net/http_proxy.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

// The callback may be left out: the request is still sent.
void RegisterHttpProxy(LuaEnv& env) {
    env.Class<HttpProxy>("HttpProxy")
        .Base<Component>()
        .Singleton()
        .Method("Request", &HttpProxy::Request, Defaults(HttpCallBack()))
        .Method("Put", &HttpProxy::Put, Defaults(HttpCallBack()));
}

}  // namespace velmor
