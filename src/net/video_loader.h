#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace velmor {

// success, and the path of the copy in the data directory (also when success is false).
using VideoLoadOverCall = std::function<void(bool success, const std::string& valideUrl)>;

// Answers a packaged video with the path of its copy in the writable data directory,
// making the copy first (read through a web request, polled by the request pump) when
// there is none yet. A copy is written whole or not at all, so one that exists is
// trusted. The fields describe the latest request; each request still completes with
// its own target and callback.
class VideoLoader : public Component {
  public:
    // `url` is relative to the package's streaming-assets folder ("intro.mp4",
    // "story/ch1.mp4"); an absolute path or a ".." segment is refused.
    void LoadVideo(const std::string& url, VideoLoadOverCall onLoadOver);

    std::string fromFile;
    std::string toFile;
    VideoLoadOverCall loadOverCall;

  private:
    void CopyByWebRequest();
};

}  // namespace velmor
