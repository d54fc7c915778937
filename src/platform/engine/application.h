#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmor {

// What the code runs on. The development platform accepts plain-text scripts.
enum class RuntimePlatform {
    DevelopmentEditor = 7,
    Desktop = 13,
    Android = 11,
    Ios = 8,
};

// Paths and identity of the running application, set by the app at start.
struct ApplicationInfo {
    std::string persistentDataPath;   // writable storage root
    std::string streamingAssetsPath;  // packaged files ("version", "manifest", "LuaPath.zip")
    std::string dataPath;             // application data folder
    std::string resourcesPath;        // the shell's own resources (UI packages, pictures)
    std::string identifier = "com.velmor.game";
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::Desktop;
    bool debugBuild = false;
};

// Whether the network can be reached, as the operating system reports it.
enum class NetworkReachability {
    NotReachable,
    ViaCarrierDataNetwork,  // a phone's mobile data; never reported on a desktop
    ViaLocalAreaNetwork,
};

enum class ApplicationEvent {
    Pause,  // true when the application goes to the background, false when it returns
    Focus,  // true when it gains the input focus, false when it loses it
};

// The handlers of the application's pause and focus changes on one engine. A handler
// that throws is logged and the others still run.
class ApplicationEvents {
  public:
    using Handler = std::function<void(bool)>;

    int Add(ApplicationEvent event, Handler handler);
    void Remove(int id);
    void Raise(ApplicationEvent event, bool value);

  private:
    struct Entry {
        int id;
        ApplicationEvent event;
        Handler handler;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

// Static application services on the current engine.
class Application {
  public:
    using UrlOpener = std::function<void(const std::string& url)>;
    using Handler = ApplicationEvents::Handler;

    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& dataPath();
    static const std::string& resourcesPath();
    static const std::string& identifier();
    static const std::string& version();
    static RuntimePlatform platform();
    static bool isDebugBuild();
    static int targetFrameRate();
    static void set_targetFrameRate(int rate);

    // Logs the address and hands it to the system browser (xdg-open, when present).
    static void OpenURL(const std::string& url);
    // Replaces how addresses are opened (tests record them instead).
    static void SetUrlOpener(UrlOpener opener);
    // Ends the frame loop at the end of the current frame with the status.
    static void Quit(int status = 0);

    static bool isPaused();
    static bool isFocused();
    // Handlers of pause and focus changes, named by the number returned.
    static int AddPauseHandler(Handler handler);
    static int AddFocusHandler(Handler handler);
    static void RemoveHandler(int id);

    static NetworkReachability internetReachability();
};

}  // namespace velmor
