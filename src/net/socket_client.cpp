/*
 * Runs one TCP connection at a time, from name lookup through connect to shutdown. ConnectServer
 * publishes a new Connection in client and starts a timer and a resolve; TryEndpoint then takes
 * one address after another until StoreStream marks the connection usable and the read loop
 * starts. Timer, success and failure race for attemptSettled, and only the first acts. Late
 * handlers of a replaced connection find that client no longer matches and report nothing. Where
 * both locks are needed, clientMutex_ comes before the connection's streamMutex.
 */
#include "net/socket_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <system_error>

#include "net/game_client.h"
#include "net/socket_connection.h"
#include "net/socket_io_pool.h"
#include "platform/engine/log.h"

namespace velmor {

namespace {

// Splits milliseconds into a timeval: 2500 becomes 2 s and 500000 us. Zero or a negative value
// leaves it all zero, which the socket layer takes as no time-out. The error is written only on
// failure.
void SetTimeOutOption(asio::ip::tcp::socket& socket, int option, int milliseconds,
                      std::error_code& error) {
    timeval value{};
    if (milliseconds > 0) {
        value.tv_sec = milliseconds / 1000;
        value.tv_usec = (milliseconds % 1000) * 1000;
    }
    if (::setsockopt(socket.native_handle(), SOL_SOCKET, option, &value, sizeof value) != 0)
        error = std::error_code(errno, std::generic_category());
}

}  // namespace

SocketClient::SocketClient(std::weak_ptr<GameClient> messageClient)
    : messageClient_(std::move(messageClient)), byteBuffer(MAX_READ) {}

SocketClient::~SocketClient() = default;

void SocketClient::OnRegister() {
    std::lock_guard receive(receiveMutex_);
    frames_.Release();
    // Left set by OnRemove, this mark would make OnRead return at once and end the read loop of
    // the next connection.
    willRemove = false;
}

void SocketClient::SendConnect(const std::string& host, int port, int connectTimeOut,
                               int sendTimeOut, int reciveTimeOut) {
    ConnectServer(host, port, connectTimeOut, sendTimeOut, reciveTimeOut);
}

void SocketClient::ConnectServer(const std::string& host, int port, int connectTimeOut,
                                 int sendTimeOut, int reciveTimeOut) {
    Close();
    auto connection =
        std::make_shared<Connection>(SocketIoContext(), host, port, sendTimeOut, reciveTimeOut);
    {
        std::lock_guard lock(clientMutex_);
        client = connection;
    }
    auto self = shared_from_this();
    // Held across the check and both starts, so a concurrent Close is either seen here or comes
    // later and cancels both.
    std::lock_guard stream(connection->streamMutex);
    if (connection->closed)
        return;
    connection->connectTimer.expires_after(std::chrono::seconds(std::max(connectTimeOut, 0)));
    connection->connectTimer.async_wait([self, connection](std::error_code error) {
        if (!error)
            self->OnConnectTimeOut(connection);
    });
    connection->resolver.async_resolve(
        host, std::to_string(port),
        [self, connection](std::error_code error, asio::ip::tcp::resolver::results_type results) {
            {
                std::lock_guard stream(connection->streamMutex);
                connection->endpoints = std::move(results);
            }
            self->OnResolved(connection, error);
        });
}

void SocketClient::OnResolved(const ConnectionPtr& connection, std::error_code error) {
    if (error == asio::error::operation_aborted)
        return;
    if (error) {
        OnConnectFailed(connection, error);
        return;
    }
    TryEndpoint(connection, 0);
}

// Opens the socket for one resolved address, sets its options and connects;
// the options are set on the open socket, before the connect, as on every attempt.
void SocketClient::TryEndpoint(const ConnectionPtr& connection, size_t index) {
    std::error_code error;
    {
        std::lock_guard stream(connection->streamMutex);
        if (connection->closed)
            return;
        auto endpoint = std::next(connection->endpoints.begin(), index)->endpoint();
        auto& socket = connection->socket;
        // A failed attempt leaves the socket open, and open would refuse it; the error of this
        // close is overwritten by the next call.
        socket.close(error);
        socket.open(endpoint.protocol(), error);
        if (!error)
            SetTimeOutOption(socket, SO_SNDTIMEO, connection->sendTimeOut, error);
        if (!error)
            SetTimeOutOption(socket, SO_RCVTIMEO, connection->reciveTimeOut, error);
        if (!error)
            socket.set_option(asio::ip::tcp::no_delay(true), error);
        if (!error) {
            auto self = shared_from_this();
            socket.async_connect(endpoint, [self, connection, index](std::error_code result) {
                self->OnConnectCompleted(connection, result, index);
            });
            return;
        }
    }
    // Out of the lock's scope, because the failure path locks clientMutex_ and then streamMutex
    // again.
    OnConnectFailed(connection, error);
}

void SocketClient::OnConnectCompleted(const ConnectionPtr& connection, std::error_code error,
                                      size_t index) {
    if (error == asio::error::operation_aborted)
        return;
    if (error) {
        bool another;
        {
            std::lock_guard stream(connection->streamMutex);
            // With 3 addresses, failing at index 1 gives 2 < 3 and goes on to the last; failing at
            // index 2 gives 3 < 3, false, and the attempt fails.
            another = !connection->closed && index + 1 < connection->endpoints.size();
        }
        if (another) {
            TryEndpoint(connection, index + 1);
            return;
        }
        OnConnectFailed(connection, error);
        return;
    }
    // The timer may have expired already, with cancel too late; the exchange lets just one side
    // through.
    if (connection->attemptSettled.exchange(true))
        return;
    {
        std::lock_guard stream(connection->streamMutex);
        connection->connectTimer.cancel();
    }
    if (!StoreStream(connection))
        return;
    // Reported before the first read starts, so the connected callback comes
    // before any message of this connection.
    if (auto messageClient = messageClient_.lock())
        messageClient->OnConnect();
    BeginRead(connection);
}

// Checks and marks under one lock. Close empties client under the same lock before it calls Shut,
// so connected cannot be set to true after Shut has cleared it.
bool SocketClient::StoreStream(const ConnectionPtr& connection) {
    std::lock_guard lock(clientMutex_);
    if (client != connection)
        return false;
    outStream = connection;
    connection->connected = true;
    return true;
}

void SocketClient::OnConnectTimeOut(const ConnectionPtr& connection) {
    if (connection->attemptSettled.exchange(true))
        return;
    if (!CloseIfCurrent(connection))
        return;
    Log::Warning("connect time out !");
    ReportDisconnected();
}

// Refused, unreachable, or the name did not resolve: said once, like a time-out.
void SocketClient::OnConnectFailed(const ConnectionPtr& connection, std::error_code error) {
    if (connection->attemptSettled.exchange(true))
        return;
    if (!CloseIfCurrent(connection))
        return;
    Log::Warning("connect to " + connection->host + ":" + std::to_string(connection->port) +
                 " failed : " + error.message());
    ReportDisconnected();
}

void SocketClient::ReportDisconnected() {
    if (auto messageClient = messageClient_.lock())
        messageClient->OnDisConnect();
}

// A failed read and a failed write can both arrive here for one connection; CloseIfCurrent returns
// true to the first only, so the loss is reported once. OnRead calls this with receiveMutex_ held,
// so nothing on this path may take that lock.
void SocketClient::OnDisconnected(const ConnectionPtr& connection, DisType dis,
                                  const std::string& msg) {
    Log::Write(dis == DisType::Disconnect ? LogType::Info : LogType::Warning,
               "OnDisconnected in socket client : " + msg);
    if (CloseIfCurrent(connection))
        ReportDisconnected();
}

bool SocketClient::IsConected() const {
    std::lock_guard lock(clientMutex_);
    return client && client->connected;
}

// Asks the socket itself, without waiting. Throws std::system_error when poll fails or the peek
// fails for more than a lack of data, such as a reset connection.
bool SocketClient::IsValide() const {
    std::lock_guard lock(clientMutex_);
    if (!client || !client->connected)
        return false;
    std::lock_guard stream(client->streamMutex);
    if (!client->socket.is_open())
        return false;
    int fd = client->socket.native_handle();
    pollfd readable{fd, POLLIN, 0};
    int ready = ::poll(&readable, 1, 0);
    if (ready < 0)
        throw std::system_error(errno, std::generic_category(), "poll");
    if (ready == 0)
        return true;
    uint8_t byte;
    // MSG_PEEK leaves the byte for the read loop; a result of 0 is the peer's end of stream.
    ssize_t peeked = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked == 1)
        return true;
    if (peeked == 0)
        return false;
    // The read loop took the bytes between the poll and the peek.
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return true;
    throw std::system_error(errno, std::generic_category(), "peek");
}

