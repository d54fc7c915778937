#include <algorithm>
#include <stdexcept>
#include <string>

#include "net/game_client.h"
#include "net/socket_client.h"
#include "net/socket_connection.h"

namespace velmor {

void SocketClient::BeginRead(const ConnectionPtr& connection) {
    std::lock_guard stream(connection->streamMutex);
    if (connection->closed)
        return;
    auto self = shared_from_this();
    connection->socket.async_read_some(asio::buffer(byteBuffer.data(), MAX_READ),
                                       [self, connection](std::error_code error, size_t bytesRead) {
                                           self->OnRead(connection, error, bytesRead);
                                       });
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
        std::fill(byteBuffer.begin(), byteBuffer.end(), 0);
        if (connection->closed)
            return;
        auto self = shared_from_this();
        connection->socket.async_read_some(asio::buffer(byteBuffer.data(), MAX_READ),
                                           [self, connection](std::error_code next, size_t n) {
                                               self->OnRead(connection, next, n);
                                           });
    } catch (const std::exception& e) {
        OnDisconnected(connection, DisType::Exception, e.what());
    }
}

// Appends the new bytes, delivers every whole frame in order and keeps only
// the incomplete tail, which starts with its length prefix.
void SocketClient::OnReceive(GameClient& messageClient, const uint8_t* bytes, size_t length) {
    memStream.Seek(memStream.Length());
    memStream.Write(ByteSpan(bytes, length));
    memStream.Seek(0);
    while (RemainingBytes() > 4) {
        uint32_t frameLength = reader.ReadUInt32WithEdian();
        if (frameLength > maxFrameLength_)
            throw std::length_error("frame length " + std::to_string(frameLength) +
                                    " is above the limit of " + std::to_string(maxFrameLength_) +
                                    " bytes");
        if (RemainingBytes() < frameLength) {
            memStream.Seek(memStream.Position() - 4);
            break;
        }
        ByteSpan body = memStream.Remaining().first(frameLength);
        memStream.Seek(memStream.Position() + frameLength);
        OnReceivedMessage(messageClient, body);
    }
    Bytes tail = reader.ReadBytes(RemainingBytes());
    memStream.SetLength(0);
    memStream.Write(tail);
}

void SocketClient::OnReceivedMessage(GameClient& messageClient, ByteSpan body) {
    messageClient.DispatchProto(body);
}

}  // namespace velmor
