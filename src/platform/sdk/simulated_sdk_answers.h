#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/json_record.h"

namespace velmor {

// What the desktop SDK simulators answer: a small JSON file (docs/configuration.md)
// so that a developer can walk the login, payment and exit flows without a channel.
// Every key may be left out; the defaults let every flow succeed.
struct SimulatedSdkAnswers {
    struct User {
        std::string uid = "10001";
        std::string userName = "developer";
        std::string token = "desktop-token";
        static constexpr auto kFields =
            std::make_tuple(JsonField("uid", &User::uid), JsonField("userName", &User::userName),
                            JsonField("token", &User::token));
    };
    // A channel function the channel supports, and the text it answers with
    // (no answer when empty).
    struct Function {
        int type = 0;
        std::string answer;
        static constexpr auto kFields = std::make_tuple(JsonField("type", &Function::type),
                                                        JsonField("answer", &Function::answer));
    };
    struct Channel {
        std::string init = "success";  // success, failed
        std::string initError = "channel initialisation failed";
        std::string login = "success";  // success, failed, switch (an account switch)
        std::string loginError = "login failed";
        User user;
        std::string pay = "success";  // success, cancel, failed
        bool exitDialog = false;      // the channel shows its own exit dialog
        bool exitConfirmed = true;    // the player confirms leaving in that dialog
        int channelType = 0;
        std::vector<Function> functions;
        std::map<std::string, std::string> config;
        static constexpr auto kFields = std::make_tuple(
            JsonField("init", &Channel::init), JsonField("initError", &Channel::initError),
            JsonField("login", &Channel::login), JsonField("loginError", &Channel::loginError),
            JsonField("user", &Channel::user), JsonField("pay", &Channel::pay),
            JsonField("exitDialog", &Channel::exitDialog),
            JsonField("exitConfirmed", &Channel::exitConfirmed),
            JsonField("channelType", &Channel::channelType),
            JsonField("functions", &Channel::functions), JsonField("config", &Channel::config));
    };
    struct Analytics {
        std::string deviceInfo = R"({"device_id":"desktop-simulator"})";
        static constexpr auto kFields =
            std::make_tuple(JsonField("deviceInfo", &Analytics::deviceInfo));
    };
    struct Attribution {
        std::string appsFlyerId = "desktop-simulator";
        static constexpr auto kFields =
            std::make_tuple(JsonField("appsFlyerId", &Attribution::appsFlyerId));
    };

    Channel channel;
    Analytics analytics;
    Attribution attribution;
    static constexpr auto kFields =
        std::make_tuple(JsonField("channel", &SimulatedSdkAnswers::channel),
                        JsonField("analytics", &SimulatedSdkAnswers::analytics),
                        JsonField("attribution", &SimulatedSdkAnswers::attribution));

    // Throws JsonRecordError naming `where` and the key for text that is not JSON,
    // an unknown key, a value of the wrong kind or an outcome not listed above.
    static SimulatedSdkAnswers Parse(const std::string& text, const std::string& where);
    // Throws FileError when the file cannot be read.
    static SimulatedSdkAnswers ReadFile(const std::filesystem::path& file);

    // The answers of the simulators made from now on (the defaults until set).
    static const SimulatedSdkAnswers& Current();
    static void Set(SimulatedSdkAnswers answers);
};

}  // namespace velmor
