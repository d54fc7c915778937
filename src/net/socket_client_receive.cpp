#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "net/game_client.h"
#include "net/socket_client.h"
#include "net/socket_connection.h"

namespace velmor {

// Every read is started by a step on the io pool (the connect completion or
// the previous read), so the io context may run it on the same thread
// instead of waking the other one for each read.
struct SocketClient::ReadHandler {
    std::shared_ptr<SocketClient> self;
    ConnectionPtr connection;

    void operator()(std::error_code error, size_t bytesRead) const {
        self->OnRead(connection, error, bytesRead);
    }
    friend bool asio_handler_is_continuation(ReadHandler*) { return true; }
};

void SocketClient::BeginRead(const ConnectionPtr& connection) {
    std::lock_guard stream(connection->streamMutex);
    if (connection->closed)
        return;
    connection->socket.async_read_some(asio::buffer(byteBuffer.data(), MAX_READ),
                                       ReadHandler{shared_from_this(), connection});
}

void SocketClient::OnRead(const ConnectionPtr& connection, std::error_code error,
                          size_t bytesRead) {
    auto messageClient = messageClient_.lock();
    std::lock_guard receive(receiveMutex_);
    if (willRemove || !messageClient || !IsCurrent(connection))
        return;
    try {
        if (error == asio::error::eof || (!error && bytesRead < 1)) {
            OnDisconnected(connection, DisType::Disconnect, "bytesRead < 1");
            return;
        }
        if (error)
            throw std::runtime_error(error.message());
        OnReceive(*messageClient, byteBuffer.data(), bytesRead);
        std::lock_guard stream(connection->streamMutex);
        // Only the bytes just read can be other than zero.
        std::fill_n(byteBuffer.begin(), bytesRead, 0);
        size_t readSize = NextReadSize();
        if (byteBuffer.size() < readSize)
            byteBuffer.resize(readSize);
        if (connection->closed)
            return;
        connection->socket.async_read_some(asio::buffer(byteBuffer.data(), readSize),
                                           ReadHandler{shared_from_this(), connection});
    } catch (const std::exception& e) {
        OnDisconnected(connection, DisType::Exception, e.what());
    }
}

// Appends the new bytes, delivers every whole frame in order and keeps only
// the incomplete tail, which starts with its length prefix. The whole frames
// of one read go to the message client together, before any error found
// after them.
void SocketClient::OnReceive(GameClient& messageClient, const uint8_t* bytes, size_t length) {
    const uint32_t limit = maxFrameLength_;
    std::optional<uint32_t> oversized = frames_.Append(ByteSpan(bytes, length), limit);
    OnReceivedMessages(messageClient);
    if (oversized)
        throw std::length_error("frame length " + std::to_string(*oversized) +
                                " is above the limit of " + std::to_string(limit) + " bytes");
}

size_t SocketClient::NextReadSize() const {
    ByteSpan tail = frames_.stream().Content();
    if (tail.size() < 4)
        return MAX_READ;
    size_t frame = 4 + (size_t(tail[0]) << 24 | size_t(tail[1]) << 16 | size_t(tail[2]) << 8 |
                        size_t(tail[3]));
    return std::clamp(frame * kLargeReadFrames, size_t(MAX_READ), kLargestRead);
}

// Everything before the position is whole frames: handed over without a
// copy, while the reassembler keeps the tail.
void SocketClient::OnReceivedMessages(GameClient& messageClient) {
    ByteStream& stream = frames_.stream();
    if (stream.Position() == 0) {
        stream.KeepRemaining();
        return;
    }
    messageClient.DispatchFrames(stream);
}

}  // namespace velmor
