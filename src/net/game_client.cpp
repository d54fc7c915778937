/*
 * Connects game code to a SocketClient: outgoing messages are framed here and handed to the
 * socket, and received frames are checked, batched and queued. Connection changes and batches
 * become jobs in one static queue that FixedUpdate drains, so the callbacks run there whichever
 * thread enqueued the job. SendConnect has to come before a send, and a callback must be set by
 * the time its job runs. A batch whose callback throws is resumed on the next FixedUpdate, ahead
 * of the jobs still queued.
 */
#include "net/game_client.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

#include "net/byte_buffer.h"
#include "platform/engine/log.h"

namespace velmor {

// Static, so it is shared by all instances; each job therefore carries the client it belongs to.
MainThreadQueue GameClient::_executeOnMainThread;

namespace {

constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

// Reads size bytes, at most 4, without a range check of its own: the caller makes sure they exist.
// The bytes 01 02 give 258.
uint32_t BigEndianAt(ByteSpan bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value = value << 8 | bytes[offset + i];
    return value;
}

// Turns an empty callback into a null pointer, so that Required has one case to test. Sharing lets
// a running callback be kept alive while SetCallbacks replaces it.
template <class Callback>
std::shared_ptr<const Callback> Share(Callback callback) {
    if (!callback)
        return nullptr;
    return std::make_shared<const Callback>(std::move(callback));
}

template <class Callback>
const Callback& Required(const std::shared_ptr<const Callback>& callback, const char* name) {
    if (!callback)
        throw std::logic_error(std::string("GameClient: no ") + name + " callback is set");
    return *callback;
}

}  // namespace

// Stores the values for the next SendConnect; an existing connection is not touched, and the
// buffer size is ignored.
void GameClient::SetConfigs(const std::string& host, int port, int /*bufferSize*/,
                            int connectTimeOut, int sendTimeOut, int reciveTimeOut) {
    _host = host;
    _port = port;
    _connectTimeOut = connectTimeOut;
    _sendTimeOut = sendTimeOut;
    _reciveTimeOut = reciveTimeOut;
}

void GameClient::SetCallbacks(ConnectStateConnected connectStateConnected,
                              ConnectStateDisconnected connectStateDisconnected,
                              ReceiveMessageCallBack receiveMessageCallBack) {
    _connectStateConnected = Share(std::move(connectStateConnected));
    _connectStateDisconnected = Share(std::move(connectStateDisconnected));
    _receiveMessageCallBack = Share(std::move(receiveMessageCallBack));
}

void GameClient::SendConnect() {
    if (_socketClient && _socketClient->IsConected())
        return;
    // A socket client left from an earlier attempt is reused. Creating one needs this object to be
    // owned by a shared_ptr, or shared_from_this throws.
    if (!_socketClient)
        _socketClient = std::make_shared<SocketClient>(
            std::static_pointer_cast<GameClient>(shared_from_this()));
    // Copied on each attempt, so a changed limit is picked up by the next connect.
    _socketClient->set_maxFrameLength(maxFrameLength);
    _socketClient->OnRegister();
    _socketClient->SendConnect(_host, _port, _connectTimeOut, _sendTimeOut, _reciveTimeOut);
}

bool GameClient::IsConnected() const {
    return _socketClient && _socketClient->IsConected();
}

bool GameClient::IsConnectionValide() const {
    return _socketClient && _socketClient->IsValide();
}

void GameClient::Send(uint16_t messageId, uint64_t userId, uint32_t sessionId, ByteSpan msgBytes) {
    if (!_socketClient)
        throw std::logic_error("GameClient.Send: there is no connection; call SendConnect first");
    // The header and body together must fit the 4-byte length prefix. Subtracting on the constant
    // side keeps the test itself from overflowing.
    if (msgBytes.size() > std::numeric_limits<uint32_t>::max() - kOutgoingHeaderLength)
        throw std::length_error("GameClient.Send: the body is too long for one frame");
    // The body is copied once, into the frame, which then travels by move.
    Bytes frame;
    frame.reserve(4 + kOutgoingHeaderLength + msgBytes.size());
    // Appends the low size bytes of the value, highest first: put(258, 2) adds 01 02.
    auto put = [&frame](uint64_t value, int size) {
        for (int i = size - 1; i >= 0; --i)
            frame.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    // The prefix does not count its own 4 bytes. The fields below take 2 + 8 + 4 = 14 bytes, and
    // kOutgoingHeaderLength has to agree with them.
    put(kOutgoingHeaderLength + msgBytes.size(), 4);
    put(messageId, 2);
    put(userId, 8);
    put(sessionId, 4);
    frame.insert(frame.end(), msgBytes.begin(), msgBytes.end());
    SendFrame(std::move(frame));
}

// Sends the bytes as they are: the caller supplies the length prefix and header.
void GameClient::SendMessage(ByteSpan bytes) {
    SendFrame(Bytes(bytes.begin(), bytes.end()));
}

void GameClient::SendFrame(Bytes frame) {
    if (!_socketClient)
        throw std::logic_error(
            "GameClient.SendMessage: there is no connection; call SendConnect first");
    ByteBuffer buffer;
    // The buffer is still empty, so it takes over the frame's memory instead of copying it.
    buffer.WriteBytes(std::move(frame));
    _socketClient->SendMessage(buffer);
}

// Queues a disconnect report even when there was no socket client, unlike OnDestroy, which reports
// nothing.
void GameClient::OnRemove() {
    Log::Info("on remove from game client ~~~~~~~~~~~~~~");
    if (_socketClient)
        _socketClient->OnRemove();
    _socketClient.reset();
    OnDisConnect();
}

Ref<GameClient> GameClient::SelfRef() {
    return Ref<GameClient>(std::static_pointer_cast<GameClient>(shared_from_this()));
}

void GameClient::OnConnect() {
    Log::Info("======connected success========");
    _executeOnMainThread.Enqueue([client = SelfRef()] {
        if (GameClient* self = client.get()) {
            // This copy keeps the callback alive if it calls SetCallbacks while it runs.
            auto callback = self->_connectStateConnected;
            Required(callback, "connected")();
        }
    });
}

void GameClient::OnDisConnect() {
    Log::Info("======disconnected ========");
    _executeOnMainThread.Enqueue([client = SelfRef()] {
        if (GameClient* self = client.get()) {
            auto callback = self->_connectStateDisconnected;
            Required(callback, "disconnected")();
        }
    });
}

// The messages of one read as they came: each a 4-byte length, its header and its body.
struct GameClient::MessageBatch {
    Bytes frames;
    // The number of messages in frames. Delivered counts those already handed out and nextOffset
    // is where the following prefix starts, which is what lets an interrupted batch resume.
    size_t count = 0;
    size_t delivered = 0;
    size_t nextOffset = 0;
};

// The spares are only a saving: neither side ever waits for the other's lock,
// it allocates or frees instead.
std::shared_ptr<GameClient::MessageBatch> GameClient::TakeBatch() {
    {
        std::unique_lock lock(_spareBatchesMutex, std::try_to_lock);
        if (lock && !_spareBatches.empty()) {
            auto batch = std::move(_spareBatches.back());
            _spareBatches.pop_back();
            return batch;
        }
    }
    return std::make_shared<MessageBatch>();
}

void GameClient::RecycleBatch(std::shared_ptr<MessageBatch> batch) {
    static constexpr size_t kMaxSpareBatches = 16;
    // Room for the largest read and the tail it completes.
    static constexpr size_t kMaxSpareBytes = 2 * SocketClient::kLargestRead;
    // Tests capacity, not size, since clear keeps the memory. A batch that once held a very large
    // read is freed rather than stored.
    if (batch->frames.capacity() > kMaxSpareBytes)
        return;
    batch->frames.clear();
    batch->count = batch->delivered = batch->nextOffset = 0;
    std::unique_lock lock(_spareBatchesMutex, std::try_to_lock);
    if (lock && _spareBatches.size() < kMaxSpareBatches)
        _spareBatches.push_back(std::move(batch));
}

// Wraps one message in a length prefix so it takes the same path as received data; 300 bytes get
// the prefix 00 00 01 2C. The writes leave the position at the end, which marks the frame as
// whole.
void GameClient::DispatchProto(ByteSpan bytes) {
    ByteStream stream;
    auto length = static_cast<uint32_t>(bytes.size());
    const uint8_t prefix[4] = {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8),
                               uint8_t(length)};
    stream.Write(ByteSpan(prefix, 4));
    stream.Write(bytes);
    DispatchFrames(stream);
}

// Expects the stream's position to be at the end of its whole frames, as FrameReassembler leaves
// it; what follows stays in the stream. Messages of 10 and 12 bytes start at offsets 0 and 14, and
// the walk ends at 30.
void GameClient::DispatchFrames(ByteStream& stream) {
    auto batch = TakeBatch();
    stream.MoveFrontInto(stream.Position(), batch->frames);
    ByteSpan frames(batch->frames);
    for (size_t offset = 0; offset < frames.size(); ++batch->count) {
        size_t length = BigEndianAt(frames, offset, 4);
        if (length < kIncomingHeaderLength) {
            // Cuts off the short message and everything after it, then queues the good ones before
            // throwing, so they are still delivered.
            batch->frames.resize(offset);
            QueueMessages(std::move(batch));
            throw std::invalid_argument("message of " + std::to_string(length) +
                                        " bytes is shorter than its 10-byte header");
        }
        offset += 4 + length;
    }
    QueueMessages(std::move(batch));
}

void GameClient::QueueMessages(std::shared_ptr<MessageBatch> batch) {
    if (batch->count == 0)
        return;
    // Raised before the job is queued, so a delivery on another thread cannot subtract messages
    // that were not yet added.
    _pendingMessages += batch->count;
    _executeOnMainThread.Enqueue([client = SelfRef(), batch = std::move(batch)] {
        if (GameClient* self = client.get())
            self->DeliverMessages(batch);
    });
}

void GameClient::DeliverMessages(const std::shared_ptr<MessageBatch>& batch) {
    // A resumed batch starts above 0, and just the messages handed out in this run are subtracted
    // from the pending count.
    size_t first = batch->delivered;
    auto callback = _receiveMessageCallBack;
    try {
        while (batch->delivered < batch->count) {
            ByteSpan rest = ByteSpan(batch->frames).subspan(batch->nextOffset);
            ByteSpan message = rest.subspan(4, BigEndianAt(rest, 0, 4));
            // Both advance before the callback runs, so a message whose callback throws counts as
            // delivered and is not repeated.
            batch->nextOffset += 4 + message.size();
            ++batch->delivered;
            // A callback may replace the callbacks; the next message goes to the new one.
            if (callback != _receiveMessageCallBack)
                callback = _receiveMessageCallBack;
            Required(callback, "receive message")(
                BigEndianAt(message, 0, 2), BigEndianAt(message, 2, 4), BigEndianAt(message, 6, 4),
                message.subspan(kIncomingHeaderLength));
        }
    } catch (...) {
        _pendingMessages -= batch->delivered - first;
        // If the last message threw, nothing is left to resume and the batch is simply dropped.
        if (batch->delivered < batch->count)
            _unfinishedMessages = batch;
        throw;
    }
    _pendingMessages -= batch->delivered - first;
    RecycleBatch(batch);
}

// Copies copyValue bytes from fromValue on and, unless dontConvert is set, reverses them on a
// little-endian host. From 1 2 3 4, taking 2 bytes at 1 gives 3 2, or 2 3 with dontConvert.
Bytes GameClient::BreakBytes(ByteSpan bytes, int fromValue, int copyValue, bool dontConvert) {
    if (fromValue < 0 || copyValue < 0 || size_t(fromValue) + size_t(copyValue) > bytes.size())
        throw std::out_of_range("GameClient.BreakBytes: " + std::to_string(copyValue) +
                                " bytes from " + std::to_string(fromValue) + " lie outside " +
                                std::to_string(bytes.size()) + " bytes");
    Bytes part(bytes.begin() + fromValue, bytes.begin() + fromValue + copyValue);
    if (!dontConvert && kLittleEndianHost)
        std::reverse(part.begin(), part.end());
    return part;
}

// On a little-endian host each array is reversed in place, so the caller's arrays change too: {1,
// 2} and {3} become 2 1 3.
Bytes GameClient::Combine(std::vector<Bytes>& arrays) {
    size_t total = 0;
    for (const auto& array : arrays)
        total += array.size();
    Bytes combined;
    combined.reserve(total);
    for (auto& array : arrays) {
        if (kLittleEndianHost)
            std::reverse(array.begin(), array.end());
        combined.insert(combined.end(), array.begin(), array.end());
    }
    return combined;
}

void GameClient::FixedUpdate() {
    // Runs before the queue to keep messages in order. The member is cleared first, so that
    // another throw can store the batch again; the queue then waits for the next call.
    if (auto unfinished = std::exchange(_unfinishedMessages, nullptr))
        DeliverMessages(unfinished);
    _executeOnMainThread.DrainUntilEmpty();
}

// The transport is dropped without a report (nobody is left to hear it), and
// the script callbacks are released here on the main thread rather than
// wherever the last reference to this component goes.
void GameClient::OnDestroy() {
    Singleton<GameClient>::OnDestroy();
    if (_socketClient)
        _socketClient->OnRemove();
    _socketClient.reset();
    _connectStateConnected.reset();
    _connectStateDisconnected.reset();
    _receiveMessageCallBack.reset();
    _unfinishedMessages.reset();
}

}  // namespace velmor
