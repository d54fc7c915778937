#pragma once

#include <string>

#include "platform/engine/singleton.h"
#include "sdk/sdk_system.h"

namespace velmor {

// Reports named milestones of the game to the publisher's own collection
// endpoint: one JSON object per event in an HTTP PUT, fire and forget (no answer
// is read, nothing is retried or stored). The endpoint follows the channel family.
class CustomAnalysisProxy : public Singleton<CustomAnalysisProxy> {
  public:
    // Event names; scripts may read and overwrite them.
    static inline std::string EVENT_START_GAME_ALL_RIGHT = "start_game_all_right";
    static inline std::string EVENT_UNZIP_GAME_OVER = "unzip_game_over";
    static inline std::string EVENT_HOT_FIX_FINISHED = "hotfix_finished";
    static inline std::string EVENT_ENTER_LOGIN_SCENE = "enter_login_scene";
    static inline std::string EVENT_LOGIN_ACCOUNT_SUCCESS = "login_account_success";
    static inline std::string EVENT_WATCH_FIRST_BATTLE_OVER = "first_battle_play_over";
    static inline std::string EVENT_VIDEO_PLAY_OVER = "video_play_over";
    static inline std::string EVENT_CREATE_NAME_OVER = "create_name_over";

    // Time-out of each event's request, in seconds.
    static constexpr int kTimeoutSeconds = 5;

    // Chooses the endpoint for the family (families without one keep the current
    // address) and captures the device description of the analytics SDK.
    void Init(const std::string& platformId, SDKSystem sdkSystem);
    void SetUserId(const std::string& userId) { this->userId = userId; }
    void SetDevice(const std::string& device) { this->device = device; }
    // Sends the event with the values held now; without an endpoint it is not sent.
    void SendCustomEvent(const std::string& eventName);

    std::string sendUrl;
    std::string platformId;
    std::string deviceId;
    std::string userId;
    std::string device;

  private:
    void ChooseEndpoint(SDKSystem sdkSystem, const std::string& platformId);
    void SetEndpoint(const std::string& host, const char* hostSetting, const char* path);
};

}  // namespace velmor
