/*
 * Runs a TCP server on its own thread that speaks the game client's frame format. Each session
 * gathers received bytes, cuts whole requests from them and queues the answers, with one write
 * under way at a time. Login gives a session the id that its other requests must carry; pushes are
 * paced by a timer, and floods are sent when no reply is waiting. Once Start has launched the
 * thread, the sockets and sessions belong to it, and Stop joins it before closing them. Pending
 * handlers share ownership of their session, which keeps a closed one alive until they are gone.
 */
#include "net/sample_game_server.h"

#include <pthread.h>

#include <array>
#include <asio.hpp>
#include <chrono>
#include <cstring>
#include <deque>
#include <set>
#include <thread>

#include "net/bytes.h"
#include "platform/engine/log.h"

namespace velmor {

namespace {

constexpr size_t kRequestHeaderLength = 14;
constexpr size_t kFloodChunkBytes = 256 * 1024;

// Writes the lowest size bytes of value, highest first: 258 with size 2 gives 1, 2.
void PutBigEndian(Bytes& out, uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t BigEndianAt(const uint8_t* bytes, int size) {
    uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | bytes[i];
    return value;
}

void AppendFrame(Bytes& out, uint16_t messageId, uint32_t sessionId, uint32_t retId,
                 ByteSpan body) {
    // The prefix counts the 10 header bytes and the body but not itself: a 3-byte body gives 13,
    // and 17 bytes are sent.
    PutBigEndian(out, 10 + body.size(), 4);
    PutBigEndian(out, messageId, 2);
    PutBigEndian(out, sessionId, 4);
    PutBigEndian(out, retId, 4);
    out.insert(out.end(), body.begin(), body.end());
}

// body points into the session's received_ buffer and is valid only while the request is being
// handled. Replies copy what they need of it.
struct Request {
    uint16_t messageId;
    uint64_t userId;
    uint32_t sessionId;
    ByteSpan body;
};

}  // namespace

// The server's state, used without locks: after Start the sessions and counters are touched by the
// server thread alone, until Stop has joined it.
struct SampleGameServer::Impl {
    class Session;

    explicit Impl(Options options) : options(std::move(options)), acceptor(context) {}

    void Accept();
    void Forget(const std::shared_ptr<Session>& session) { sessions.erase(session); }

    Options options;
    // Declared before acceptor, which is built on it and must be destroyed first.
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor;
    std::set<std::shared_ptr<Session>> sessions;
    uint32_t nextSessionId = 1001;
    uint16_t boundPort = 0;
    std::thread thread;
};

// One client connection; lives on the server thread only.
class SampleGameServer::Impl::Session : public std::enable_shared_from_this<Session> {
  public:
    Session(SampleGameServer::Impl& server, asio::ip::tcp::socket socket)
        : server_(server), socket_(std::move(socket)), pushTimer_(server.context) {
        std::error_code error;
        // The client may already be gone, so the lookup uses the overload that reports an error
        // instead of throwing.
        auto peer = socket_.remote_endpoint(error);
        peer_ = error ? "?" : peer.address().to_string() + ":" + std::to_string(peer.port());
    }

    void Start() {
        Log::Info("game server: connection from " + peer_);
        Read();
    }

    void Close(const std::string& why) {
        // Several handlers can find a reason to close; only the first one acts, and the later ones
        // find the socket closed.
        if (!socket_.is_open())
            return;
        Log::Info("game server: closing " + peer_ + ": " + why);
        std::error_code ignored;
        pushTimer_.cancel();
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        // Drops the server's reference. The session itself lives on until the handlers that
        // captured it have been released.
        server_.Forget(shared_from_this());
    }

  private:
    void Read() {
        socket_.async_read_some(asio::buffer(readBuffer_),
                                [self = shared_from_this()](std::error_code error, size_t n) {
                                    self->OnRead(error, n);
                                });
    }

