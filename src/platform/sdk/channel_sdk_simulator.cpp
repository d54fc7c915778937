#include "platform/sdk/channel_sdk_simulator.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"

namespace velmor {

namespace {

void Trace(const std::string& call) {
    Log::Info("channel sdk simulator: " + call);
}

}  // namespace

ChannelSdkSimulator::ChannelSdkSimulator(SimulatedSdkAnswers::Channel answers)
    : answers_(std::move(answers)) {}

void ChannelSdkSimulator::setListener(Ref<ChannelSdkListener> listener) {
    Trace("setListener");
    listener_ = std::move(listener);
    if (answers_.init == "success")
        Queue("onInitSuccess", [](ChannelSdkListener& l) { l.onInitSuccess(); });
    else
        Queue("onInitFailed", [error = ErrorMsg{answers_.initError}](ChannelSdkListener& l) {
            l.onInitFailed(error);
        });
}

void ChannelSdkSimulator::login() {
    Trace("login");
    if (answers_.login == "failed") {
        Queue("onLoginFailed", [error = ErrorMsg{answers_.loginError}](ChannelSdkListener& l) {
            l.onLoginFailed(error);
        });
        return;
    }
    const bool switched = answers_.login == "switch";
    UserInfo user = SimulatedUser();
    Queue(
        switched ? "onSwitchAccountSuccess" : "onLoginSuccess",
        [switched, user](ChannelSdkListener& l) {
            if (switched)
                l.onSwitchAccountSuccess(user);
            else
                l.onLoginSuccess(user);
        },
        [this, uid = user.uid] { userId_ = uid; });
}

void ChannelSdkSimulator::logout() {
    Trace("logout");
    Queue(
        "onLogoutSuccess", [](ChannelSdkListener& l) { l.onLogoutSuccess(); },
        [this] { userId_.clear(); });
}

void ChannelSdkSimulator::pay(const OrderInfo& orderInfo, const GameRoleInfo& roleInfo) {
    Trace(fmt::format("pay order {} of {} x{} for {} by role {}", orderInfo.cpOrderID,
                      orderInfo.goodsID, orderInfo.count, orderInfo.amount, roleInfo.gameRoleID));
    PayResult result{fmt::format("simulated-order-{}", ++orders_), orderInfo.cpOrderID,
                     orderInfo.extrasParams};
    if (answers_.pay == "success")
        Queue("onPaySuccess", [result](ChannelSdkListener& l) { l.onPaySuccess(result); });
    else if (answers_.pay == "cancel")
        Queue("onPayCancel", [result](ChannelSdkListener& l) { l.onPayCancel(result); });
    else
        Queue("onPayFailed", [result](ChannelSdkListener& l) { l.onPayFailed(result); });
}

void ChannelSdkSimulator::createRole(const GameRoleInfo& roleInfo) {
    Trace("createRole " + roleInfo.gameRoleID);
}

void ChannelSdkSimulator::enterGame(const GameRoleInfo& roleInfo) {
    Trace("enterGame " + roleInfo.gameRoleID);
}

void ChannelSdkSimulator::updateRole(const GameRoleInfo& roleInfo) {
    Trace("updateRole " + roleInfo.gameRoleID + " level " + roleInfo.gameRoleLevel);
}

void ChannelSdkSimulator::exit() {
    Trace("exit");
    if (answers_.exitDialog && !answers_.exitConfirmed) {
        Trace("the player stays in the game");
        return;
    }
    Queue("onExitSuccess", [](ChannelSdkListener& l) { l.onExitSuccess(); });
}

void ChannelSdkSimulator::exitGame() {
    Trace("exitGame");
    Application::Quit(0);
}

bool ChannelSdkSimulator::isChannelHasExitDialog() {
    Trace("isChannelHasExitDialog");
    return answers_.exitDialog;
}

bool ChannelSdkSimulator::isFunctionSupported(int type) {
    Trace(fmt::format("isFunctionSupported {}", type));
    return FindFunction(type) != nullptr;
}

void ChannelSdkSimulator::callFunction(int type) {
    Trace(fmt::format("callFunction {}", type));
    const auto* function = FindFunction(type);
    if (!function) {
        Queue("onFailed", [type](ChannelSdkListener& l) {
            l.onFailed(fmt::format("function {} is not supported", type));
        });
    } else if (!function->answer.empty()) {
        Queue("onSucceed",
              [infos = function->answer](ChannelSdkListener& l) { l.onSucceed(infos); });
    }
}

int ChannelSdkSimulator::channelType() {
    Trace("channelType");
    return answers_.channelType;
}

std::string ChannelSdkSimulator::userId() {
    Trace("userId");
    return userId_;
}

std::string ChannelSdkSimulator::getConfigValue(const std::string& key) {
    Trace("getConfigValue " + key);
    auto it = answers_.config.find(key);
    return it == answers_.config.end() ? std::string() : it->second;
}

void ChannelSdkSimulator::Queue(std::string result, Delivery deliver,
                                std::function<void()> effect) {
    Engine& engine = Engine::Current();
    if (hookGeneration_ != engine.generation()) {
        std::weak_ptr<ChannelSdkSimulator> weak = weak_from_this();
        if (weak.expired())
            throw std::logic_error("ChannelSdkSimulator must be owned by a std::shared_ptr");
        engine.AddFrameHook(FrameStage::FrameBegin, [weak] {
            if (auto self = weak.lock())
                self->DeliverAnswers();
        });
        hookGeneration_ = engine.generation();
    }
    pending_.push_back({std::move(result), std::move(deliver), std::move(effect)});
}

// Answers queued while delivering wait for the next frame. A listener that
// throws loses that answer only.
void ChannelSdkSimulator::DeliverAnswers() {
    if (pending_.empty())
        return;
    std::vector<Answer> answers;
    answers.swap(pending_);
    for (auto& answer : answers) {
        if (answer.effect)
            answer.effect();
        auto listener = listener_.lock();
        if (!listener) {
            Trace(answer.result + " dropped: no listener");
            continue;
        }
        Trace("answers " + answer.result);
        try {
            answer.deliver(*listener);
        } catch (const std::exception& e) {
            LogFailure("channel sdk simulator: " + answer.result + " failed: " + e.what(), e);
        }
    }
}

const SimulatedSdkAnswers::Function* ChannelSdkSimulator::FindFunction(int type) const {
    for (const auto& function : answers_.functions)
        if (function.type == type)
            return &function;
    return nullptr;
}

UserInfo ChannelSdkSimulator::SimulatedUser() const {
    UserInfo user;
    user.uid = answers_.user.uid;
    user.userName = answers_.user.userName;
    user.token = answers_.user.token;
    return user;
}

}  // namespace velmor
