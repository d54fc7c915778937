#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/game_client.h"
#include "platform/engine/engine.h"

namespace velmor::test {

// Every log line from any thread, as written.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines() const;
    int Count(const std::string& line) const;
    bool Has(const std::string& line) const { return Count(line) > 0; }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// An engine on the virtual clock with the GameClient whose callbacks write
// what they hear into events(): "connected", "disconnected" and
// "message <id> <session> <ret> <body in hex>".
class ClientHarness {
  public:
    ClientHarness();

    GameClient& client() { return *client_; }
    Engine& engine() { return engine_; }
    const std::vector<std::string>& events() const { return events_; }
    // Fixed step in which each event reached its callback.
    const std::vector<int64_t>& eventSteps() const { return eventSteps_; }
    int64_t fixedSteps() const { return *fixedSteps_; }
    int Count(const std::string& event) const;
    LogCapture& log() { return log_; }

    // Host 127.0.0.1, the given port and connect time-out in seconds.
    void Configure(uint16_t port, int connectTimeOut = 5);
    // Runs frames until done() holds; false when the deadline passes first.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool RunUntilEvents(size_t count) {
        return RunUntil([&] { return events_.size() >= count; });
    }
    // Frames for late reports to surface, for checks that something happens only once.
    void Settle();
    // Waits, without running frames, until count messages wait for the next fixed step.
    bool WaitPending(size_t count);

    // Replaces the receive callback; the others keep recording.
    void OnMessage(GameClient::ReceiveMessageCallBack callback);

  private:
    void Record(std::string event);

    LogCapture log_;
    Engine engine_;
    GameClient* client_;
    std::vector<std::string> events_;
    std::vector<int64_t> eventSteps_;
    std::shared_ptr<int64_t> fixedSteps_ = std::make_shared<int64_t>(0);
};

std::string Hex(ByteSpan bytes);
Bytes Frame(ByteSpan body);  // a length prefix, then body

}  // namespace velmor::test
