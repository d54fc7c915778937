#pragma once

#include <chrono>
#include <cstdint>

#include "net/bytes.h"

namespace velmor::test {

// The far end of a game connection for tests: a listening socket on
// 127.0.0.1 and the one connection it last accepted, driven with plain
// blocking calls bounded by deadlines.
class LoopbackPeer {
  public:
    // backlog 0 with Fill() makes a listener that never completes a connect.
    explicit LoopbackPeer(int backlog = 16);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    uint16_t port() const { return port_; }
    // Accepts the next connection, closing the previous one; false on time-out.
    bool Accept(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void Send(ByteSpan bytes);
    // Exactly count bytes; throws on time-out or end of stream.
    Bytes Receive(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits for the client to close its end; false on time-out or unexpected bytes.
    bool SeesEnd(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Closes the accepted connection (a FIN), or with reset true an RST.
    void Close(bool reset = false);
    // Takes the listener's one backlog place with a connection nobody accepts.
    void Fill();

  private:
    int listener_ = -1;
    int connection_ = -1;
    int filler_ = -1;
    uint16_t port_ = 0;
};

// A port on 127.0.0.1 that nothing listens on.
uint16_t ClosedPort();

}  // namespace velmor::test
