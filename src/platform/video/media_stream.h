#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavutil/avutil.h>
}

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace velmor {

// One open file and the decoder of its best stream of one kind (video or sound): frames
// in order, and seeks. Errors are VideoFileError naming the file.
class MediaStream {
  public:
    // Throws when the file does not open or holds no such stream.
    MediaStream(const std::string& path, AVMediaType kind);
    ~MediaStream();
    MediaStream(const MediaStream&) = delete;
    MediaStream& operator=(const MediaStream&) = delete;

    // Whether the file holds a stream of that kind (false also when it does not open).
    static bool Holds(const std::string& path, AVMediaType kind);

    const std::string& path() const { return path_; }
    AVCodecContext* codec() const { return codec_; }
    AVStream* stream() const { return stream_; }
    // Seconds of the whole stream, or 0 when the file does not say.
    double length() const;

    // The next decoded frame, owned by the stream until the next call; null at the end.
    AVFrame* NextFrame();
    // Seconds from the stream's start at which the frame shows.
    double TimeOf(const AVFrame& frame) const;
    // Goes back to the key frame at or before `seconds`; the next frames follow from there.
    void Seek(double seconds);

  private:
    [[noreturn]] void Fail(const std::string& what, int code) const;
    bool SendNextPacket();
    void Release();

    std::string path_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    bool drained_ = false;
};

}  // namespace velmor
