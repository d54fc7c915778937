#include "loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velmor::test {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Takes a point in time, not a duration, so that Receive can call it again after each partial read
// within one budget. A deadline already past is clamped to 0, because a negative timeout makes
// poll wait for ever. End of stream also counts as readable.
bool WaitReadable(int fd, Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{fd, POLLIN, 0};
    int ready = ::poll(&readable, 1, static_cast<int>(std::max<int64_t>(0, left.count())));
    if (ready < 0)
        Fail("poll");
    return ready > 0;
}

void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

LoopbackPeer::LoopbackPeer(int backlog) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0)
        Fail("socket");
    // Port 0 lets the kernel choose a free port, which getsockname reads back below.
    sockaddr_in address = Loopback(0);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        Fail("bind");
    if (::listen(listener_, backlog) != 0)
        Fail("listen");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    CloseFd(connection_);
    CloseFd(filler_);
    CloseFd(listener_);
}

bool LoopbackPeer::Accept(std::chrono::milliseconds limit) {
    // Closed before the wait, so a time-out leaves no connection behind.
    CloseFd(connection_);
    if (!WaitReadable(listener_, Clock::now() + limit))
        return false;
    connection_ = ::accept(listener_, nullptr, nullptr);
    if (connection_ < 0)
        Fail("accept");
    int on = 1;
    ::setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void LoopbackPeer::Send(ByteSpan bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(connection_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0)
            Fail("send");
        sent += static_cast<size_t>(n);
    }
}

Bytes LoopbackPeer::Receive(size_t count, std::chrono::milliseconds limit) {
    auto deadline = Clock::now() + limit;
    Bytes bytes(count);
    size_t received = 0;
    while (received < count) {
        if (!WaitReadable(connection_, deadline))
            throw std::runtime_error("peer: " + std::to_string(received) + " of " +
                                     std::to_string(count) + " bytes before the deadline");
        ssize_t n = ::recv(connection_, bytes.data() + received, count - received, 0);
        if (n < 0)
            Fail("recv");
        if (n == 0)
            throw std::runtime_error("peer: the client closed the connection");
        received += static_cast<size_t>(n);
    }
    return bytes;
}

bool LoopbackPeer::SeesEnd(std::chrono::milliseconds limit) {
    if (!WaitReadable(connection_, Clock::now() + limit))
        return false;
    uint8_t byte;
    // recv gives 0 only at end of stream; a data byte gives 1 and a reset gives -1, and both come
    // out as false.
    return ::recv(connection_, &byte, 1, 0) == 0;
}

void LoopbackPeer::Close(bool reset) {
    if (reset && connection_ >= 0) {
        // Lingering switched on with a time of 0 makes close drop the connection with an RST.
        linger abort{1, 0};
        ::setsockopt(connection_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    CloseFd(connection_);
}

void LoopbackPeer::Fill() {
    filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port_);
    if (::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        Fail("connect");
}

uint16_t ClosedPort() {
    // The port is read before the destructor closes the listener, so a later connect is refused
    // unless something else takes the port in between.
    LoopbackPeer peer;
    return peer.port();
}

}  // namespace velmor::test
