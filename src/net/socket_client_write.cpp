/*
 * Queues outgoing blocks on the connection and sends them in call order, with one write
 * outstanding at a time. WriteMessage starts the chain when the queue was empty, and OnWrite keeps
 * it going until the queue is empty again; a failed write ends the connection through
 * OnDisconnected.
 */
#include "net/socket_client.h"
#include "net/socket_connection.h"
#include "platform/engine/log.h"

namespace velmor {

void SocketClient::SendMessage(ByteBuffer& buffer) {
    bool streamSet;
    {
        std::lock_guard lock(clientMutex_);
        streamSet = outStream != nullptr;
    }
    if (streamSet) {
        WriteMessage(buffer.TakeBytes());
        buffer.Close();
        return;
    }
    // OnRemove closes without a report, hence the separate call after it.
    OnRemove();
    ReportDisconnected();
}

void SocketClient::SessionSend(ByteSpan bytes) {
    WriteMessage(Bytes(bytes.begin(), bytes.end()));
}

void SocketClient::WriteMessage(Bytes message) {
    ConnectionPtr connection;
    {
        std::lock_guard lock(clientMutex_);
        if (client && client->connected)
            connection = client;
    }
    if (connection) {
        std::lock_guard stream(connection->streamMutex);
        if (!connection->closed) {
            connection->writes.push_back(std::move(message));
            // A write already under way starts this one when it is done.
            if (connection->writes.size() == 1)
                BeginWrite(connection);
            return;
        }
    }
    // The message is dropped, also when the connection was closed after the check of connected
    // above.
    Log::Error("client.connected----->>false");
}

// Called with the stream lock held.
void SocketClient::BeginWrite(const ConnectionPtr& connection) {
    const Bytes& front = connection->writes.front();
    auto self = shared_from_this();
    connection->socket.async_write_some(
        asio::buffer(front.data() + connection->writeOffset,
                     front.size() - connection->writeOffset),
        [self, connection](std::error_code error, size_t bytesWritten) {
            self->OnWrite(connection, error, bytesWritten);
        });
}

void SocketClient::OnWrite(const ConnectionPtr& connection, std::error_code error,
                           size_t bytesWritten) {
    {
        std::lock_guard stream(connection->streamMutex);
        // Shut has emptied the queue, so front() below would have no block.
        if (connection->closed)
            return;
        if (!error) {
            // Of a 10000-byte block with 6000 written, the next write starts at offset 6000 with
            // 4000 left; only at 10000 is the block popped.
            connection->writeOffset += bytesWritten;
            if (connection->writeOffset == connection->writes.front().size()) {
                connection->writes.pop_front();
                connection->writeOffset = 0;
            }
            if (!connection->writes.empty())
                BeginWrite(connection);
            return;
        }
    }
    OnDisconnected(connection, DisType::Exception, "write failed : " + error.message());
}

}  // namespace velmor
