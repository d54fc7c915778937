/*
 * Builds the files and server answers for a boot of the shell, runs it frame by frame and records
 * what it shows and logs. A test writes its package and sets any special answers, calls Boot, then
 * advances with Frame or the RunUntil helpers and reads pages, settings, log lines and requests.
 * Frames must go through Frame, since it notes the pages and the start of the final loading phase.
 * The server handlers and the log sink may run on other threads, so the answers and logged lines
 * share one mutex.
 */
#include "e2e/boot_fixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "boot/zip_writer.h"
#include "crypto/encryption_creator.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_button.h"
#include "script/lua_instance.h"

namespace velmor::test {

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// The same pass phrase goes to the file that the shell is pointed to and to the encryption used
// here, so scripts enciphered by the test can be read by the boot.
BootTest::BootTest() : package(dir / "package"), data(dir / "data") {
    WriteText(dir / "pass.txt", std::string(kPassPhrase) + "\n");
    EncryptionCreator::SetPassPhrase(kPassPhrase);
    options.package = package;
    options.data = data;
    options.resources = fs::path(VELMOR_SOURCE_DIR) / "resources";
    options.passFile = dir / "pass.txt";
    options.fast = true;
    options.view = false;
    hotfix_ = {200, HotfixBody("", "lua hot-fix text")};
    version_ = {
        200, R"({"VersionId":"1.0.0","ServerListUrl":"http://servers/list","ServerGroup":"g1"})"};
    // Each answer closes its connection, so the server ends at once with the test.
    server.Put("/hotfix", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        response.status = hotfix_.status;
        response.set_header("Connection", "close");
        response.set_content(hotfix_.body, "application/json");
    });
    server.Put("/version", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        response.status = version_.status;
        response.set_header("Connection", "close");
        response.set_content(version_.body, "application/json");
    });
    Log::SetSink([this](LogType, std::string_view line) {
        std::lock_guard lock(mutex_);
        log_.emplace_back(line);
    });
}

// The shell goes first, while the sink is still set, so lines logged during its shutdown find a
// live log. The static controller reference would otherwise carry over into the next test.
BootTest::~BootTest() {
    shell.reset();
    PatchScene::main.reset();
    Log::SetSink(nullptr);
}

// The "seen." settings let a test read what the script was given, and tostring turns an unset
// value into the text "nil". The run counter starts from 0, so one run leaves 1. Setting showLoad
// to 2 is the script's part of the handshake; GameStarted then waits for 3.
std::string BootTest::ReportingMain() {
    return R"(
SettingsStore.SetString("seen.luaHotfix", luaHotfix)
SettingsStore.SetString("seen.hotfixMark", tostring(HOTFIX_MARK))
SettingsStore.SetString("seen.isHexie", tostring(isHexie))
SettingsStore.SetString("seen.version", version)
SettingsStore.SetString("seen.serverListUrl", serverListUrl)
SettingsStore.SetInt("seen.mainRuns", SettingsStore.GetInt("seen.mainRuns", 0) + 1)
SettingsStore.SetInt("showLoad", 2)
)";
}

std::string BootTest::Encipher(const std::string& source) const {
    return EncryptionCreator::GetEncryptBytes(source);
}

// Creates the package folder itself, so it can also be called alone to replace just the archive.
void BootTest::WriteArchive(const Scripts& scripts) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [name, source] : scripts)
        entries.emplace_back(name, Encipher(source));
    fs::create_directories(package);
    WriteZip((package / "LuaPath.zip").string(), entries);
}

// The URLs point to this test's own server. The version is put into the JSON as it is, so it must
// not contain quotes or backslashes.
void BootTest::WritePackage(const std::string& version, const Scripts& scripts) {
    WriteText(package / "version", R"({"version":")" + version + R"(","versionUrl":")" +
                                       server.Url("/version") + R"(","hotfixUrl":")" +
                                       server.Url("/hotfix") +
                                       R"(","platformId":"10000","sdkSystem":4,"isRelease":true})");
    WriteText(package / "manifest", R"({"assetsList":[]})");
    WriteArchive(scripts);
}

// Unlike in the package, the scripts lie here as single enciphered files in the LuaPath folder,
// not in an archive.
void BootTest::WriteStoredContent(const std::string& version, const Scripts& scripts) {
    WriteText(data / "version", R"({"version":")" + version + R"(","versionUrl":")" +
                                    server.Url("/version") + R"(","hotfixUrl":")" +
                                    server.Url("/hotfix") +
                                    R"(","platformId":"10000","sdkSystem":4,"isRelease":true})");
    WriteText(data / "manifest", R"({"assetsList":[]})");
    for (const auto& [name, source] : scripts)
        WriteText(data / "LuaPath" / name, Encipher(source));
}

