/*
 * Runs a GameClient inside an engine, frame by frame, and keeps what its callbacks report as text
 * lines that tests can compare. A component counts the fixed steps into a counter shared with the
 * harness, and the recorder stamps each event with it. Log lines are gathered separately under a
 * mutex, since they can come from other threads.
 */
#include "client_harness.h"

#include <algorithm>
#include <thread>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "support/poll.h"

namespace velmor::test {

using namespace std::chrono_literals;

namespace {

// Counts fixed steps; it runs after the GameClient in each of them.
class FixedStepCounter : public Component {
  public:
    // Shared ownership keeps the counter alive for whichever of component and harness goes last.
    explicit FixedStepCounter(std::shared_ptr<int64_t> steps) : steps_(std::move(steps)) {}

  protected:
    void FixedUpdate() override { ++*steps_; }

  private:
    std::shared_ptr<int64_t> steps_;
};

}  // namespace

LogCapture::LogCapture() {
    Log::SetSink([this](LogType, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink holds this object's address, so it has to go before the members do. In
    // ClientHarness log_ is declared first and thus destroyed after the engine.
    Log::SetSink(nullptr);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

int LogCapture::Count(const std::string& line) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& l : lines_)
        count += l == line;
    return count;
}

ClientHarness::ClientHarness() : client_(GameClient::Instance()) {
    // Instance() was already called in the initializer list, so the counter comes after the
    // client. An event heard in the client's first fixed step is therefore stamped 0.
    SceneObject::Create("steps")->AddComponent<FixedStepCounter>(fixedSteps_);
    client_->SetCallbacks([this] { Record("connected"); }, [this] { Record("disconnected"); },
                          nullptr);
    OnMessage([this](uint32_t id, uint32_t session, uint32_t ret, ByteSpan body) {
        Record("message " + std::to_string(id) + " " + std::to_string(session) + " " +
               std::to_string(ret) + " " + Hex(body));
    });
}

void ClientHarness::OnMessage(GameClient::ReceiveMessageCallBack callback) {
    // SetCallbacks takes the three callbacks together, so the two connection recorders are passed
    // again.
    client_->SetCallbacks([this] { Record("connected"); }, [this] { Record("disconnected"); },
                          std::move(callback));
}

void ClientHarness::Record(std::string event) {
    // The two lists grow together: eventSteps_[i] belongs to events_[i].
    events_.push_back(std::move(event));
    eventSteps_.push_back(*fixedSteps_);
}

int ClientHarness::Count(const std::string& event) const {
    int count = 0;
    for (const auto& e : events_)
        count += e == event;
    return count;
}

void ClientHarness::Configure(uint16_t port, int connectTimeOut) {
    client_->SetConfigs("127.0.0.1", port, 8192, connectTimeOut, 1000, 1000);
}

bool ClientHarness::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return PollUntil(
        done, [this] { engine_.RunFrame(); }, limit);
}

void ClientHarness::Settle() {
    // The sleeps add up to at least 60 ms of real time, which the virtual clock alone would not
    // give to other threads.
    for (int i = 0; i < 30; ++i) {
        engine_.RunFrame();
        std::this_thread::sleep_for(2ms);
    }
}

bool ClientHarness::WaitPending(size_t count) {
    return PollUntil([&] { return client_->PendingMessages() >= count; });
}

std::string Hex(ByteSpan bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

Bytes Frame(ByteSpan body) {
    auto n = static_cast<uint32_t>(body.size());
    Bytes frame(4 + body.size());
    // Shifts of 24, 16, 8 and 0 put the high byte first: a body of 258 bytes gets the prefix 00 00
    // 01 02, which does not count itself.
    for (int i = 0; i < 4; ++i)
        frame[i] = static_cast<uint8_t>(n >> (24 - 8 * i));
    std::copy(body.begin(), body.end(), frame.begin() + 4);
    return frame;
}

}  // namespace velmor::test
