// Throughput of the game connection: the sample game server floods frames to
// a GameClient whose receive callback is a C++ function, drained at the fixed
// steps of the virtual clock run as fast as frames go, beside a plain reader
// that parses the same frames from a blocking socket.
//
//   socket_bench [runs] [small|large|send]
//
// All cases, 9 runs of each reader by default, taking turns. The targets are
// checked on the best runs (on a shared machine the least disturbed); the
// medians are printed beside them. The plain reader runs twice: with reads
// of up to 1 MiB (the baseline of the targets) and with reads of MAX_READ
// (8192 bytes), which shows what the read size alone costs. The send case
// times GameClient.Send with 64 KiB bodies on the main thread.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "net/game_client.h"
#include "net/sample_game_server.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace velmor {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Case {
    const char* name;
    uint32_t frames;
    uint32_t bodySize;
};

// CPU time of this process's threads by name ("socket io", "game server",
// the main thread's "socket_bench"), in seconds, from the scheduler's counters.
std::map<std::string, double> ThreadCpuSeconds() {
    std::map<std::string, double> seconds;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream commFile(task.path() / "comm"), statFile(task.path() / "schedstat");
        std::string comm;
        uint64_t nanoseconds = 0;
        if (std::getline(commFile, comm) && statFile >> nanoseconds)
            seconds[comm] += nanoseconds / 1e9;
    }
    return seconds;
}

struct Result {
    double seconds;
    int64_t engineFrames = 0;
    std::map<std::string, double> cpuSeconds;  // of the GameClient run, by thread name
};

