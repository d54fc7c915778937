#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/byte_stream.h"
#include "net/bytes.h"
#include "net/socket_client.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/singleton.h"

namespace velmor {

// The scripts' gateway to the game server. Outgoing frames carry a 14-byte
// header (messageId uint16, userId uint64, sessionId uint32) after the
// length prefix, incoming ones a 10-byte header (messageId uint16, sessionId
// uint32, retId uint32); all integers are big-endian. Reports of the
// transport arrive on worker threads and are queued; the queue is drained on
// the main thread at every fixed step, so every callback runs there, in the
// order its event was queued.
class GameClient : public Singleton<GameClient> {
  public:
    using ConnectStateConnected = std::function<void()>;
    using ConnectStateDisconnected = std::function<void()>;
    // retMessage is valid for the duration of the call.
    using ReceiveMessageCallBack = std::function<void(uint32_t messageId, uint32_t sessionId,
                                                      uint32_t redId, ByteSpan retMessage)>;

    static constexpr size_t kOutgoingHeaderLength = 14;
    static constexpr size_t kIncomingHeaderLength = 10;

    // Longest incoming frame accepted; a longer one closes the connection.
    // Takes effect at the next SendConnect.
    uint32_t maxFrameLength = SocketClient::kDefaultMaxFrameLength;

    // bufferSize is accepted and not used: the transport sizes its own reads.
    void SetConfigs(const std::string& host, int port, int bufferSize, int connectTimeOut,
                    int sendTimeOut, int reciveTimeOut);
    void SetCallbacks(ConnectStateConnected connectStateConnected,
                      ConnectStateDisconnected connectStateDisconnected,
                      ReceiveMessageCallBack receiveMessageCallBack);
    void SendConnect();
    bool IsConnected() const;
    bool IsConnectionValide() const;
    // Throws when there is no transport (before SendConnect, after OnRemove).
    void Send(uint16_t messageId, uint64_t userId, uint32_t sessionId, ByteSpan msgBytes);
    // bytes must be a whole frame, length prefix included.
    void SendMessage(ByteSpan bytes);
    void OnRemove();

    // Called by the transport on its worker threads (scripts may call them too):
    // each logs where said and queues its callback.
    void OnConnect();
    void OnDisConnect();
    // Throws when bytes are shorter than the 10-byte header.
    void DispatchProto(ByteSpan bytes);
    // The whole frames of one read at once: the bytes of stream before its
    // position, each frame with its length prefix. They are taken over
    // without a copy (the stream keeps the bytes after them), and queued as
    // one callback that delivers them in order, as DispatchProto each. A
    // frame shorter than the header throws after the frames before it are queued.
    void DispatchFrames(ByteStream& stream);

    // copyValue bytes from fromValue, reversed on a little-endian host unless dontConvert.
    static Bytes BreakBytes(ByteSpan bytes, int fromValue, int copyValue, bool dontConvert);
    // The arrays one after another; on a little-endian host each is first reversed in place.
    static Bytes Combine(std::vector<Bytes>& arrays);

    // The transport: absent before the first SendConnect and after OnRemove.
    const std::shared_ptr<SocketClient>& socketClient() const { return _socketClient; }
    // Messages received and not yet handed to the receive callback.
    size_t PendingMessages() const { return _pendingMessages; }

  protected:
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    struct MessageBatch;

    // Hands a whole frame to the transport without copying it.
    void SendFrame(Bytes frame);
    Ref<GameClient> SelfRef();
    std::shared_ptr<MessageBatch> TakeBatch();
    void RecycleBatch(std::shared_ptr<MessageBatch> batch);
    void QueueMessages(std::shared_ptr<MessageBatch> batch);
    void DeliverMessages(const std::shared_ptr<MessageBatch>& batch);

    std::string _host;
    int _port = 0;
    int _connectTimeOut = 0;
    int _sendTimeOut = 0;
    int _reciveTimeOut = 0;
    // Held through shared pointers so that a callback replacing them keeps
    // the running one alive until it returns.
    std::shared_ptr<const ReceiveMessageCallBack> _receiveMessageCallBack;
    std::shared_ptr<const ConnectStateConnected> _connectStateConnected;
    std::shared_ptr<const ConnectStateDisconnected> _connectStateDisconnected;
    std::shared_ptr<SocketClient> _socketClient;
    // Messages after one whose callback failed: delivered first at the next fixed step.
    std::shared_ptr<MessageBatch> _unfinishedMessages;
    std::atomic<size_t> _pendingMessages{0};
    // Delivered batches, kept for the next reads so that their memory is not
    // allocated on the reading thread and freed on this one for every read.
    std::mutex _spareBatchesMutex;
    std::vector<std::shared_ptr<MessageBatch>> _spareBatches;

    static MainThreadQueue _executeOnMainThread;
};

}  // namespace velmor
