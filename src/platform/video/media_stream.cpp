/*
 * Opens a media file, picks one stream and turns its packets into decoded frames. NextFrame asks
 * the decoder first and, when that wants input, has SendNextPacket read on through the file until
 * a packet of the chosen stream turns up. At the file's end the decoder is drained of the frames
 * it still holds, which drained_ records until a Seek starts afresh. One packet and one frame are
 * reused throughout, so a caller must finish with a frame before asking for the next.
 */
#include "platform/video/media_stream.h"

#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/video/video_file_error.h"

namespace velmor {

namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

const char* KindName(AVMediaType kind) {
    return kind == AVMEDIA_TYPE_AUDIO ? "sound" : "video";
}

}  // namespace

MediaStream::MediaStream(const std::string& path, AVMediaType kind) : path_(path) {
    // The libraries' own messages would go to stderr around the engine's log; the errors
    // that matter come back from the calls and are reported with the file's name.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    // The destructor does not run when a constructor throws, so whatever was opened so far is
    // released by hand.
    try {
        if (int code = avformat_open_input(&format_, path.c_str(), nullptr, nullptr); code < 0)
            Fail("cannot open the video file ", code);
        if (int code = avformat_find_stream_info(format_, nullptr); code < 0)
            Fail("cannot read the video file ", code);
        const AVCodec* decoder = nullptr;
        int index = av_find_best_stream(format_, kind, -1, -1, &decoder, 0);
        if (index < 0)
            throw VideoFileError("the video file " + path + " holds no " + KindName(kind) +
                                 " stream");
        if (!decoder)
            throw VideoFileError("the video file " + path + " holds a " + KindName(kind) +
                                 " stream that no decoder reads");
        // Points into format_, which owns the stream, so it is valid only until Release closes the
        // file.
        stream_ = format_->streams[index];
        codec_ = avcodec_alloc_context3(decoder);
        packet_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        if (!codec_ || !packet_ || !frame_)
            throw VideoFileError("out of memory opening the video file " + path);
        if (int code = avcodec_parameters_to_context(codec_, stream_->codecpar); code < 0)
            Fail("cannot decode the video file ", code);
        if (int code = avcodec_open2(codec_, decoder, nullptr); code < 0)
            Fail("cannot decode the video file ", code);
    } catch (...) {
        Release();
        throw;
    }
}

MediaStream::~MediaStream() {
    Release();
}

void MediaStream::Release() {
    // The libav free functions accept null and reset the pointer they are given, so this also
    // works on a half-built stream.
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

bool MediaStream::Holds(const std::string& path, AVMediaType kind) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return false;
    // No decoder is asked for, so a stream that cannot be decoded still counts as held; the
    // constructor is what reports it.
    bool holds = avformat_find_stream_info(format, nullptr) >= 0 &&
                 av_find_best_stream(format, kind, -1, -1, nullptr, 0) >= 0;
    avformat_close_input(&format);
    return holds;
}

void MediaStream::Fail(const std::string& what, int code) const {
    throw VideoFileError(what + path_ + ": " + ErrorText(code));
}

double MediaStream::length() const {
    // The stream's own duration comes first, counted in its time base: 900000 at 1/90000 is 10
    // seconds. The container's duration, in AV_TIME_BASE units, is the fallback and may be that of
    // another, longer stream.
    if (stream_->duration != AV_NOPTS_VALUE && stream_->duration > 0)
        return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base);
    if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
        return static_cast<double>(format_->duration) / AV_TIME_BASE;
    return 0;
}

double MediaStream::TimeOf(const AVFrame& frame) const {
    int64_t pts = frame.best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        pts = frame.pts;
    if (pts == AV_NOPTS_VALUE)
        return 0;
    // Streams need not start at 0. With a start of 9000 and a time base of 1/90000, a timestamp of
    // 99000 is 1 second. A frame without a timestamp has already returned 0.
    const int64_t start = stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time;
    return static_cast<double>(pts - start) * av_q2d(stream_->time_base);
}

// Feeds the decoder the stream's next packet, or tells it the file has ended.
bool MediaStream::SendNextPacket() {
    while (true) {
        int code = av_read_frame(format_, packet_);
        if (code == AVERROR_EOF) {
            // A null packet puts the decoder into draining: it takes no more input and gives out
            // the frames it was holding back for reordering.
            avcodec_send_packet(codec_, nullptr);
            return false;
        }
        if (code < 0)
            Fail("cannot read the video file ", code);
        const bool ours = packet_->stream_index == stream_->index;
        if (ours)
            code = avcodec_send_packet(codec_, packet_);
        // Each packet read holds a reference that must be dropped, also for other streams'
        // packets, and before Fail can throw.
        av_packet_unref(packet_);
        if (ours && code < 0 && code != AVERROR(EAGAIN))
            Fail("cannot decode the video file ", code);
        if (ours)
            return true;
    }
}

AVFrame* MediaStream::NextFrame() {
    while (true) {
        int code = avcodec_receive_frame(codec_, frame_);
        if (code == 0)
            return frame_;
        if (code == AVERROR_EOF)
            return nullptr;
        // EAGAIN only means that the decoder needs more input; other errors end the reading. One
        // packet may yield no frame or several, hence the loop.
        if (code != AVERROR(EAGAIN))
            Fail("cannot decode the video file ", code);
        // Once the end has been sent, the file is not read again; the loop goes on receiving until
        // the decoder reports its own end.
        if (!drained_ && !SendNextPacket())
            drained_ = true;
    }
}

void MediaStream::Seek(double seconds) {
    const int64_t start = stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time;
    // Undoes TimeOf: 2.5 seconds at 1/90000 is 225000, and a start of 9000 makes it 234000. The
    // backward flag lands on a key frame, so the first frames after it may show earlier than
    // asked.
    const int64_t target = start + static_cast<int64_t>(seconds / av_q2d(stream_->time_base));
    if (int code = av_seek_frame(format_, stream_->index, target, AVSEEK_FLAG_BACKWARD); code < 0)
        Fail("cannot seek in the video file ", code);
    // Drops frames decoded from the old place and ends draining. The flag is cleared with it, or a
    // seek after the file's end would read no more packets.
    avcodec_flush_buffers(codec_);
    drained_ = false;
}

}  // namespace velmor
