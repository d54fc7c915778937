/*
 * Runs a DevPublisher on the loopback address over a temporary folder and checks what comes back
 * over HTTP: records with their placeholders filled in, content files byte for byte, and refusals
 * of paths that are malformed or lead outside. Ordinary requests go through an HTTP client
 * library, while awkward paths are written to a socket as they stand. The signed case packs its
 * own folder, because its records must be signed before the publisher is constructed.
 */
#include "publisher/dev_publisher.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "crypto/content_keys.h"
#include "crypto/signed_record.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

// Parent folders are made first, since opening a file does not create them, and binary mode keeps
// the bytes as given.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Sends a request line as it is, so that no client library tidies the path first.
std::string RawGet(int port, const std::string& target) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // EXPECT and not ASSERT: the fatal checks of GoogleTest return without a value, which a
    // function returning a string does not allow.
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Asking for the connection to be closed is what ends the read loop below; on a connection
    // kept alive, it would go on waiting after the answer.
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    std::string answer;
    char buffer[4096];
    // One read may bring just a part of the answer, so the parts are joined until read gives 0 at
    // the close or a negative number on an error.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
    close(fd);
    // Keeps the status line alone, such as "HTTP/1.1 200 OK". Without a line end, everything
    // received is returned.
    return answer.substr(0, answer.find("\r\n"));
}

class Publisher : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetSink([](LogType, std::string_view) {});
        Write(dir / "server/version",
              R"({"VersionId":"1.0.1","ManifestUrl":"{base}/manifest","ServerListUrl":"{game}"})");
        Write(dir / "server/hotfix", R"({"LuaHotfix":"x"})");
        Write(dir / "server/manifest/manifest", R"({"assetsList":[]})");
        // The explicit length is needed because the content begins with a zero byte, at which a
        // plain C string would end.
        Write(dir / "server/res/ui/a.ab", std::string("\x00\x01bytes", 7));
        // The name holds a space and the characters + & ? and %, which have a meaning of their own
        // in request targets or their encoding.
        Write(dir / "server/res/odd dir/a+b&c?100%.bin", "odd");
        // Lies beside the server folder and not in it, as the prize for a path that climbs out.
        Write(dir / "secret.txt", "outside");
        // Port 0 lets the system pick a free port, so the cases ask port() and baseUrl() for the
        // real one.
        publisher = std::make_unique<DevPublisher>(
            PublisherOptions{dir / "server", "127.0.0.1", 0, "127.0.0.1:7001", std::nullopt});
        publisher->Start();
    }
    void TearDown() override {
        // The publisher goes before the sink is put back, so that anything it logs while stopping
        // stays out of the test output.
        publisher.reset();
        Log::SetSink(nullptr);
    }

    test::TempDir dir;
    std::unique_ptr<DevPublisher> publisher;
};

// A stop that comes before the listening thread runs used to be lost, and the
// stop then waited for ever.
TEST(PublisherLifetime, StopsWhenStoppedRightAfterItStarts) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "server");
    // Whether the stop overtakes the thread depends on scheduling, so one round could miss it. A
    // lost stop shows as a test that does not end.
    for (int i = 0; i < 50; ++i) {
        DevPublisher publisher(
            PublisherOptions{dir / "server", "127.0.0.1", 0, "127.0.0.1:7001", std::nullopt});
        publisher.Start();
        publisher.Stop();
    }
}

TEST_F(Publisher, AnswersTheRecordsWithTheAddressesFilledIn) {
    httplib::Client client("127.0.0.1", publisher->port());
    auto version = client.Put("/version", R"({"PlatformId":"10000"})", "application/json");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);
    // {base} has become the publisher's own address and {game} the game address from the options.
    // The hotfix record below has no placeholder and comes back unchanged.
    EXPECT_EQ(version->body, R"({"VersionId":"1.0.1","ManifestUrl":")" + publisher->baseUrl() +
                                 R"(/manifest","ServerListUrl":"127.0.0.1:7001"})");
    auto hotfix = client.Put("/hotfix", "{}", "application/json");
    ASSERT_TRUE(hotfix);
    EXPECT_EQ(hotfix->body, R"({"LuaHotfix":"x"})");
}

