#pragma once

#include <asio.hpp>
#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "net/socket_client.h"

namespace velmor {

// One connection attempt and, once it succeeds, the connection. The stream
// lock guards every use of the socket, the resolver and the timer, and the
// write queue, so that a close never races an operation being started.
struct SocketClient::Connection {
    Connection(asio::io_context& io, std::string host, int port, int sendTimeOut, int reciveTimeOut)
        : socket(io),
          resolver(io),
          connectTimer(io),
          host(std::move(host)),
          port(port),
          sendTimeOut(sendTimeOut),
          reciveTimeOut(reciveTimeOut) {}

    std::mutex streamMutex;
    asio::ip::tcp::socket socket;
    asio::ip::tcp::resolver resolver;
    asio::steady_timer connectTimer;
    asio::ip::tcp::resolver::results_type endpoints;
    bool closed = false;
    // Blocks waiting to go out; the front one is being written from writeOffset.
    std::deque<Bytes> writes;
    size_t writeOffset = 0;

    // Set once by whichever ends the attempt first: completion, failure or time-out.
    std::atomic<bool> attemptSettled{false};
    std::atomic<bool> connected{false};

    const std::string host;
    const int port;
    const int sendTimeOut;
    const int reciveTimeOut;
};

}  // namespace velmor
