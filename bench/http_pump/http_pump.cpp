// Fetches files from a loopback server through WebRequest and the request pump
// (four in flight, each new request started from a completion, on the real clock
// at 30 frames per second) and, in the same run, with libcurl alone (four parallel
// transfers, a fresh body buffer per file as the pump path has). Small files are
// bound by four completions per frame; large files by the transfer itself.
//
// Large files are fetched twice: at loopback speed, where a round of four takes
// about a frame and so the frame boundaries set the pace, and over a paced link
// (each response sent at --link MiB/s, default 20), where the transfer does.
//
//   http_pump [--repeat N] [--link MiB/s]
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/http/web_request.h"
#include "support/loopback_server.h"

namespace velmor {
namespace {

// Downloads the same files with two clients and prints their median times beside a target ratio.
// Run registers the files of three workloads on one server, and Compare alternates the pump and
// plain libcurl, so that a change in the machine's load touches both. In either client a finished
// file starts the next one, which keeps kInFlight transfers going until the files run out. A bad
// answer makes Check throw, and main turns an exception that reaches it into exit code 1.
constexpr int kInFlight = 4;
constexpr int kFrameRate = 30;

struct Workload {
    // Also the first path segment of the file URLs and part of the server's route pattern, so it
    // has to be unique and free of regex characters.
    const char* name;
    int count;
    size_t size;
    double linkMiBps;  // 0: as fast as loopback goes
};

struct Result {
    double seconds;
    // 0 for the direct fetch, which runs no engine.
    int64_t frames;
};

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Gives paths such as /small/17, which have to match the pattern that Serve registers.
std::string FileUrl(const test::LoopbackServer& server, const Workload& w, int index) {
    return server.Url("/" + std::string(w.name) + "/" + std::to_string(index));
}

void Check(bool ok, const std::string& what) {
    if (!ok)
        throw std::runtime_error(what);
}

Result FetchThroughPump(const test::LoopbackServer& server, const Workload& w) {
    Engine engine(ClockMode::Real);
    engine.clock().set_targetFrameRate(kFrameRate);
    CoroutineReplacer* pump = CoroutineReplacer::Instance();
    int next = 0, completed = 0;
    // A std::function, because the completion callback inside has to call it again. It refers to
    // locals of this function, which stay alive while the frame loop below waits for the last
    // file.
    std::function<void()> startNext = [&] {
        if (next >= w.count)
            return;
        auto request = WebRequest::Get(FileUrl(server, w, next++));
        // The request is captured by copy, since the local variable is gone by the time the
        // callback runs. The rest is captured by reference.
        pump->AddLoading(request, [&, request] {
            Check(request->responseCode() == 200 && request->data().size() == w.size,
                  "bad answer for " + request->url());
            request->Dispose();
            ++completed;
            startNext();
        });
        request->SendWebRequest();
    };
    // One frame runs before the clock starts, so the time and the frame count both begin just
    // after a frame.
    engine.RunFrame();
    auto start = Clock::now();
    int64_t firstFrame = engine.clock().frameCount();
    for (int i = 0; i < kInFlight; ++i)
        startNext();
    while (completed < w.count)
        engine.RunFrame();
    return {Since(start), engine.clock().frameCount() - firstFrame};
}

// libcurl may call this many times for one body, so each piece is appended. Returning anything
// other than the size received would make libcurl abort the transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto& body = *static_cast<std::vector<char>*>(user);
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

Result FetchDirect(const test::LoopbackServer& server, const Workload& w) {
    CURLM* multi = curl_multi_init();
    struct Slot {
        CURL* easy = curl_easy_init();
        std::vector<char> body;
    };
    // Must not be resized after this: libcurl is given pointers to the slots and to their bodies.
    std::vector<Slot> slots(kInFlight);
    int next = 0, completed = 0;
    // Built before the clock starts, so that making the strings is not timed.
    std::vector<std::string> urls;
    for (int i = 0; i < w.count; ++i)
        urls.push_back(FileUrl(server, w, i));
    auto start = [&](Slot& slot) {
        if (next >= w.count)
            return;
        // The swap gives the memory back, where clear() would keep the capacity and spare later
        // files the allocations that the pump path pays for.
        std::vector<char>().swap(slot.body);
        curl_easy_setopt(slot.easy, CURLOPT_URL, urls[next++].c_str());
        curl_easy_setopt(slot.easy, CURLOPT_WRITEFUNCTION, CollectBody);
        curl_easy_setopt(slot.easy, CURLOPT_WRITEDATA, &slot.body);
        // Lets the completion loop get from a finished easy handle back to its slot.
        curl_easy_setopt(slot.easy, CURLOPT_PRIVATE, &slot);
        curl_multi_add_handle(multi, slot.easy);
    };
    auto begin = Clock::now();
    for (auto& slot : slots)
        start(slot);
    while (completed < w.count) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        // One call to curl_multi_perform can finish several transfers, so the queue is read until
        // it is empty.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Slot* slot = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &slot);
            Check(message->data.result == CURLE_OK && slot->body.size() == w.size,
                  "bad direct answer");
            // A handle has to leave the multi handle before it can be added again. The message is
            // no longer valid after the removal, so its result is read above.
            curl_multi_remove_handle(multi, slot->easy);
            ++completed;
            start(*slot);
        }
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    double seconds = Since(begin);
    for (auto& slot : slots)
        curl_easy_cleanup(slot.easy);
    curl_multi_cleanup(multi);
    return {seconds, 0};
}

void Serve(test::LoopbackServer& server, const Workload& w) {
    // Shared with the handler, which keeps the contents alive after Serve returns.
    auto files = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < w.count; ++i) {
        std::string content(w.size, '\0');
        // The pattern shifts with the file's index: byte 10 of file 1 is (310 + 1) & 0xFF = 55.
        for (size_t b = 0; b < w.size; ++b)
            content[b] = static_cast<char>((b * 31 + i) & 0xFF);
        files->push_back(std::move(content));
    }
    double bytesPerSecond = w.linkMiBps * 1024 * 1024;
    server.Get(
        "/" + std::string(w.name) + R"(/(\d+))",
        [files, bytesPerSecond](const httplib::Request& request, httplib::Response& response) {
            const std::string& file = (*files)[std::stoi(request.matches[1].str())];
            response.set_content_provider(
                file.size(), "application/octet-stream",
                [&file, bytesPerSecond, start = Clock::now()](size_t offset, size_t length,
                                                              httplib::DataSink& sink) mutable {
                    // Timed from the first piece sent, not from when the provider was made.
                    if (offset == 0)
                        start = Clock::now();
                    // Pieces of at most 64 KiB each wait for their due time. At 20 MiB/s a piece
                    // lasts 3.125 ms, so the one at offset 65,536 goes out 3.125 ms after the
                    // start. Due times count from the start, so one late piece does not delay all
                    // that follow.
                    if (bytesPerSecond > 0) {
                        length = std::min<size_t>(length, 64 * 1024);
                        std::this_thread::sleep_until(
                            start + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(offset / bytesPerSecond)));
                    }
                    return sink.write(file.data() + offset, length);
                });
        });
}

