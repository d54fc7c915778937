/*
 * Turns a video's decoded frames into tightly packed RGBA pictures, each with its time. Size and
 * rate are fixed when the file opens. Next then pulls one frame from the MediaStream, converts it
 * and returns its own copy, so the picture outlives the stream's reused frame.
 */
#include "platform/video/rgba_picture_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/video/video_file_error.h"

namespace velmor {

namespace {

double RateOf(const AVStream& stream) {
    // The average rate is preferred, and a zero part means unknown: 30000/1001 gives about 29.97,
    // 0/0 moves on.
    for (AVRational rate : {stream.avg_frame_rate, stream.r_frame_rate})
        if (rate.num > 0 && rate.den > 0)
            return av_q2d(rate);
    return 25;
}

}  // namespace

RgbaPictureReader::RgbaPictureReader(const std::string& path)
    : stream_(path, AVMEDIA_TYPE_VIDEO),
      width_(stream_.codec()->width),
      height_(stream_.codec()->height),
      frameRate_(RateOf(*stream_.stream())) {
    if (width_ <= 0 || height_ <= 0)
        throw VideoFileError("the video file " + path + " gives no picture size");
}

RgbaPictureReader::~RgbaPictureReader() {
    sws_freeContext(scaler_);
}

std::optional<VideoFrame> RgbaPictureReader::Next() {
    AVFrame* frame = stream_.NextFrame();
    if (!frame)
        return std::nullopt;
    if (frame->width != width_ || frame->height != height_)
        throw VideoFileError("the video file " + stream_.path() + " changes its picture size");
    // The converter is kept while its settings match and replaced when a frame arrives in another
    // pixel format.
    scaler_ = sws_getCachedContext(scaler_, width_, height_,
                                   static_cast<AVPixelFormat>(frame->format), width_, height_,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_)
        throw VideoFileError("cannot convert the pictures of the video file " + stream_.path());
    VideoFrame out{stream_.TimeOf(*frame),
                   std::vector<uint8_t>(static_cast<size_t>(width_) * height_ * 4)};
    uint8_t* planes[1] = {out.rgba.data()};
    // Rows have no padding: 640 pixels take 2560 bytes.
    const int strides[1] = {width_ * 4};
    sws_scale(scaler_, frame->data, frame->linesize, 0, height_, planes, strides);
    return out;
}

}  // namespace velmor
