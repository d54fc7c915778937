#pragma once

#include <map>
#include <memory>
#include <string>

namespace velmor {

// The attribution SDK: the install's identity and the events that attribute
// revenue and engagement to it.
class AttributionSdk {
  public:
    using EventValues = std::map<std::string, std::string>;

    virtual ~AttributionSdk() = default;

    // The running engine's attribution SDK: the one installed, or else a simulator.
    static std::shared_ptr<AttributionSdk> Current();
    static void Install(std::shared_ptr<AttributionSdk> sdk);

    // The developer key is a configuration value, never logged.
    virtual void setAppsFlyerKey(const std::string& key) = 0;
    virtual void setAppID(const std::string& appId) = 0;
    // callbackObject names the scene object that receives the SDK's own callbacks.
    virtual void init(const std::string& key, const std::string& callbackObject) = 0;
    virtual void setCustomerUserID(const std::string& userId) = 0;
    virtual std::string getAppsFlyerId() = 0;
    virtual void trackRichEvent(const std::string& eventName, const EventValues& values) = 0;
};

}  // namespace velmor
