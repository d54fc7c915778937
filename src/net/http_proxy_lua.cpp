/*
 * Binds the GET and PUT helpers to Lua, where a left-out callback becomes an empty HttpCallBack
 * that the completion tests before calling.
 */
#include "net/http_proxy_lua.h"

#include "net/http_proxy.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

// The callback may be left out: the request is still sent.
void RegisterHttpProxy(LuaEnv& env) {
    // Only Request and Put are bound; RequestUrl and PutUrl do the same work, and timeoutVlaue
    // keeps the class's value.
    env.Class<HttpProxy>("HttpProxy")
        .Doc("One-call HTTP requests; a callback runs on the main thread once its request is done.")
        .Base<Component>()
        .Singleton()
        .Doc("The one HTTP request helper.")
        .Method("Request", &HttpProxy::Request, Defaults(HttpCallBack()))
        .Doc("Sends a GET (5 s timeout); the callback gets success and the response or error text.")
        .Method("Put", &HttpProxy::Put, Defaults(HttpCallBack()))
        .Doc(
            "PUTs a JSON text (5 s timeout); the callback gets success and the response or error.");
}

}  // namespace velmor
