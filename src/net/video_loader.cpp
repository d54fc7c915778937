/*
 * Gives a caller a local file path for a packaged video, copying it on first use. When the target
 * is already a regular file, LoadVideo calls back before it returns. Otherwise CopyByWebRequest
 * starts a request whose completion handler stores the data with WriteCopy and then reports the
 * result.
 */
#include "net/video_loader.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "net/disposal_guard.h"
#include "platform/base/path_inside.h"
#include "platform/base/replace_file.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/http/coroutine_replacer.h"

namespace velmor {

namespace {

// Turns a failed request or a std::exception from the write into false, so that the caller still
// gets to its callback.
bool WriteCopy(const WebRequest& request, const std::string& target) {
    if (request.error()) {
        Log::Error("copy video file failed !");
        return false;
    }
    try {
        // Flushed before it gets its name: a copy that exists is whole.
        ReplaceFile(target, request.data(),
                    {.durability = Durability::Data, .mode = 0600, .createFolders = true});
        return true;
    } catch (const std::exception& e) {
        Log::Error("Could not write the video copy " + target + ": " + e.what());
        return false;
    }
}

}  // namespace

void VideoLoader::LoadVideo(const std::string& url, VideoLoadOverCall onLoadOver) {
    // Both paths are worked out before a field changes, so a refused url leaves the fields of the
    // previous request as they were.
    std::string source = PathInside(Application::streamingAssetsPath(), url, "video path");
    std::string target = PathInside(Application::persistentDataPath(), url, "video path");
    loadOverCall = std::move(onLoadOver);
    fromFile = std::move(source);
    toFile = std::move(target);
    if (std::filesystem::is_regular_file(toFile)) {
        if (loadOverCall)
            loadOverCall(true, toFile);
        return;
    }
    CopyByWebRequest();
}

void VideoLoader::CopyByWebRequest() {
    Log::Info("copy file to persistent " + fromFile);
    auto request = WebRequest::Get(fromFile);
    // The target and callback are copied because a second LoadVideo may overwrite the fields
    // before this request ends. `this` is not captured, so the handler does not need the component
    // to be still there.
    CoroutineReplacer::Instance()->AddLoading(request,
                                              [request, target = toFile, callBack = loadOverCall] {
                                                  DisposalGuard dispose(*request);
                                                  bool result = WriteCopy(*request, target);
                                                  if (callBack)
                                                      callBack(result, target);
                                              });
    request->SendWebRequest();
}

}  // namespace velmor
