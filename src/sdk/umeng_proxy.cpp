#include "sdk/umeng_proxy.h"

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "sdk/custom_analysis_proxy.h"
#include "sdk/sdk_configuration.h"

namespace velmor {

UmengProxy::UmengProxy()
    : IosKey(SdkConfiguration::Current().umengIosKey),
      AndroidKey(SdkConfiguration::Current().umengAndroidKey) {}

void UmengProxy::Init(const std::string& platformId) {
    auto sdk = AnalyticsSdk::Current();
    sdk->StartWithAppKeyAndChannelId(AndroidKey, "velmor" + platformId);
    Log::Info("on umeng proxy init platform id is " + platformId);
    sdk->SetLogEnabled(Application::isDebugBuild());
}

std::string UmengProxy::GetDeviceId() {
    return AnalyticsSdk::Current()->GetTestDeviceInfo();
}

void UmengProxy::ProfileSignIn(const std::string& userId,
                               const std::optional<std::string>& channelId) {
    Log::Info("on set profile sign in " + userId);
    if (channelId && !channelId->empty())
        AnalyticsSdk::Current()->ProfileSignIn(userId, *channelId);
    else
        AnalyticsSdk::Current()->ProfileSignIn(userId);
}

void UmengProxy::ProfileSignOff() {
    Log::Info("on profile sign off");
    AnalyticsSdk::Current()->ProfileSignOff();
}

void UmengProxy::SetUserLevel(int level) {
    Log::Info("on set user level");
    AnalyticsSdk::Current()->SetUserLevel(level);
}

void UmengProxy::StartMission(const std::string& levelName) {
    Log::Info("on enter mission " + levelName);
    AnalyticsSdk::Current()->StartLevel(levelName);
}

void UmengProxy::FinishMission(const std::string& levelName) {
    Log::Info("on finish mission " + levelName);
    AnalyticsSdk::Current()->FinishLevel(levelName);
}

void UmengProxy::OnGetBonus(int bonusNum, BonusSource bonusSource) {
    Log::Info(fmt::format("on get bouns num is {}", bonusNum));
    Log::Info("bonus source is " + ToString(bonusSource));
    AnalyticsSdk::Current()->Bonus(bonusNum, bonusSource);
}

void UmengProxy::OnPay(double cashNum, double coinsNum, PaySource paySource) {
    Log::Info(fmt::format("on cashNum num is {}", cashNum));
    Log::Info(fmt::format("on coinsNum num is {}", coinsNum));
    Log::Info("bonus source is " + ToString(paySource));
    AnalyticsSdk::Current()->Pay(cashNum, paySource, coinsNum);
}

void UmengProxy::BuyItem(const std::string& itemId, int itemCount, double price) {
    Log::Info("on buy item id is  " + itemId);
    Log::Info(fmt::format("itemCount is {}", itemCount));
    Log::Info(fmt::format("price is {}", price));
    AnalyticsSdk::Current()->Use(itemId, itemCount, price);
}

void UmengProxy::PageBegin(const std::string& pageName) {
    Log::Info("on page begin " + pageName);
    AnalyticsSdk::Current()->PageBegin(pageName);
}

void UmengProxy::PageEnd(const std::string& pageName) {
    Log::Info("on page end " + pageName);
    AnalyticsSdk::Current()->PageEnd(pageName);
}

void UmengProxy::CustomEvent(const std::string& eventName, bool alsoCustom) {
    Log::Info("on send umeng custom event " + eventName);
    AnalyticsSdk::Current()->Event(eventName);
    if (alsoCustom)
        CustomAnalysisProxy::Instance()->SendCustomEvent(eventName);
}

void UmengProxy::CustomEvent(const std::string& eventName, const std::string& label) {
    Log::Info("on send umeng custom event " + eventName + " label is " + label);
    AnalyticsSdk::Current()->Event(eventName, label);
}

void UmengProxy::CustomEvent(const std::string& eventName, const EventValues& desc) {
    Log::Info("on send umeng custom event with dictionary" + eventName);
    AnalyticsSdk::Current()->Event(eventName, desc);
}

}  // namespace velmor