    void OnRead(std::error_code error, size_t n) {
        if (!socket_.is_open())
            return;
        if (error) {
            Close(error == asio::error::eof ? "the client closed the connection" : error.message());
            return;
        }
        // A read can end in the middle of a request or hold several, so the bytes are gathered
        // here and cut up by length prefix.
        received_.insert(received_.end(), readBuffer_.begin(), readBuffer_.begin() + n);
        if (!TakeRequests())
            return;
        Read();
    }

    // Handles every whole request in received_; false once the session is closed.
    bool TakeRequests() {
        size_t offset = 0;
        while (socket_.is_open() && received_.size() - offset >= 4) {
            uint64_t length = BigEndianAt(received_.data() + offset, 4);
            // Checked before waiting for the rest, so an oversized length closes the connection
            // without its body being buffered. The lower bound keeps the subtraction of the header
            // length below from wrapping.
            if (length < kRequestHeaderLength || length > server_.options.maxFrameLength) {
                Close("a frame of " + std::to_string(length) + " bytes is not a request");
                return false;
            }
            if (received_.size() - offset - 4 < length)
                break;
            const uint8_t* frame = received_.data() + offset + 4;
            // After the prefix come messageId at 0, userId at 2, sessionId at 10 and the body at
            // 14. A length of 17 means a 3-byte body, and offset moves on by 21.
            Request request{static_cast<uint16_t>(BigEndianAt(frame, 2)), BigEndianAt(frame + 2, 8),
                            static_cast<uint32_t>(BigEndianAt(frame + 10, 4)),
                            ByteSpan(frame + kRequestHeaderLength, length - kRequestHeaderLength)};
            Handle(request);
            offset += 4 + length;
        }
        // Erased once after the loop, because request bodies point into the buffer. An incomplete
        // last request moves to the front and waits for the next read.
        received_.erase(received_.begin(), received_.begin() + offset);
        return socket_.is_open();
    }

    void Handle(const Request& request) {
        Log::Info("game server: received message " + std::to_string(request.messageId) +
                  " from user " + std::to_string(request.userId) + " session " +
                  std::to_string(request.sessionId) + " (" + std::to_string(request.body.size()) +
                  " bytes)");
        if (request.messageId == SampleGameServer::kLogin) {
            // A second login on the same connection takes a new id, and requests that carry the
            // earlier one are then refused.
            sessionId_ = server_.nextSessionId++;
            Reply(request.messageId, sessionId_, SampleGameServer::kOk, request.body);
            return;
        }
        // sessionId_ is 0 until login. Without the first test a request with session id 0 would
        // pass as logged in.
        if (sessionId_ == 0 || request.sessionId != sessionId_) {
            Reply(request.messageId, request.sessionId, SampleGameServer::kNotLoggedIn, {});
            return;
        }
        switch (request.messageId) {
            case SampleGameServer::kEcho:
                Reply(request.messageId, sessionId_, SampleGameServer::kOk, request.body);
                return;
            case SampleGameServer::kPush:
            case SampleGameServer::kFlood:
                StartSeries(request);
                return;
            case SampleGameServer::kClose:
                Reply(request.messageId, sessionId_, SampleGameServer::kOk, {});
                // OnWritten closes the session once the write queue is empty, so this reply still
                // goes out first.
                closeAfterWrites_ = true;
                return;
            default:
                Reply(request.messageId, sessionId_, SampleGameServer::kUnknownMessage, {});
        }
    }