bool SocketClient::IsCurrent(const ConnectionPtr& connection) const {
    std::lock_guard lock(clientMutex_);
    return client == connection;
}

void SocketClient::Close() {
    ConnectionPtr closing;
    {
        std::lock_guard lock(clientMutex_);
        closing.swap(client);
    }
    if (closing)
        Shut(*closing);
}

bool SocketClient::CloseIfCurrent(const ConnectionPtr& connection) {
    {
        std::lock_guard lock(clientMutex_);
        if (client != connection)
            return false;
        // The argument must be the caller's own pointer: were it a reference to client, this reset
        // would null it before Shut uses it.
        client.reset();
    }
    Shut(*connection);
    return true;
}

// The connect, read and write steps test closed under streamMutex before they start asynchronous
// work, so nothing new begins on the socket after this. Handlers of cancelled work still run and
// return early.
void SocketClient::Shut(Connection& connection) {
    std::lock_guard stream(connection.streamMutex);
    connection.closed = true;
    connection.connected = false;
    connection.connectTimer.cancel();
    connection.resolver.cancel();
    std::error_code ignored;  // closing a socket that never opened is not a failure
    connection.socket.close(ignored);
    // Only now is no write using these blocks.
    connection.writes.clear();
}

// Raises the mark first, then waits on receiveMutex_ for a running read step. Later steps see the
// mark and return before touching frames_, so the release holds until OnRegister.
void SocketClient::OnRemove() {
    willRemove = true;
    Close();
    std::lock_guard receive(receiveMutex_);
    frames_.Release();
}

size_t SocketClient::BufferedLength() const {
    std::lock_guard receive(receiveMutex_);
    return frames_.BufferedLength();
}

}  // namespace velmor
