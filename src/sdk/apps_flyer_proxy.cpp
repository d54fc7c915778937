/*
 * Passes the scripts' calls on to the attribution SDK. The methods fetch AttributionSdk::Current()
 * anew on each call and store nothing in the proxy. Purchases and player events go out through
 * trackRichEvent under fixed names and keys; DoReport takes its event name from the caller and
 * lets ParseReportValues turn the text into values.
 */
#include "sdk/apps_flyer_proxy.h"

#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace velmor {

void AppsFlyerProxy::Init(const std::string& key, const std::string& /*appId*/,
                          const std::string& packageName) {
    // The key and the application id are set before init, which takes the key once more along with
    // the name of the object that receives callbacks.
    auto sdk = AttributionSdk::Current();
    sdk->setAppsFlyerKey(key);
    sdk->setAppID(packageName);
    sdk->init(key, kCallbackObject);
}

void AppsFlyerProxy::setUserID(const std::string& userId) {
    AttributionSdk::Current()->setCustomerUserID(userId);
}

std::string AppsFlyerProxy::getAppsFlyerId() {
    return AttributionSdk::Current()->getAppsFlyerId();
}

void AppsFlyerProxy::OnPay(const std::string& payName, const std::string& currency,
                           const std::string& revenue, const std::string& quantity) {
    Log::Info("on purchase");
    AttributionSdk::Current()->trackRichEvent("af_purchase", {{"af_payname", payName},
                                                              {"af_currency", currency},
                                                              {"af_revenue", revenue},
                                                              {"af_quantity", quantity}});
}

void AppsFlyerProxy::LoginIn(const std::string& userId) {
    Log::Info("on login " + userId);
    AttributionSdk::Current()->trackRichEvent("af_login", {{"af_customer_user_id", userId}});
}

void AppsFlyerProxy::Register(const std::string& userId) {
    Log::Info("on register " + userId);
    AttributionSdk::Current()->trackRichEvent("af_register", {{"af_customer_user_id", userId}});
}

void AppsFlyerProxy::Novice(const std::string& userId) {
    Log::Info("on novice " + userId);
    AttributionSdk::Current()->trackRichEvent("af_novice", {{"af_customer_user_id", userId}});
}

void AppsFlyerProxy::DoReport(const std::string& eventName, const std::string& data) {
    AttributionSdk::Current()->trackRichEvent(eventName, ParseReportValues(data));
}

AttributionSdk::EventValues ParseReportValues(const std::string& data) {
    // The parts are views into data and cost no copies; the map below gets strings of its own, so
    // the result does not depend on data afterwards.
    std::vector<std::string_view> parts;
    std::string_view rest = data;
    for (size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
        parts.push_back(rest.substr(0, bar));
    // What follows the last bar is a part too, even when empty: "a|" splits into "a" and "", which
    // gives a an empty value.
    parts.push_back(rest);
    AttributionSdk::EventValues values;
    // The test on i + 1 drops a last key without a value: "a|1|b" has 3 parts, so i = 0 passes and
    // i = 2 stops the loop. insert_or_assign lets a later value replace an earlier one, where
    // insert would keep the first.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        values.insert_or_assign(std::string(parts[i]), std::string(parts[i + 1]));
    return values;
}

}  // namespace velmor