    void StartSeries(const Request& request) {
        if (request.body.size() != 8) {
            Reply(request.messageId, sessionId_, SampleGameServer::kBadRequest, {});
            return;
        }
        // The second number is an interval in milliseconds for kPush and a body length for kFlood.
        // A kPush body of 00 00 00 03 00 00 00 FA asks for three pushes, 250 ms apart.
        auto count = static_cast<uint32_t>(BigEndianAt(request.body.data(), 4));
        auto parameter = static_cast<uint32_t>(BigEndianAt(request.body.data() + 4, 4));
        if (request.messageId == SampleGameServer::kPush) {
            pushesLeft_ = count;
            pushesSent_ = 0;
            pushInterval_ = std::chrono::milliseconds(parameter);
            SchedulePush();
            return;
        }
        // Keeps the flood frame's length, 10 plus the body, within maxFrameLength.
        if (parameter > server_.options.maxFrameLength - 10) {
            Reply(request.messageId, sessionId_, SampleGameServer::kBadRequest, {});
            return;
        }
        Log::Info("game server: sending " + std::to_string(count) + " frames of message 4 with " +
                  std::to_string(parameter) + "-byte bodies to session " +
                  std::to_string(sessionId_));
        floodLeft_ = count;
        floodNext_ = 0;
        floodFrame_.clear();
        AppendFrame(floodFrame_, SampleGameServer::kFlood, sessionId_, 0, Bytes(parameter, 0x5A));
        // If a write is under way, OnWritten starts the flood when the queue has emptied.
        if (writes_.empty() && floodLeft_ > 0)
            WriteNextFloodChunk();
    }

