/*
 * Puts the milestone reporter into the script environment as one class: a singleton entry, eight
 * event names as static fields and four methods. A script calls Init first, sets the user id and
 * device once it knows them, and then passes an event name to SendCustomEvent. The proxy's data
 * members are not bound here, so through this class scripts change them only by calling these
 * methods.
 */
#include "sdk/custom_analysis_proxy_lua.h"

#include <optional>
#include <string>

#include "platform/lua/lua_bindings.h"
#include "sdk/custom_analysis_proxy.h"

namespace velmor {

void RegisterCustomAnalysisProxy(LuaEnv& env) {
    using P = CustomAnalysisProxy;
    // A Doc describes the entry just before it, so a new entry goes in together with its own Doc.
    // The event names are bound by the address of the C++ strings, not by their text.
    env.Class<P>("CustomAnalysisProxy")
        .Doc("Sends the game's milestone events to the publisher's own server, reading no answer.")
        .Base<Component>()
        .Singleton()
        .Doc("The one milestone reporter.")
        .StaticField("EVENT_START_GAME_ALL_RIGHT", &P::EVENT_START_GAME_ALL_RIGHT)
        .Doc("The event name for a start without trouble, \"start_game_all_right\" at first.")
        .StaticField("EVENT_UNZIP_GAME_OVER", &P::EVENT_UNZIP_GAME_OVER)
        .Doc("The event name for the end of unpacking, \"unzip_game_over\" at first.")
        .StaticField("EVENT_HOT_FIX_FINISHED", &P::EVENT_HOT_FIX_FINISHED)
        .Doc("The event name for a finished update, \"hotfix_finished\" at first.")
        .StaticField("EVENT_ENTER_LOGIN_SCENE", &P::EVENT_ENTER_LOGIN_SCENE)
        .Doc("The event name for reaching the login scene, \"enter_login_scene\" at first.")
        .StaticField("EVENT_LOGIN_ACCOUNT_SUCCESS", &P::EVENT_LOGIN_ACCOUNT_SUCCESS)
        .Doc("The event name for a successful login, \"login_account_success\" at first.")
        .StaticField("EVENT_WATCH_FIRST_BATTLE_OVER", &P::EVENT_WATCH_FIRST_BATTLE_OVER)
        .Doc("The event name for the end of the first battle, \"first_battle_play_over\" at first.")
        .StaticField("EVENT_VIDEO_PLAY_OVER", &P::EVENT_VIDEO_PLAY_OVER)
        .Doc("The event name for the end of the video, \"video_play_over\" at first.")
        .StaticField("EVENT_CREATE_NAME_OVER", &P::EVENT_CREATE_NAME_OVER)
        .Doc("The event name for a name chosen, \"create_name_over\" at first.")
        .Method("Init", &P::Init)
        .Doc("Chooses the address for the platform id and SDK family and reads the device's id.")
        .Method("SetUserId", &P::SetUserId)
        .Doc("Sets the user id that later events carry.")
        .Method("SetDevice", &P::SetDevice)
        .Doc("Sets the device description that later events carry.")
        .Method("SendCustomEvent",
                [](P& proxy, const std::optional<std::string>& eventName) {
                    // The optional parameter can hold a missing name, which the plain string
                    // parameter of the member function cannot express.
                    proxy.SendCustomEvent(eventName.value_or(""));
                })
        .Doc("Sends the named event with the ids set so far; nothing is sent without an address.");
}

}  // namespace velmor
