/*
 * Checks how a module chooses its decoder from an ordered list of library files. A file that does
 * not load is passed over for the next, and when none loads, decoder() throws one VideoFileError
 * that carries the reason for each file tried.
 */
#include "platform/video/video_decoder_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/video/video_file_error.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// The caller builds the module outside this try, so only an error thrown by decoder() is turned
// into text.
std::string FailureOf(const VideoDecoderModule& module) {
    try {
        module.decoder();
    } catch (const VideoFileError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the module loaded";
    return "";
}

TEST(VideoDecoderModule, NamesEachFileAndTheLoadersReasonWhenNoneLoads) {
    TempDir dir;
    { std::ofstream(dir / "text.so") << "not a module"; }
    const std::string missing = (dir / "missing.so").string();
    const std::string text = (dir / "text.so").string();
    // Every entry of parts must occur in the one message. The last case lists two files, so it
    // also proves that a later failure does not replace an earlier one.
    const struct {
        std::vector<std::filesystem::path> files;
        std::vector<std::string> parts;
    } cases[] = {
        {{missing}, {missing, "No such file or directory"}},
        {{text}, {text + ": "}},
        // A library that loads but is no decoder module.
        {{"libm.so.6"}, {"undefined symbol: velmor_video_decoder"}},
        {{missing, text}, {missing, "No such file or directory", text}},
    };
    for (const auto& c : cases) {
        const std::string failure = FailureOf(VideoDecoderModule(c.files));
        EXPECT_THAT(failure, HasSubstr("the video decoder module does not load: "));
        for (const auto& part : c.parts)
            EXPECT_THAT(failure, HasSubstr(part)) << c.files.front();
    }
}

TEST(VideoDecoderModule, LoadsTheFirstFileThatLoads) {
    TempDir dir;
    // The directory is new and empty, so the first path cannot load and the module has to move on
    // to the second.
    VideoDecoderModule module({dir / "missing.so", VELMOR_VIDEO_DECODER_BUILT});
    EXPECT_THROW(module.decoder().OpenPictures((dir / "none.mkv").string()), VideoFileError);
}

}  // namespace
}  // namespace velmor::test
