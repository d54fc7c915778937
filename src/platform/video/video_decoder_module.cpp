/*
 * Loads the video decoder from a shared library at run time and hands it to the readers of
 * pictures and sound. Candidate files are tried in order, and the first that exports the factory
 * supplies the decoder. A failed load does not throw here: the reasons are gathered and surface
 * when decoder() is called.
 */
#include "platform/video/video_decoder_module.h"

#include <dlfcn.h>

#include "platform/base/program_folder.h"
#include "platform/video/video_file_error.h"

namespace velmor {

namespace {

// Why the last dl* call failed, or a stand-in when the loader says nothing.
std::string LoaderError() {
    const char* text = dlerror();
    return text ? text : "unknown loader error";
}

}  // namespace

VideoDecoderModule& VideoDecoderModule::Get() {
    // Built once, on the first call; a failed load is kept too, so later calls report the same
    // reasons without trying again.
    static VideoDecoderModule module(
        {(ProgramFolder() / VELMOR_MODULES_FROM_PROGRAM / VELMOR_VIDEO_DECODER_FILE)
             .lexically_normal(),
         VELMOR_VIDEO_DECODER_BUILT});
    return module;
}

VideoDecoderModule::VideoDecoderModule(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& file : candidates) {
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Remember(LoaderError());
            continue;
        }
        // Clears any older error, so that LoaderError() below tells about this dlsym call.
        dlerror();
        auto factory =
            reinterpret_cast<VideoDecoderFactory>(dlsym(handle, kVideoDecoderFactoryName));
        if (!factory) {
            Remember(LoaderError());
            continue;
        }
        decoder_ = factory();
        return;
    }
}

// The loader's messages name the file.
void VideoDecoderModule::Remember(const std::string& failure) {
    // Two failures read as "first; second".
    failure_ += (failure_.empty() ? "" : "; ") + failure;
}

VideoDecoder& VideoDecoderModule::decoder() const {
    if (!decoder_)
        throw VideoFileError("the video decoder module does not load: " + failure_);
    return *decoder_;
}

}  // namespace velmor
