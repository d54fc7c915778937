// Crash reports of the real shell: a script error written as a report without the pass
// phrase, sent once to a loopback collector (after a 5xx answer, again), and a report that a
// run could not send sent at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "content/content_packer.h"
#include "e2e/velmor_program.h"
#include "publisher/dev_publisher.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Long and distinctive, so finding it in a report cannot be chance. It has no quote or backslash,
// since it is pasted into a Lua string literal.
const std::string kPhrase = "crash-test-phrase-" + std::string(45, 'q');

// Raises an error holding the pass phrase when "raise.txt" is in the data folder, waits
// until no report is left to send, and quits.
const char* kMainScript = R"(
SettingsStore.SetInt("showLoad", 2)
local host = SceneObject("crash test"):AddComponent(RoutineHost)
host:StartRoutine(function()
    if File.Exists("raise.txt") then
        TimerScheduler.Once(0, function() error("failed while holding PHRASE") end)
        coroutine.yield()
        coroutine.yield()
    end
    coroutine.yield()
    for _ = 1, 2000 do
        if CrashReporter.pendingSends == 0 then break end
        coroutine.yield()
    end
    Application.Quit(0)
end)
)";

// Answers POSTs with the statuses given, then 200, and keeps their bodies.
class Collector {
  public:
    // The handler keeps `this`, so a collector has to stay where it was built while its server
    // runs.
    explicit Collector(std::vector<int> statuses) : statuses_(std::move(statuses)) {
        server_.server().Post(
            "/reports", [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(mutex_);
                bodies_.push_back(request.body);
                // The index of the body just stored picks the status. With {503}, the first POST
                // has index 0 and gets 503; the second has index 1, past the end, and gets 200.
                size_t answered = bodies_.size() - 1;
                response.status = answered < statuses_.size() ? statuses_[answered] : 200;
            });
    }
    std::string Url() const { return server_.Url("/reports"); }
    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // receiving.
    std::vector<std::string> bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

  private:
    LoopbackServer server_;
    std::vector<int> statuses_;
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
};

class CrashReportRun : public ::testing::Test {
  protected:
    // Packs the game twice. The first pass fills the server folder that the publisher serves; its
    // address is known only once it has started, so the second pass writes the package again with
    // that address in it.
    void SetUp() override {
        fs::create_directories(dir_ / "game" / "scripts");
        std::string script = kMainScript;
        // 6 is the length of PHRASE. The error message thus carries the real pass phrase, which
        // gives the redaction something to remove.
        script.replace(script.find("PHRASE"), 6, kPhrase);
        std::ofstream(dir_ / "game" / "scripts" / "Main.lua") << script;
        std::ofstream(dir_ / "pass.txt") << kPhrase << "\n";
        fs::permissions(dir_ / "pass.txt", fs::perms::owner_read | fs::perms::owner_write);
        PackContent(Pack());
        PublisherOptions serving;
        serving.root = dir_ / "server";
        publisher_ = std::make_unique<DevPublisher>(serving);
        publisher_->Start();
        PackOptions installed = Pack();
        installed.baseUrl = publisher_->baseUrl();
        PackContent(installed);
    }

    PackOptions Pack() const {
        PackOptions pack;
        pack.sourceDir = dir_ / "game";
        pack.packageOut = dir_ / "package";
        pack.serverOut = dir_ / "server";
        pack.passFile = dir_ / "pass.txt";
        return pack;
    }

    // One run of the game; `raise` makes its script fail once.
    Outcome Run(const std::string& collectUrl, bool raise) {
        // The data folder is kept between the runs of a test, so raise.txt must be removed as well
        // as written. Removing a file that is not there does no harm.
        fs::create_directories(dir_ / "data");
        if (raise)
            std::ofstream(dir_ / "data" / "raise.txt") << "yes";
        else
            fs::remove(dir_ / "data" / "raise.txt");
        return RunVelmor(dir_.path(), "run --package " + Quoted(dir_ / "package") + " --data " +
                                          Quoted(dir_ / "data") + " --pass-file " +
                                          Quoted(dir_ / "pass.txt") + " --crash-reports " +
                                          collectUrl + " --fast --yes --frames 2000000");
    }