    void SchedulePush() {
        if (pushesLeft_ == 0)
            return;
        // Setting a new expiry cancels a wait that is still pending; its handler then gets an
        // error and returns without pushing.
        pushTimer_.expires_after(pushInterval_);
        pushTimer_.async_wait([self = shared_from_this()](std::error_code error) {
            if (error || !self->socket_.is_open())
                return;
            --self->pushesLeft_;
            // The number goes into both the text and retId: the first push says "push 1" and has
            // retId 1.
            std::string text = "push " + std::to_string(++self->pushesSent_);
            self->Reply(SampleGameServer::kPush, self->sessionId_, self->pushesSent_,
                        ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
            self->SchedulePush();
        });
    }

    void Reply(uint16_t messageId, uint32_t sessionId, uint32_t retId, ByteSpan body) {
        Log::Info("game server: sent message " + std::to_string(messageId) + " session " +
                  std::to_string(sessionId) + " ret " + std::to_string(retId) + " (" +
                  std::to_string(body.size()) + " bytes)");
        Bytes frame;
        AppendFrame(frame, messageId, sessionId, retId, body);
        Queue(std::move(frame));
    }

    void Queue(Bytes bytes) {
        writes_.push_back(std::move(bytes));
        // A size of 1 means that no write was under way. Otherwise OnWritten gets to this entry
        // later, since overlapping writes on one socket could mix their bytes.
        if (writes_.size() == 1)
            Write();
    }

    void Write() {
        // The buffer refers to the front entry, which stays in place until OnWritten removes it;
        // adding to the back of a deque does not move it.
        asio::async_write(
            socket_, asio::buffer(writes_.front()),
            [self = shared_from_this()](std::error_code error, size_t) { self->OnWritten(error); });
    }

    void OnWritten(std::error_code error) {
        if (!socket_.is_open())
            return;
        if (error) {
            Close(error.message());
            return;
        }
        // The block's memory serves the next flood block.
        spare_ = std::move(writes_.front());
        writes_.pop_front();
        // Queued replies go before the next flood block, so they are answered in the middle of a
        // flood, and a requested close waits for both.
        if (!writes_.empty()) {
            Write();
        } else if (floodLeft_ > 0) {
            WriteNextFloodChunk();
        } else if (closeAfterWrites_) {
            Close("the client asked to close");
        }
    }

    // Floods go out in large blocks of copies of one frame, each with its
    // number as retId, built as the previous block leaves.
    void WriteNextFloodChunk() {
        size_t frameSize = floodFrame_.size();
        // A 100-byte body makes a 114-byte frame, so a block holds 2299 of them, 262086 bytes. A
        // frame larger than the block size is still sent, one at a time.
        size_t frames = std::max<size_t>(1, kFloodChunkBytes / frameSize);
        frames = std::min<size_t>(frames, floodLeft_);
        Bytes chunk = std::move(spare_);
        chunk.resize(frames * frameSize);
        for (size_t i = 0; i < frames; ++i) {
            uint8_t* frame = chunk.data() + i * frameSize;
            std::memcpy(frame, floodFrame_.data(), frameSize);
            uint32_t retId = floodNext_++;
            // retId starts at byte 10, after the 4-byte prefix, messageId and sessionId. Flood
            // numbers start at 0, unlike those of pushes.
            for (int b = 0; b < 4; ++b)
                frame[10 + b] = static_cast<uint8_t>(retId >> (24 - 8 * b));
        }
        floodLeft_ -= static_cast<uint32_t>(frames);
        if (floodLeft_ == 0)
            Log::Info("game server: sent the last of " + std::to_string(floodNext_) +
                      " frames of message 4 to session " + std::to_string(sessionId_));
        Queue(std::move(chunk));
    }

    SampleGameServer::Impl& server_;
    asio::ip::tcp::socket socket_;
    asio::steady_timer pushTimer_;
    std::string peer_;
    std::array<uint8_t, 64 * 1024> readBuffer_{};
    Bytes received_;
    std::deque<Bytes> writes_;
    uint32_t sessionId_ = 0;
    uint32_t pushesLeft_ = 0;
    uint32_t pushesSent_ = 0;
    std::chrono::milliseconds pushInterval_{0};
    uint32_t floodLeft_ = 0;
    uint32_t floodNext_ = 0;
    Bytes floodFrame_;
    Bytes spare_;
    bool closeAfterWrites_ = false;
};

void SampleGameServer::Impl::Accept() {
    acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
        // A closed acceptor ends the chain of accepts; after a failed accept it goes on, so one
        // error does not stop the listening.
        if (!acceptor.is_open())
            return;
        if (error) {
            Log::Warning("game server: accept failed: " + error.message());
        } else {
            std::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            auto session = std::make_shared<Session>(*this, std::move(socket));
            sessions.insert(session);
            session->Start();
        }
        Accept();
    });
}

SampleGameServer::SampleGameServer(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

SampleGameServer::SampleGameServer() : SampleGameServer(Options{}) {}

SampleGameServer::~SampleGameServer() {
    Stop();
}

void SampleGameServer::Start() {
    // A malformed address or a port in use throws from here to the caller, before the thread
    // exists.
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(impl_->options.address),
                                     impl_->options.port);
    auto& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    // With port 0 the system picks a free one, and reading it back gives port() the real number.
    impl_->boundPort = acceptor.local_endpoint().port();
    Log::Info("game server: listening on " + impl_->options.address + ":" +
              std::to_string(impl_->boundPort));
    // The first accept must be pending before run is called, which returns at once when it has no
    // work.
    impl_->Accept();
    impl_->thread = std::thread([impl = impl_.get()] {
        pthread_setname_np(pthread_self(), "game server");
        // An exception that leaves a handler ends the serving and is logged; if it left the thread
        // function, it would end the process.
        try {
            impl->context.run();
        } catch (const std::exception& e) {
            Log::Error(std::string("game server: ") + e.what());
        }
    });
}

void SampleGameServer::Stop() {
    // Makes Stop harmless before Start and when called again, as the destructor does after an
    // explicit Stop.
    if (!impl_->thread.joinable())
        return;
    impl_->context.stop();
    impl_->thread.join();
    std::error_code ignored;
    impl_->acceptor.close(ignored);
    // Moved out first, because Close calls Forget, which would otherwise erase from the set during
    // this loop.
    auto sessions = std::move(impl_->sessions);
    for (const auto& session : sessions)
        session->Close("the server stops");
    Log::Info("game server: stopped");
}

uint16_t SampleGameServer::port() const {
    return impl_->boundPort;
}

}  // namespace velmor
