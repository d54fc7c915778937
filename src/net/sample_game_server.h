#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmor {

// A small game server for development and tests. It speaks the game's frames
// (client to server: length, messageId uint16, userId uint64, sessionId
// uint32, body; server to client: length, messageId uint16, sessionId uint32,
// retId uint32, body; all big-endian) and answers a few message ids; the
// messages are described in docs/game-server.md. It runs on a thread of its
// own and logs every frame (a flood is logged as one line).
class SampleGameServer {
  public:
    enum MessageId : uint16_t {
        kLogin = 1,  // answer: a new session id; body echoed
        kEcho = 2,   // answer: the body
        kPush = 3,   // body: count, interval in ms (uint32 each); then count pushes
        kFlood = 4,  // body: count, body size (uint32 each); then count frames at once
        kClose = 5,  // answer, then the server closes the connection
    };
    enum RetId : uint32_t {
        kOk = 0,
        kNotLoggedIn = 1,     // the session id is not the one issued on this connection
        kUnknownMessage = 2,  // no such message id
        kBadRequest = 3,      // the body does not have the layout of the message
    };

    struct Options {
        std::string address = "127.0.0.1";
        uint16_t port = 0;  // 0: any free port (see port())
        uint32_t maxFrameLength = 16u << 20;
    };

    explicit SampleGameServer(Options options);
    SampleGameServer();
    ~SampleGameServer();
    SampleGameServer(const SampleGameServer&) = delete;
    SampleGameServer& operator=(const SampleGameServer&) = delete;

    // Listens and starts serving; throws std::system_error when it cannot listen.
    void Start();
    // Closes every connection and the listening socket; waits for the thread.
    void Stop();
    uint16_t port() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmor
