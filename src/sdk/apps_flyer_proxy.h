#pragma once

#include <map>
#include <string>

#include "platform/engine/singleton.h"
#include "platform/sdk/attribution_sdk.h"

namespace velmor {

// The scripts' bridge to the attribution SDK. Amounts travel as the texts the
// scripts pass; errors of the SDK pass to the caller.
class AppsFlyerProxy : public Singleton<AppsFlyerProxy> {
  public:
    using EventValues = AttributionSdk::EventValues;

    // The name of the scene object that receives the SDK's own callbacks.
    static constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";

    // appId is not used: the SDK identifies the application by its package name.
    void Init(const std::string& key, const std::string& appId, const std::string& packageName);
    void setUserID(const std::string& userId);
    std::string getAppsFlyerId();
    void OnPay(const std::string& payName, const std::string& currency, const std::string& revenue,
               const std::string& quantity);
    void LoginIn(const std::string& userId);
    void Register(const std::string& userId);
    void Novice(const std::string& userId);
    // data holds alternating keys and values separated by "|" (ParseReportValues).
    void DoReport(const std::string& eventName, const std::string& data);

    bool tokenSent = false;
};

// "level|12|vip|3" gives level = 12 and vip = 3. Empty parts count; a key seen
// again takes the later value; a last key without a value is dropped.
AttributionSdk::EventValues ParseReportValues(const std::string& data);

}  // namespace velmor