Bytes Request(uint16_t messageId, uint32_t sessionId, const Bytes& body) {
    Bytes frame;
    auto put = [&](uint64_t value, int size) {
        for (int i = size - 1; i >= 0; --i)
            frame.push_back(uint8_t(value >> (8 * i)));
    };
    put(14 + body.size(), 4);
    put(messageId, 2);
    put(7, 8);
    put(sessionId, 4);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

Bytes FloodBody(const Case& c) {
    Bytes body;
    for (uint32_t v : {c.frames, c.bodySize})
        for (int i = 3; i >= 0; --i)
            body.push_back(uint8_t(v >> (8 * i)));
    return body;
}

// A blocking socket reader that parses the frames itself, taking up to
// readSize bytes per read.
class PlainReader {
  public:
    PlainReader(uint16_t port, size_t readSize) : readSize_(readSize) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category(), "connect");
        int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~PlainReader() { ::close(fd_); }

    void Send(const Bytes& bytes) {
        if (::send(fd_, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
            throw std::runtime_error("plain reader: short send");
    }

    // Reads until count frames of messageId have arrived; checks their order.
    // Returns the session id of the last one.
    uint32_t ReadFrames(uint16_t messageId, uint32_t count) {
        uint32_t session = 0;
        uint32_t seen = 0;
        while (seen < count) {
            size_t room = std::min(readSize_, buffer_.size() - used_);
            ssize_t n = ::recv(fd_, buffer_.data() + used_, room, 0);
            if (n <= 0)
                throw std::runtime_error("plain reader: the server closed the connection");
            used_ += size_t(n);
            size_t offset = 0;
            while (used_ - offset >= 4) {
                const uint8_t* p = buffer_.data() + offset;
                uint32_t length = uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
                if (used_ - offset - 4 < length)
                    break;
                uint16_t id = uint16_t(p[4] << 8 | p[5]);
                uint32_t ret = uint32_t(p[10]) << 24 | p[11] << 16 | p[12] << 8 | p[13];
                if (id == messageId) {
                    session = uint32_t(p[6]) << 24 | p[7] << 16 | p[8] << 8 | p[9];
                    if (count > 1 && ret != seen)
                        throw std::runtime_error("plain reader: frame out of order");
                    ++seen;
                }
                offset += 4 + length;
            }
            std::copy(buffer_.begin() + offset, buffer_.begin() + used_, buffer_.begin());
            used_ -= offset;
        }
        return session;
    }

  private:
    int fd_;
    size_t readSize_;
    std::vector<uint8_t> buffer_ = std::vector<uint8_t>(1 << 20);
    size_t used_ = 0;
};

Result RunPlain(uint16_t port, const Case& c, size_t readSize) {
    PlainReader reader(port, readSize);
    reader.Send(Request(SampleGameServer::kLogin, 0, {}));
    uint32_t session = reader.ReadFrames(SampleGameServer::kLogin, 1);
    auto start = SteadyClock::now();
    reader.Send(Request(SampleGameServer::kFlood, session, FloodBody(c)));
    reader.ReadFrames(SampleGameServer::kFlood, c.frames);
    Result result;
    result.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    return result;
}

// Connects the client, logs in and returns the session id; every other
// message goes to onMessage.
uint32_t LogIn(Engine& engine, GameClient& client, uint16_t port,
               GameClient::ReceiveMessageCallBack onMessage) {
    bool connected = false;
    bool loggedIn = false;
    uint32_t session = 0;
    client.SetCallbacks(
        [&] { connected = true; }, [] { throw std::runtime_error("disconnected"); },
        [&, onMessage](uint32_t id, uint32_t sessionId, uint32_t ret, ByteSpan body) {
            if (id != SampleGameServer::kLogin) {
                onMessage(id, sessionId, ret, body);
                return;
            }
            loggedIn = true;
            session = sessionId;
        });
    client.SetConfigs("127.0.0.1", port, 8192, 5, 1000, 1000);
    client.SendConnect();
    auto runUntil = [&](const bool& flag) {
        auto deadline = SteadyClock::now() + std::chrono::seconds(30);
        while (!flag) {
            if (SteadyClock::now() > deadline)
                throw std::runtime_error("game client: no answer");
            engine.RunFrame();
        }
    };
    runUntil(connected);
    client.Send(SampleGameServer::kLogin, 7, 0, {});
    runUntil(loggedIn);
    return session;
}

Result RunGameClient(uint16_t port, const Case& c) {
    Engine engine(ClockMode::Virtual);
    GameClient* client = GameClient::Instance();
    uint32_t seen = 0;
    uint64_t bodyBytes = 0;
    uint32_t session =
        LogIn(engine, *client, port, [&](uint32_t id, uint32_t, uint32_t ret, ByteSpan body) {
            if (id != SampleGameServer::kFlood)
                return;
            if (ret != seen)
                throw std::runtime_error("frame out of order");
            ++seen;
            bodyBytes += body.size();
        });

    Result result{};
    int64_t framesBefore = engine.clock().frameCount();
    auto cpuBefore = ThreadCpuSeconds();
    auto start = SteadyClock::now();
    client->Send(SampleGameServer::kFlood, 7, session, FloodBody(c));
    auto deadline = start + std::chrono::seconds(120);
    while (seen < c.frames) {
        if (SteadyClock::now() > deadline)
            throw std::runtime_error("game client: flood stalled");
        engine.RunFrame();
    }
    result.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    result.engineFrames = engine.clock().frameCount() - framesBefore;
    for (const auto& [name, cpu] : ThreadCpuSeconds())
        result.cpuSeconds[name] = cpu - cpuBefore[name];
    if (bodyBytes != uint64_t(c.frames) * c.bodySize)
        throw std::runtime_error("bytes lost");
    client->OnRemove();
    return result;
}

// The main thread's time in GameClient::Send for large bodies, which builds
// each frame and hands it to the io threads. The server answers every frame
// (its message id is unknown there) with a short refusal; the run ends when
// all answers are back.
double RunGameClientSends(uint16_t port, uint32_t frames, uint32_t bodySize) {
    constexpr uint16_t kUnknownMessage = 99;
    Engine engine(ClockMode::Virtual);
    GameClient* client = GameClient::Instance();
    uint32_t answers = 0;
    uint32_t session = LogIn(engine, *client, port, [&](uint32_t id, uint32_t, uint32_t, ByteSpan) {
        if (id == kUnknownMessage)
            ++answers;
    });
    const Bytes body(bodySize, 0x5A);
    auto start = SteadyClock::now();
    for (uint32_t i = 0; i < frames; ++i)
        client->Send(kUnknownMessage, 7, session, body);
    double sendSeconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    auto deadline = start + std::chrono::seconds(120);
    while (answers < frames) {
        if (SteadyClock::now() > deadline)
            throw std::runtime_error("game client: answers stalled");
        engine.RunFrame();
    }
    client->OnRemove();
    return sendSeconds;
}

// The runs from fastest to slowest.
std::vector<Result> Sorted(std::vector<Result> results) {
    std::sort(results.begin(), results.end(),
              [](const Result& a, const Result& b) { return a.seconds < b.seconds; });
    return results;
}

int Main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::string only = argc > 2 ? argv[2] : "";
    // Warnings and errors only: the server logs every frame it answers.
    Log::SetSink([](LogType type, std::string_view line) {
        if (type != LogType::Info)
            std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    SampleGameServer server;
    server.Start();

    const Case cases[] = {{"small (14+32 bytes)", 1000000, 32},
                          {"large (14+4096 bytes)", 10000, 4096}};
    std::printf("%-22s %-17s %14s %10s %12s %14s\n", "frames", "reader", "best frames/s",
                "best MB/s", "median MB/s", "engine frames");
    bool allMet = true;
    for (const auto& c : cases) {
        if (!only.empty() && std::string(c.name).find(only) != 0)
            continue;
        std::vector<Result> plain, plainSmallReads, game;
        for (int i = 0; i < runs; ++i) {
            plain.push_back(RunPlain(server.port(), c, 1 << 20));
            plainSmallReads.push_back(RunPlain(server.port(), c, SocketClient::MAX_READ));
            game.push_back(RunGameClient(server.port(), c));
        }
        plain = Sorted(plain);
        plainSmallReads = Sorted(plainSmallReads);
        game = Sorted(game);
        double megabytes = double(c.frames) * (14 + c.bodySize) / 1e6;
        for (auto& [name, r] :
             {std::pair{"plain, 1 MiB reads", plain},
              std::pair{"plain, 8 KiB reads", plainSmallReads}, std::pair{"GameClient", game}})
            std::printf("%-22s %-17s %14.0f %10.1f %12.1f %14lld\n", c.name, name,
                        c.frames / r.front().seconds, megabytes / r.front().seconds,
                        megabytes / r[r.size() / 2].seconds,
                        static_cast<long long>(r.front().engineFrames));
        const Result& fastest = game.front();
        std::printf("%-22s GameClient CPU in its best run:", c.name);
        for (const auto& [name, cpu] : fastest.cpuSeconds)
            std::printf(" %s %.1f ms (%.2f us per 8 KiB)", name.c_str(), cpu * 1e3,
                        cpu * 1e6 / (megabytes * 1e6 / SocketClient::MAX_READ));
        std::printf("\n");
        double best = plain.front().seconds / game.front().seconds;
        double median = plain[runs / 2].seconds / game[runs / 2].seconds;
        double sameReads = plainSmallReads.front().seconds / game.front().seconds;
        double target = c.bodySize > 1000 ? 0.5 : 0.1;
        bool met = best >= target;
        allMet = allMet && met;
        std::printf(
            "%-22s GameClient / plain with 1 MiB reads: best runs %.2fx (target %.1fx: "
            "%s), median runs %.2fx; / plain with 8 KiB reads: %.2fx\n\n",
            c.name, best, target, met ? "met" : "NOT met", median, sameReads);
    }
    if (only.empty() || only == "send") {
        constexpr uint32_t kFrames = 1000, kBodySize = 64 * 1024;
        std::vector<double> perCall;
        for (int i = 0; i < runs; ++i)
            perCall.push_back(RunGameClientSends(server.port(), kFrames, kBodySize) / kFrames);
        std::sort(perCall.begin(), perCall.end());
        std::printf(
            "%-22s GameClient.Send on the main thread: best %.1f us, median %.1f us per call\n",
            "send (14+65536 bytes)", perCall.front() * 1e6, perCall[runs / 2] * 1e6);
    }
    server.Stop();
    return allMet ? 0 : 1;
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    try {
        return velmor::Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "socket_bench: %s\n", e.what());
        return 2;
    }
}
