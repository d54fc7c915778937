/*
 * Gives the rest of the program static access to the current engine's paths, identity, frame rate,
 * pause and focus state, and opens web addresses. Most calls look up Engine::Current() each time
 * and forward to it, so the answer follows whichever engine is current. The address opener and the
 * list of started browsers are instead shared by the whole process. ApplicationEvents keeps the
 * pause and focus handlers in one list and calls those that match the event raised.
 */
#include "platform/engine/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/network_interfaces.h"
#include "platform/engine/traced_error.h"

// POSIX leaves this declaration to the program; it passes our own environment on to the browser.
extern char** environ;

namespace velmor {

namespace {

// Made on first use and shared by all engines; while it is empty, OpenURL falls back to the system
// browser.
Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// Gives the first executable match in PATH order, or an empty string when there is none.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // With "/usr/bin:/bin" start goes 0, 9, 14 and the loop ends past size 13. The <= also lets
    // the empty entry after a trailing colon be looked at; an empty entry means the current
    // directory.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// The address goes to the browser as one argument, never through a shell.
void OpenWithSystemBrowser(const std::string& url) {
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        Log::Warning("no system browser (xdg-open) to open " + url);
        return;
    }
    // The list must end in a null pointer. The cast is needed because posix_spawn takes non-const
    // pointers, though it leaves the strings unchanged.
    std::vector<char*> argv{opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so any value but 0 means no child was started.
    if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("could not start xdg-open for " + url);
        return;
    }
    Children().push_back(pid);
}

// Browsers we started are reaped at the next open, so none stays a zombie for long.
void ReapFinishedChildren() {
    // With WNOHANG, 0 means the child is still running and stays listed. Its pid means it has just
    // been reaped and -1 that it cannot be waited for; both drop it from the list.
    std::erase_if(Children(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

const std::string& Application::persistentDataPath() {
    return Engine::Current().app().persistentDataPath;
}
const std::string& Application::streamingAssetsPath() {
    return Engine::Current().app().streamingAssetsPath;
}
const std::string& Application::dataPath() {
    return Engine::Current().app().dataPath;
}
const std::string& Application::resourcesPath() {
    return Engine::Current().app().resourcesPath;
}
const std::string& Application::identifier() {
    return Engine::Current().app().identifier;
}
const std::string& Application::version() {
    return Engine::Current().app().version;
}
RuntimePlatform Application::platform() {
    return Engine::Current().app().platform;
}
bool Application::isDebugBuild() {
    return Engine::Current().app().debugBuild;
}
int Application::targetFrameRate() {
    return Engine::Current().clock().targetFrameRate();
}
void Application::set_targetFrameRate(int rate) {
    Engine::Current().clock().set_targetFrameRate(rate);
}

void Application::OpenURL(const std::string& url) {
    Log::Info("open url " + url);
    // Runs before a new browser is started, and also when a custom opener is set, so earlier
    // children are still collected.
    ReapFinishedChildren();
    if (Opener())
        Opener()(url);
    else
        OpenWithSystemBrowser(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

void Application::Quit(int status) {
    Engine::Current().RequestQuit(status);
}

bool Application::isPaused() {
    return Engine::Current().paused();
}
bool Application::isFocused() {
    return Engine::Current().focused();
}
int Application::AddPauseHandler(Handler handler) {
    return Engine::Current().applicationEvents().Add(ApplicationEvent::Pause, std::move(handler));
}
int Application::AddFocusHandler(Handler handler) {
    return Engine::Current().applicationEvents().Add(ApplicationEvent::Focus, std::move(handler));
}
// Needs no event kind, because pause and focus handlers draw their numbers from one counter. Each
// engine counts for itself, so the engine current at the time of adding must be current here too.
void Application::RemoveHandler(int id) {
    Engine::Current().applicationEvents().Remove(id);
}

NetworkReachability Application::internetReachability() {
    return ReachabilityOf(ListNetworkInterfaces());
}

int ApplicationEvents::Add(ApplicationEvent event, Handler handler) {
    // Numbers start at 1 and are not reused after a removal, so an old number cannot remove a
    // newer handler.
    int id = nextId_++;
    entries_.push_back({id, event, std::move(handler)});
    return id;
}

void ApplicationEvents::Remove(int id) {
    // An unknown number removes nothing.
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void ApplicationEvents::Raise(ApplicationEvent event, bool value) {
    // A copy: handlers may add and remove handlers.
    std::vector<Entry> entries = entries_;
    // A handler removed during this round is still called in it, and one added waits for the next
    // Raise.
    for (const auto& entry : entries) {
        if (entry.event != event)
            continue;
        try {
            entry.handler(value);
        } catch (const std::exception& e) {
            LogFailure(std::string(event == ApplicationEvent::Pause ? "a pause" : "a focus") +
                           " handler failed: " + e.what(),
                       e);
        }
    }
}

}  // namespace velmor
