#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/byte_buffer.h"
#include "net/bytes.h"
#include "net/frame_reassembler.h"

namespace velmor {

class GameClient;

// Why a connection ended; travels with OnDisconnected and changes nothing after it.
enum class DisType {
    Exception = 0,   // the read step failed with an error
    Disconnect = 1,  // the peer closed the connection
};

// The game server connection: connects with a time-out, keeps one read
// outstanding (of MAX_READ bytes, more while large frames come in), cuts the
// byte stream into frames (a 4-byte big-endian length, then that many bytes)
// and hands each frame body to its GameClient, writes whole byte blocks in
// call order, and reports the loss of the connection once. Operations are
// called on the main thread; connects, reads and writes complete on the socket
// io pool, whose reports only queue work in the GameClient.
class SocketClient : public std::enable_shared_from_this<SocketClient> {
  public:
    static constexpr int MAX_READ = 8192;
    static constexpr uint32_t kDefaultMaxFrameLength = 16u << 20;
    // While a frame of more than MAX_READ / kLargeReadFrames bytes comes in, a read
    // takes room for kLargeReadFrames such frames (up to kLargestRead bytes): each
    // read then carries many frames, as reads of small frames do.
    static constexpr size_t kLargeReadFrames = 16;
    static constexpr size_t kLargestRead = 128 * 1024;

    explicit SocketClient(std::weak_ptr<GameClient> messageClient);
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // Fresh receive buffers before a connection attempt; also clears the removal mark.
    void OnRegister();
    // connectTimeOut in seconds, sendTimeOut and reciveTimeOut in milliseconds.
    void SendConnect(const std::string& host, int port, int connectTimeOut, int sendTimeOut,
                     int reciveTimeOut);
    void ConnectServer(const std::string& host, int port, int connectTimeOut, int sendTimeOut,
                       int reciveTimeOut);
    // Writes the buffer's content and closes it; before any attempt has
    // completed, tears the transport down and reports disconnected instead.
    void SendMessage(ByteBuffer& buffer);
    void SessionSend(ByteSpan bytes);
    // Takes the block over: it is written as it is, not copied.
    void WriteMessage(Bytes message);
    bool IsConected() const;
    // Connected, and the socket is not readable-at-end (peer closed).
    bool IsValide() const;
    void Close();
    void OnRemove();

    // Frames declaring a longer body close the connection.
    void set_maxFrameLength(uint32_t length) { maxFrameLength_ = length; }
    uint32_t maxFrameLength() const { return maxFrameLength_; }
    // Bytes received but not yet taken out as whole frames.
    size_t BufferedLength() const;

  private:
    struct Connection;
    struct ReadHandler;
    using ConnectionPtr = std::shared_ptr<Connection>;

    void OnResolved(const ConnectionPtr& connection, std::error_code error);
    void TryEndpoint(const ConnectionPtr& connection, size_t index);
    void OnConnectCompleted(const ConnectionPtr& connection, std::error_code error, size_t index);
    void OnConnectTimeOut(const ConnectionPtr& connection);
    void OnConnectFailed(const ConnectionPtr& connection, std::error_code error);
    bool StoreStream(const ConnectionPtr& connection);

    void BeginRead(const ConnectionPtr& connection);
    void OnRead(const ConnectionPtr& connection, std::error_code error, size_t bytesRead);
    void OnReceive(GameClient& messageClient, const uint8_t* bytes, size_t length);
    void OnReceivedMessages(GameClient& messageClient);
    // MAX_READ, or more for the large frame at the start of the incomplete tail.
    size_t NextReadSize() const;

    void BeginWrite(const ConnectionPtr& connection);
    void OnWrite(const ConnectionPtr& connection, std::error_code error, size_t bytesWritten);

    void OnDisconnected(const ConnectionPtr& connection, DisType dis, const std::string& msg);
    void ReportDisconnected();
    bool IsCurrent(const ConnectionPtr& connection) const;
    // Closes the connection if it is still the current one; true when it was.
    bool CloseIfCurrent(const ConnectionPtr& connection);
    static void Shut(Connection& connection);

    std::weak_ptr<GameClient> messageClient_;

    // Guards client and outStream.
    mutable std::mutex clientMutex_;
    ConnectionPtr client;
    ConnectionPtr outStream;

    // Guards the receive state: held by a read step, and by OnRegister and
    // OnRemove so that they wait for a running one.
    mutable std::mutex receiveMutex_;
    FrameReassembler frames_;
    // The target of every read: MAX_READ bytes, grown for large frames. All zero
    // outside a read step.
    Bytes byteBuffer;

    std::atomic<bool> willRemove{false};
    std::atomic<uint32_t> maxFrameLength_{kDefaultMaxFrameLength};
};

}  // namespace velmor