TEST_F(Publisher, ServesContentFilesByteForByteAndRefusesPathsOutsideTheFolder) {
    httplib::Client client("127.0.0.1", publisher->port());
    auto file = client.Get("/res/ui/a.ab");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body, std::string("\x00\x01bytes", 7));
    EXPECT_EQ(client.Get("/res/missing")->status, 404);
    // Two steps up from server/res reach the folder that holds secret.txt, so the target names a
    // file that exists. The second request writes the dots as %2e, so the refusal has to hold for
    // the decoded path too.
    EXPECT_EQ(RawGet(publisher->port(), "/res/../../secret.txt").find("200"), std::string::npos);
    EXPECT_EQ(RawGet(publisher->port(), "/res/%2e%2e/%2e%2e/secret.txt").find("200"),
              std::string::npos);
}

TEST_F(Publisher, DecodesEachEscapeOnceAndRefusesMalformedOnes) {
    struct Case {
        const char* target;
        const char* statusLine;
    };
    // Hex digits may be of either case, and a bare ? starts the query: the fourth target asks for
    // "a+b&c", which is not there. %75 is u, so the third finds the ui folder, while %2575 decodes
    // once to the literal %75 and finds nothing; decoding twice would have found it. An escape
    // without two hex digits is a 400, and an encoded zero byte a 403.
    const Case cases[] = {
        {"/res/odd%20dir/a%2Bb%26c%3F100%25.bin", "HTTP/1.1 200 OK"},
        {"/res/odd%20dir/a+b&c%3f100%25.bin?ignored=1", "HTTP/1.1 200 OK"},
        {"/res/%75i/a.ab", "HTTP/1.1 200 OK"},
        {"/res/odd%20dir/a+b&c?100%.bin", "HTTP/1.1 404 Not Found"},
        {"/res/%2575i/a.ab", "HTTP/1.1 404 Not Found"},
        {"/res/%u0075i/a.ab", "HTTP/1.1 400 Bad Request"},
        {"/res/ui/a.ab%zz", "HTTP/1.1 400 Bad Request"},
        {"/res/ui/a.ab%2", "HTTP/1.1 400 Bad Request"},
        {"/res/ui%00/a.ab", "HTTP/1.1 403 Forbidden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RawGet(publisher->port(), c.target), c.statusLine) << c.target;
}

// The records of a folder packed with {base} change as they are served, so a signature
// made at packing cannot cover them: the publisher signs them again, or refuses to start.
TEST(SignedPublisher, SignsTheFilledInRecordsAgainAndRefusesToServeThemUnsignable) {
    Log::SetSink([](LogType, std::string_view) {});
    test::TempDir dir;
    auto key = Ed25519PrivateKey::Generate();
    // Signed with the placeholders still in the text, so the signature stops matching once they
    // are filled in.
    Write(dir / "server/version",
          SignedRecord::Sign(SignedKind::VersionAnswer,
                             R"({"VersionId":"1.0.1","ManifestUrl":"{base}/manifest"})", key));
    Write(dir / "server/hotfix",
          SignedRecord::Sign(SignedKind::HotfixAnswer, R"({"LuaHotfix":"{game}"})", key));
    try {
        // No key is given, and the refusal comes from the constructor, before Start. The line
        // after it is reached just when nothing was thrown.
        DevPublisher unsignable(
            PublisherOptions{dir / "server", "127.0.0.1", 0, "127.0.0.1:7001", std::nullopt});
        ADD_FAILURE() << "served records that no longer match their signatures";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("--sign-key"), std::string::npos) << e.what();
    }

    DevPublisher publisher(PublisherOptions{dir / "server", "127.0.0.1", 0, "127.0.0.1:7001", key});
    publisher.Start();
    httplib::Client client("127.0.0.1", publisher.port());
    // The client's side knows the public key alone. VerifiedRecord yields the record's text, so
    // comparing it with the filled-in text shows that the new signature covers what was served.
    ContentKeys keys({key.PublicKey()});
    EXPECT_EQ(keys.VerifiedRecord(SignedKind::VersionAnswer,
                                  client.Put("/version", "{}", "application/json")->body),
              R"({"VersionId":"1.0.1","ManifestUrl":")" + publisher.baseUrl() + R"(/manifest"})");
    EXPECT_EQ(keys.VerifiedRecord(SignedKind::HotfixAnswer,
                                  client.Put("/hotfix", "{}", "application/json")->body),
              R"({"LuaHotfix":"127.0.0.1:7001"})");
    // Stopped by hand, because the local publisher would otherwise be destroyed after the sink has
    // been put back.
    publisher.Stop();
    Log::SetSink(nullptr);
}

}  // namespace
}  // namespace velmor
