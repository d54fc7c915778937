/*
 * Turns a named milestone into a small JSON record and sends it to an address picked from the SDK
 * family. Init settles the address, platform id and device id, while the user id and device come
 * from their own setters; the proxy holds all of them and copies them into each event at the
 * moment it is sent. Init therefore has to run before the first event, and SdkConfiguration has to
 * be installed before Init, since the host is read only there.
 */
#include "sdk/custom_analysis_proxy.h"

#include <memory>

#include "platform/engine/json_record.h"
#include "platform/engine/log.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/http/web_request.h"
#include "platform/sdk/analytics_sdk.h"
#include "sdk/custom_send_data.h"
#include "sdk/sdk_configuration.h"

namespace velmor {

void CustomAnalysisProxy::Init(const std::string& platformId, SDKSystem sdkSystem) {
    ChooseEndpoint(sdkSystem, platformId);
    this->platformId = platformId;
    deviceId = AnalyticsSdk::Current()->GetTestDeviceInfo();
    Log::Info("on custom analysis inited device id is " + deviceId);
}

void CustomAnalysisProxy::ChooseEndpoint(SDKSystem sdkSystem, const std::string& platformId) {
    const SdkConfiguration& configuration = SdkConfiguration::Current();
    switch (sdkSystem) {
        case SDKSystem::CUSTOM:
            Log::Info("custom......");
            // Another platform id, such as "android", sets nothing here, so sendUrl stays as it
            // was, which is empty on a first Init.
            if (platformId == "ios")
                SetEndpoint(configuration.analyticsHost, "analytics-host",
                            "/dateCount/ios/log.php");
            break;
        case SDKSystem::YIJIE:
            Log::Info("yijie......");
            SetEndpoint(configuration.analyticsHost, "analytics-host", "/dateCount/yijie/log.php");
            break;
        case SDKSystem::QUICK:
            Log::Info("quick......");
            SetEndpoint(configuration.analyticsHost, "analytics-host", "/dateCount/quick/log.php");
            break;
        case SDKSystem::FACEBOOK:
        case SDKSystem::FBABDCUS:
            Log::Info("google......");
            SetEndpoint(configuration.analyticsOverseasHost, "analytics-overseas-host",
                        "/dateCount/google/log.php");
            break;
        default:
            break;  // the other families have no endpoint of their own
    }
}

// Without its host the path alone would be taken for a local file: no address then.
void CustomAnalysisProxy::SetEndpoint(const std::string& host, const char* hostSetting,
                                      const char* path) {
    if (host.empty()) {
        Log::Warning(std::string("custom analytics events are not sent: ") + hostSetting +
                     " is not configured");
        // Clearing keeps a repeated Init from leaving the address of an earlier family in use.
        sendUrl.clear();
        return;
    }
    // The path brings its own leading slash, which is why CheckHost refuses a host that ends in
    // one.
    sendUrl = host + path;
}

void CustomAnalysisProxy::SendCustomEvent(const std::string& eventName) {
    auto data = std::make_shared<CustomSendData>();
    data->DeviceId = deviceId;
    data->EventName = eventName;
    data->PlatformId = platformId;
    data->UserId = userId;
    data->Device = device;
    std::string body = WriteRecord(*data);
    Log::Info("on send custom event " + eventName);
    // Tested only after the log line, so a build without an endpoint still shows its milestones in
    // the log.
    if (sendUrl.empty())
        return;
    auto request = WebRequest::Put(sendUrl, std::move(body));
    request->SetRequestHeader("Content-Type", "application/json");
    request->set_timeout(kTimeoutSeconds);
    request->SendWebRequest();
    // The outcome is not looked at; the request is only disposed of.
    CoroutineReplacer::Instance()->AddLoading(request, [request] { request->Dispose(); });
}

}  // namespace velmor
