#include "publisher/dev_publisher.h"

#include <httplib.h>
#include <sys/socket.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace velmor {

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The file a request path names inside root, or nothing when it would leave root.
std::optional<fs::path> FileInside(const fs::path& root, const std::string& requestPath) {
    if (requestPath.empty() || requestPath[0] != '/' ||
        requestPath.find('\0') != std::string::npos || requestPath.find('\\') != std::string::npos)
        return std::nullopt;
    fs::path relative = fs::path(requestPath.substr(1)).lexically_normal();
    if (relative.empty() || relative.is_absolute())
        return std::nullopt;
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;
    fs::path candidate = root / relative;
    std::error_code error;
    fs::path real = fs::weakly_canonical(candidate, error);
    fs::path realRoot = fs::weakly_canonical(root, error);
    auto [rootEnd, unused] =
        std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (error || rootEnd != realRoot.end())
        return std::nullopt;
    return candidate;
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
    InstallRoutes();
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
            response.set_content(FillPlaceholders(ReadFile(file)), "application/json");
        };
    };
    for (const char* name : {"version", "hotfix"}) {
        server_->Put(std::string("/") + name, record(name));
        server_->Get(std::string("/") + name, record(name));
    }
    server_->Get(R"(/(manifest|res)/.+)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     auto file = FileInside(options_.root, request.path);
                     if (!file) {
                         response.status = 403;
                         return;
                     }
                     if (!fs::is_regular_file(*file)) {
                         response.status = 404;
                         return;
                     }
                     response.set_content(ReadFile(*file), ContentType(*file));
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
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listenEnded_ = true;
    });
    // The server's stop() does nothing before its loop runs: wait for it (it takes a
    // moment), so that a Stop() right after Start() is not lost.
    while (!server_->is_running() && !listenEnded_)
        std::this_thread::yield();
}

void DevPublisher::Run() {
    Bind();
    server_->listen_after_bind();
}

void DevPublisher::Stop() {
    if (server_)
        server_->stop();
    if (thread_.joinable())
        thread_.join();
}

}  // namespace velmor
