/*
 * Encodes a synthetic clip with the FFmpeg libraries and muxes it into a Matroska file.
 * `WriteTestClip` sets up the container and a `Track` for each stream, opens the file, writes the
 * header, then feeds pictures and sound in step through `Track::Send`. The order matters: the
 * encoders are opened before the header, nothing is sent until the header is written, and the
 * encoders are drained before the trailer.
 */
#include "test_clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
}

#include <functional>
#include <stdexcept>

namespace velmor::test {

namespace {

void Check(int code, const char* what) {
    if (code < 0)
        throw std::runtime_error(std::string("cannot write the test clip: ") + what);
}

// One stream of the clip: its encoder, and the packets it makes written to the file.
struct Track {
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;

    // `setUp` and the global header flag must come before `avcodec_open2`, which fixes the
    // encoder's settings; the stream's parameters are copied after it, once the encoder has filled
    // in its own.
    void Open(AVFormatContext* format, AVCodecID id,
              const std::function<void(AVCodecContext*)>& setUp) {
        const AVCodec* encoder = avcodec_find_encoder(id);
        if (!encoder)
            throw std::runtime_error("cannot write the test clip: no encoder");
        stream = avformat_new_stream(format, nullptr);
        codec = avcodec_alloc_context3(encoder);
        setUp(codec);
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec, encoder, nullptr), "open encoder");
        Check(avcodec_parameters_from_context(stream->codecpar, codec), "parameters");
        stream->time_base = codec->time_base;
    }

    // An encoder may hold frames back, so one frame can yield no packet or several. A null frame
    // says that no more follow, and the loop then collects what is left.
    void Send(AVFormatContext* format, const AVFrame* frame) {
        Check(avcodec_send_frame(codec, frame), "encode");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec, packet) == 0) {
            // Writing the header may change the stream's time base; Matroska counts in
            // milliseconds. At rate 10, picture 3 has pts 3 in tenths of a second, which becomes
            // 300.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(format, packet), "write");
        }
        av_packet_free(&packet);
    }

    // Freeing a null context does nothing, which covers the unopened audio track of a silent clip.
    ~Track() { avcodec_free_context(&codec); }
};

}  // namespace

void WriteTestClip(const std::string& path, int frames, int rate, int width, int height,
                   bool sound) {
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "matroska", path.c_str()), "format");
    Track video, audio;
    video.Open(format, AV_CODEC_ID_FFV1, [&](AVCodecContext* c) {
        c->width = width;
        c->height = height;
        c->pix_fmt = AV_PIX_FMT_0RGB32;
        c->time_base = {1, rate};
        c->framerate = {rate, 1};
    });
    if (sound)
        audio.Open(format, AV_CODEC_ID_PCM_S16LE, [](AVCodecContext* c) {
            c->sample_fmt = AV_SAMPLE_FMT_S16;
            c->sample_rate = 48000;
            av_channel_layout_default(&c->ch_layout, 1);
            c->time_base = {1, 48000};
        });
    Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "open file");
    Check(avformat_write_header(format, nullptr), "header");

    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_0RGB32;
    picture->width = width;
    picture->height = height;
    Check(av_frame_get_buffer(picture, 0), "picture");
    // 4800 samples at rate 10. Sound and pictures last equally long when `rate` divides 48000.
    const int samplesPerPicture = 48000 / rate;
    AVFrame* samples = av_frame_alloc();
    samples->format = AV_SAMPLE_FMT_S16;
    samples->sample_rate = 48000;
    samples->nb_samples = samplesPerPicture;
    av_channel_layout_default(&samples->ch_layout, 1);
    Check(av_frame_get_buffer(samples, 0), "samples");
    for (int i = 0; i < frames; ++i) {
        // The encoder may still hold a reference to the buffer of the last picture; writing needs
        // one of its own.
        Check(av_frame_make_writable(picture), "picture");
        for (int y = 0; y < height; ++y) {
            // Rows are `linesize` bytes apart, which may be more than `width` * 4 because of
            // padding.
            auto* row = reinterpret_cast<uint32_t*>(picture->data[0] + y * picture->linesize[0]);
            for (int x = 0; x < width; ++x)
                row[x] = 0xFF000000u | uint32_t{ClipRed(i)} << 16 | 40u << 8 | 200u;
        }
        picture->pts = i;
        video.Send(format, picture);
        if (sound) {
            Check(av_frame_make_writable(samples), "samples");
            auto* data = reinterpret_cast<int16_t*>(samples->data[0]);
            // 8192 / 32768 = 0.25 of full scale.
            for (int s = 0; s < samplesPerPicture; ++s)
                data[s] = 8192;
            samples->pts = static_cast<int64_t>(i) * samplesPerPicture;
            audio.Send(format, samples);
        }
    }
    video.Send(format, nullptr);
    if (sound)
        audio.Send(format, nullptr);
    Check(av_write_trailer(format), "trailer");
    av_frame_free(&picture);
    av_frame_free(&samples);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

}  // namespace velmor::test
