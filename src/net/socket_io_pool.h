#pragma once

#include <asio.hpp>

namespace velmor {

// The io context that completes every socket's connects, reads and writes, on
// two threads of its own for the life of the process.
asio::io_context& SocketIoContext();

}  // namespace velmor