    // The report files by their state: "json" (unsent), "sent", "refused".
    int Count(const std::string& extension) const {
        // Each comparison adds 0 or 1. The iterator throws when the folder is missing, so call
        // this after a run that wrote a report.
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_ / "data" / "CrashReports"))
            count += entry.path().extension() == "." + extension;
        return count;
    }

    // Declared before the publisher and so destroyed after it: the folder being served outlasts
    // its server.
    TempDir dir_;
    std::unique_ptr<DevPublisher> publisher_;
};

TEST_F(CrashReportRun, AScriptErrorIsReportedWithoutThePassPhraseAndSentOnceAfterA5xx) {
    Collector collector({503});
    auto outcome = Run(collector.Url(), true);
    ASSERT_EQ(outcome.status, 0) << Excerpt(outcome.err);
    auto bodies = collector.bodies();
    ASSERT_EQ(bodies.size(), 2u) << "the 503 is tried again, the 200 ends it\n"
                                 << Excerpt(outcome.err);
    // The retry must send the same bytes, so that a collector can tell a repeat from a second
    // error.
    EXPECT_EQ(bodies[0], bodies[1]);
    const std::string& report = bodies[1];
    EXPECT_NE(report.find("\"kind\": \"script error\""), std::string::npos) << report;
    EXPECT_NE(report.find("failed while holding [redacted]"), std::string::npos) << report;
    EXPECT_NE(report.find("stack traceback"), std::string::npos) << report;
    EXPECT_NE(report.find("A timer callback failed"), std::string::npos) << "the last log lines";
    EXPECT_EQ(report.find(kPhrase), std::string::npos) << report;
    EXPECT_EQ(Count("sent"), 1);
    EXPECT_EQ(Count("json"), 0);

    // Uses the same data folder without raising an error, so a further POST could come only from
    // the report already sent.
    auto again = Run(collector.Url(), false);
    EXPECT_EQ(again.status, 0) << Excerpt(again.err);
    EXPECT_EQ(collector.bodies().size(), 2u) << "a sent report is never sent again";
}

TEST_F(CrashReportRun, AReportARunCouldNotSendIsSentAtTheNextStart) {
    // Nothing listens on this port, so the connection fails. The run must still end with status 0:
    // a report that cannot be delivered is no failure of the game.
    auto failed =
        Run("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/reports", true);
    ASSERT_EQ(failed.status, 0) << Excerpt(failed.err);
    EXPECT_NE(failed.err.find("it waits for the next start"), std::string::npos)
        << Excerpt(failed.err);
    EXPECT_EQ(Count("json"), 1);

    Collector collector({});
    // This run raises nothing, so the one body received has to be the report left by the run
    // before.
    auto next = Run(collector.Url(), false);
    ASSERT_EQ(next.status, 0) << Excerpt(next.err);
    auto bodies = collector.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find("failed while holding [redacted]"), std::string::npos);
    EXPECT_EQ(Count("sent"), 1);
    EXPECT_EQ(Count("json"), 0);
}

TEST_F(CrashReportRun, NothingIsSentWithoutAnAddressAndAnAddressMustBeHttp) {
    auto outcome = Run("''", true);
    ASSERT_EQ(outcome.status, 0) << Excerpt(outcome.err);
    EXPECT_EQ(Count("json"), 1) << "written, kept unsent";
    // A bad address is refused as a usage error with status 2, not ignored with the report left
    // waiting.
    auto refused = Run("ftp://127.0.0.1/reports", false);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("is not an http:// or https:// address"), std::string::npos)
        << refused.err;
}

}  // namespace
}  // namespace velmor::test
