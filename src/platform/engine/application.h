#pragma once

#include <functional>
#include <string>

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

// Static application services on the current engine.
class Application {
  public:
    using UrlOpener = std::function<void(const std::string& url)>;

    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& dataPath();
    static const std::string& resourcesPath();
    static const std::string& identifier();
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
};

}  // namespace velmor