// Both texts are inserted without escaping, so a quote, backslash or line break in them would
// break the JSON. For example, an empty first text and "x" give
// {"CSharpHotfix":"","LuaHotfix":"x"}.
std::string BootTest::HotfixBody(const std::string& csharpHotfix, const std::string& luaHotfix) {
    return R"({"CSharpHotfix":")" + csharpHotfix + R"(","LuaHotfix":")" + luaHotfix + R"("})";
}

void BootTest::AnswerHotfix(Answer answer) {
    std::lock_guard lock(mutex_);
    hotfix_ = std::move(answer);
}

void BootTest::AnswerVersion(Answer answer) {
    std::lock_guard lock(mutex_);
    version_ = std::move(answer);
}

void BootTest::Boot() {
    shell = std::make_unique<Shell>(options);
    shell->Boot();
    pages_.clear();
    // The showLoad setting may still be 3 from an earlier boot in the same test. Clearing this
    // flag keeps GameStarted false until the new boot has been seen in its final phase. Logged
    // lines are not cleared.
    finalPhaseStarted_ = false;
}

void BootTest::Frame() {
    shell->engine().RunFrame();
    // Once showLoad has been seen as 1 the flag stays set, although the value moves on to 2 and 3.
    finalPhaseStarted_ = finalPhaseStarted_ || Setting("showLoad") == 1;
    int page = Page();
    // A page is noted only when it differs from the last one noted: pages 0, 0, 1, 1, 0 are stored
    // as 0, 1, 0. A negative page means that none is shown and is skipped.
    if (page >= 0 && (pages_.empty() || pages_.back().first != page))
        pages_.emplace_back(page, Time::time());
}

// The condition is tested before the first frame, so no frame runs if it already holds.
bool BootTest::RunUntil(const std::function<bool()>& done) {
    // The limit of 30 seconds is real time, because the game clock is virtual and says nothing
    // about how long other threads have taken.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Frame();
        // Requests and the extraction run on other threads; give them the processor.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

void BootTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

bool BootTest::RunUntilGameStarted() {
    return RunUntil([&] { return GameStarted(); });
}

bool BootTest::GameStarted() const {
    return finalPhaseStarted_ && Setting("showLoad") == 3;
}

// The last one found is taken when the scene holds several. The caller gets a plain pointer that
// keeps nothing alive, so it should be fetched again after running frames.
PatchScene* BootTest::Controller() const {
    auto found = shell->engine().scene().FindComponents<PatchScene>();
    return found.empty() ? nullptr : found.back().get();
}

// Gives -1 while there is no controller or it has no tip controller yet, which is normal early in
// a boot.
int BootTest::Page() const {
    auto controller = Controller();
    if (!controller || !controller->tipController)
        return -1;
    return controller->tipController->selectedIndex();
}

// Call this only while a controller with its panel is present, for instance after RunUntilPage has
// returned true.
void BootTest::Confirm() {
    auto tipWindow = Controller()->uiPanel->ui()->GetChildAs<UiComponent>("tip_window");
    tipWindow->GetChildAs<UiButton>("confirm_button")->Click();
}

int64_t BootTest::Setting(const std::string& key, int64_t fallback) const {
    return SettingsStore::Current().GetInt(key, fallback);
}

std::string BootTest::TextSetting(const std::string& key) const {
    return SettingsStore::Current().GetString(key, "");
}

// The whole line must match. For messages with a changing end, use LoggedStartingWith.
bool BootTest::Logged(const std::string& line) const {
    std::lock_guard lock(mutex_);
    for (const auto& logged : log_)
        if (logged == line)
            return true;
    return false;
}

bool BootTest::LoggedStartingWith(const std::string& start) const {
    return !LineStartingWith(start).empty();
}

// Searches from the newest line backwards and returns a copy, since the list may grow on another
// thread as soon as the lock is released.
std::string BootTest::LineStartingWith(const std::string& start) const {
    std::lock_guard lock(mutex_);
    for (auto logged = log_.rbegin(); logged != log_.rend(); ++logged)
        if (logged->starts_with(start))
            return *logged;
    return "";
}

size_t BootTest::RequestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : server.requests())
        count += request.path == path;
    return count;
}

}  // namespace velmor::test
