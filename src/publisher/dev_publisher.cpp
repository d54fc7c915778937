#include "publisher/dev_publisher.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

#include "crypto/signed_record.h"
#include "platform/base/path_inside.h"
#include "platform/base/read_whole_file.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace velmor {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The path of a request target ("/res/a%20b.bin?x" -> "/res/a b.bin"), every "%XX"
// decoded once; nothing for a "%" not followed by two hexadecimal digits.
std::optional<std::string> DecodedPath(const std::string& target) {
    std::string path;
    for (size_t at = 0; at < target.size() && target[at] != '?'; ++at) {
        if (target[at] != '%') {
            path.push_back(target[at]);
            continue;
        }
        int high = at + 2 < target.size() ? HexValue(target[at + 1]) : -1;
        int low = high >= 0 ? HexValue(target[at + 2]) : -1;
        if (low < 0)
            return std::nullopt;
        path.push_back(static_cast<char>(high * 16 + low));
        at += 2;
    }
    return path;
}

// The file a request path names inside root, or nothing when it would leave root.
std::optional<fs::path> FileInside(const fs::path& root, const std::string& requestPath) {
    if (requestPath.empty() || requestPath[0] != '/' ||
        requestPath.find('\0') != std::string::npos || requestPath.find('\\') != std::string::npos)
        return std::nullopt;
    // Dot segments of the address are resolved the way an address resolves them.
    fs::path relative = fs::path(requestPath.substr(1)).lexically_normal();
    if (!IsInsideRoot(root, relative.string()))
        return std::nullopt;
    return root / relative;
}

bool HasPlaceholder(const std::string& text) {
    return text.find("{base}") != std::string::npos || text.find("{game}") != std::string::npos;
}

SignedKind KindOfRecord(const std::string& name) {
    return name == "hotfix" ? SignedKind::HotfixAnswer : SignedKind::VersionAnswer;
}

std::string ContentType(const fs::path& path) {
    std::string ext = path.extension().string();
    if (ext == ".json" || path.filename() == "version" || path.filename() == "hotfix" ||
        path.filename() == "manifest")
        return "application/json";
    if (ext == ".png")
        return "image/png";
    if (ext == ".jpg" || ext == ".jpeg")
        return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace

DevPublisher::DevPublisher(PublisherOptions options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    if (!fs::is_directory(options_.root))
        throw std::runtime_error("no server folder at " + options_.root.string() +
                                 " (write one with velmor pack)");
    // The library's default also sets SO_REUSEPORT, which lets a second publisher bind a
    // port that one already listens on and take half of its connections. Address reuse
    // alone still allows a restart while old connections linger.
    server_->set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    CheckSignedRecords();
    InstallRoutes();
}

void DevPublisher::CheckSignedRecords() const {
    if (options_.signKey)
        return;
    for (const char* name : {"version", "hotfix"}) {
        fs::path file = options_.root / name;
        if (!fs::is_regular_file(file))
            continue;
        auto parts = SignedRecord::Split(ReadWholeFile(file));
        if (parts && HasPlaceholder(parts->record))
            throw std::runtime_error(file.string() +
                                     " is signed and holds {base} or {game}: its signature covers "
                                     "the record as packed, not as served; give --sign-key so "
                                     "that it is signed as served, or pack with --base-url");
    }
}

std::string DevPublisher::ServedRecord(const std::string& name, const std::string& text) const {
    auto parts = options_.signKey ? SignedRecord::Split(text) : std::nullopt;
    if (!parts)
        return FillPlaceholders(text);
    return SignedRecord::Sign(KindOfRecord(name), FillPlaceholders(parts->record),
                              *options_.signKey);
}

DevPublisher::~DevPublisher() {
    Stop();
}

std::string DevPublisher::baseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

std::string DevPublisher::FillPlaceholders(std::string text) const {
    ReplaceAll(text, "{base}", baseUrl());
    if (options_.gameAddress)
        ReplaceAll(text, "{game}", *options_.gameAddress);
    return text;
}

void DevPublisher::InstallRoutes() {
    // Stop() waits for idle keep-alive connections; the shell keeps its own open until it exits.
    server_->set_keep_alive_timeout(1);
    auto record = [this](const std::string& name) {
        return [this, name](const httplib::Request&, httplib::Response& response) {
            fs::path file = options_.root / name;
            if (!fs::is_regular_file(file)) {
                response.status = 404;
                return;
            }
            response.set_content(ServedRecord(name, ReadWholeFile(file)), "application/json");
        };
    };
    for (const char* name : {"version", "hotfix"}) {
        server_->Put(std::string("/") + name, record(name));
        server_->Get(std::string("/") + name, record(name));
    }
    server_->Get(R"(/(manifest|res)/.+)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     // The library's own decoding also takes "%uXXXX" and lets a stray
                     // "%" through; names are decoded here as a static server does.
                     auto path = DecodedPath(request.target);
                     if (!path) {
                         response.status = 400;
                         return;
                     }
                     auto file = FileInside(options_.root, *path);
                     if (!file) {
                         response.status = 403;
                         return;
                     }
                     if (!fs::is_regular_file(*file)) {
                         response.status = 404;
                         return;
                     }
                     response.set_content(ReadWholeFile(*file), ContentType(*file));
                 });
    server_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        Log::Info("serve: " + request.method + " " + request.path + " " +
                  std::to_string(response.status) + " (" + std::to_string(response.body.size()) +
                  " bytes)");
    });
}

void DevPublisher::Bind() {
    if (options_.port == 0)
        port_ = server_->bind_to_any_port(options_.host);
    else
        port_ = server_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + options_.host + ":" +
                                 std::to_string(options_.port) + " (is the port in use?)");
}

void DevPublisher::Start() {
    Bind();
    listening_ = true;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listening_ = false;
    });
}

void DevPublisher::Run() {
    Bind();
    listening_ = true;
    server_->listen_after_bind();
    listening_ = false;
}

// The server ignores a stop that comes before its listening thread is running,
// so the stop is repeated until the thread has left its loop.
void DevPublisher::Stop() {
    while (listening_) {
        server_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (thread_.joinable())
        thread_.join();
}

}  // namespace velmor