// Takes a copy, so the caller's order survives the sort. An even count gives the upper of the two
// middle values, 3 for {1, 2, 3, 4}. The list must not be empty, which main ensures by keeping
// repeat at 1 or more.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Comparison {
    std::vector<double> pump, direct;
    std::vector<int64_t> frames;
};

Comparison Compare(const test::LoopbackServer& server, const Workload& w, int repeat) {
    Comparison c;
    for (int r = 0; r < repeat; ++r) {
        Result pump = FetchThroughPump(server, w);
        c.pump.push_back(pump.seconds);
        c.frames.push_back(pump.frames);
        c.direct.push_back(FetchDirect(server, w).seconds);
        std::printf("  %s run %d: pump %.3f s (%lld frames), libcurl alone %.3f s\n", w.name, r + 1,
                    pump.seconds, static_cast<long long>(pump.frames), c.direct.back());
    }
    return c;
}

int Run(int repeat, double linkMiBps) {
    const Workload small{"small", 1000, 16 * 1024, 0};
    const Workload large{"large", 40, 4 * 1024 * 1024, 0};
    const Workload linked{"linked", 40, 4 * 1024 * 1024, linkMiBps};
    test::LoopbackServer server(
        test::LoopbackServer::Options{.threads = 16, .keepAliveSeconds = 2});
    // Contents are held in memory for the whole run: about 16 MiB for the small files and 160 MiB
    // for each of the two large sets.
    for (const auto& w : {small, large, linked})
        Serve(server, w);
    curl_global_init(CURL_GLOBAL_DEFAULT);

    Comparison s = Compare(server, small, repeat);
    Comparison l = Compare(server, large, repeat);
    Comparison k = Compare(server, linked, repeat);
    // The shortest time possible at four completions per frame: 1000 / 4 = 250 frames, at 30 per
    // second about 8.33 s.
    double bound = double(small.count) / kInFlight / kFrameRate;

    std::printf("\n%-34s %9s %10s %7s %7s  %s\n", "workload", "pump", "reference", "ratio",
                "target", "reference is");
    // The target is only printed. Nothing compares it with the ratio, and Run returns 0 either
    // way.
    auto row = [](const std::string& name, double pump, double reference, const char* target,
                  const char* what) {
        std::printf("%-34s %8.3fs %9.3fs %7.3f %7s  %s\n", name.c_str(), pump, reference,
                    pump / reference, target, what);
    };
    row("1000 x 16 KiB, loopback", Median(s.pump), bound, "<=1.10", "the 250-frame bound");
    row("40 x 4 MiB, loopback", Median(l.pump), Median(l.direct), "<=1.20", "libcurl alone");
    row("40 x 4 MiB, " + std::to_string(int(linkMiBps)) + " MiB/s per response", Median(k.pump),
        Median(k.direct), "<=1.20", "libcurl alone");
    std::printf(
        "libcurl alone, 1000 x 16 KiB: %.3f s; pump frames: small %lld, large %lld, "
        "paced %lld\n",
        Median(s.direct), static_cast<long long>(s.frames[s.frames.size() / 2]),
        static_cast<long long>(l.frames[l.frames.size() / 2]),
        static_cast<long long>(k.frames[k.frames.size() / 2]));
    curl_global_cleanup();
    return 0;
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    int repeat = 1;
    double link = 20;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, and max raises that to one run. An
            // option without a value fails the i + 1 < argc test and ends in the usage message.
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--link" && i + 1 < argc) {
            // Kept at 1 or more because Serve takes 0 to mean an unpaced link.
            link = std::max(1.0, std::atof(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: http_pump [--repeat N] [--link MiB/s]\n");
            return 2;
        }
    }
    try {
        return velmor::Run(repeat, link);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "http_pump: %s\n", e.what());
        return 1;
    }
}
