#include "sdk/custom_analysis_proxy_lua.h"

#include <optional>
#include <string>

#include "platform/lua/lua_bindings.h"
#include "sdk/custom_analysis_proxy.h"

namespace velmor {

void RegisterCustomAnalysisProxy(LuaEnv& env) {
    using P = CustomAnalysisProxy;
    env.Class<P>("CustomAnalysisProxy")
        .Base<Component>()
        .Singleton()
        .StaticField("EVENT_START_GAME_ALL_RIGHT", &P::EVENT_START_GAME_ALL_RIGHT)
        .StaticField("EVENT_UNZIP_GAME_OVER", &P::EVENT_UNZIP_GAME_OVER)
        .StaticField("EVENT_HOT_FIX_FINISHED", &P::EVENT_HOT_FIX_FINISHED)
        .StaticField("EVENT_ENTER_LOGIN_SCENE", &P::EVENT_ENTER_LOGIN_SCENE)
        .StaticField("EVENT_LOGIN_ACCOUNT_SUCCESS", &P::EVENT_LOGIN_ACCOUNT_SUCCESS)
        .StaticField("EVENT_WATCH_FIRST_BATTLE_OVER", &P::EVENT_WATCH_FIRST_BATTLE_OVER)
        .StaticField("EVENT_VIDEO_PLAY_OVER", &P::EVENT_VIDEO_PLAY_OVER)
        .StaticField("EVENT_CREATE_NAME_OVER", &P::EVENT_CREATE_NAME_OVER)
        .Method("Init", &P::Init)
        .Method("SetUserId", &P::SetUserId)
        .Method("SetDevice", &P::SetDevice)
        .Method("SendCustomEvent", [](P& proxy, const std::optional<std::string>& eventName) {
            proxy.SendCustomEvent(eventName.value_or(""));
        });
}

}  // namespace velmor
