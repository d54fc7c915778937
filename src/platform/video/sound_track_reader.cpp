/*
 * Decodes a file's whole sound track into memory as interleaved floats. ReadSoundTrack opens the
 * stream, sets up a Resampler for it and passes each frame through, appending to one growing
 * buffer. A last call without a frame collects what the converter has kept back. The rate stays
 * that of the track; only the sample format and channel layout change.
 */
#include "platform/video/sound_track_reader.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "platform/video/media_stream.h"
#include "platform/video/video_file_error.h"

namespace velmor {

namespace {

// The converter from the track's format to interleaved floats.
class Resampler {
  public:
    Resampler(const AVCodecContext& codec, int frequency, int channels, const std::string& path) {
        AVChannelLayout out{};
        av_channel_layout_default(&out, channels);
        AVChannelLayout in{};
        // A track that names no channels is taken as mono, which matches the lower bound of the
        // output channels.
        if (codec.ch_layout.nb_channels > 0)
            av_channel_layout_copy(&in, &codec.ch_layout);
        else
            av_channel_layout_default(&in, 1);
        int code = swr_alloc_set_opts2(&context_, &out, AV_SAMPLE_FMT_FLT, frequency, &in,
                                       codec.sample_fmt, codec.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        if (code < 0 || swr_init(context_) < 0)
            throw VideoFileError("cannot convert the sound of the video file " + path);
    }
    ~Resampler() { swr_free(&context_); }
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Appends the converted frame (or, given null, what the converter still holds).
    void Convert(const AVFrame* frame, AudioSamples& samples) {
        const int inCount = frame ? frame->nb_samples : 0;
        // An upper bound on what this call can give, so the buffer is grown to it first and cut to
        // the real count afterwards.
        const int room = swr_get_out_samples(context_, inCount);
        if (room <= 0)
            return;
        const size_t at = samples.data.size();
        samples.data.resize(at + static_cast<size_t>(room) * samples.channels);
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data.data() + at)};
        int made = swr_convert(context_, out, room,
                               frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                               inCount);
        // Sizes count floats, not sample frames: in stereo, with 2000 floats held, room for 1040
        // grows the buffer to 4080, and 1024 made cuts it to 4048. A failed conversion is negative
        // and adds nothing.
        samples.data.resize(at + static_cast<size_t>(std::max(made, 0)) * samples.channels);
    }

  private:
    SwrContext* context_ = nullptr;
};

}  // namespace

std::shared_ptr<const AudioSamples> ReadSoundTrack(const std::string& path) {
    // Null means a file without sound, and also one that does not open; an error later in the
    // reading throws instead.
    if (!MediaStream::Holds(path, AVMEDIA_TYPE_AUDIO))
        return nullptr;
    MediaStream stream(path, AVMEDIA_TYPE_AUDIO);
    const int frequency = stream.codec()->sample_rate;
    // Mono stays mono and anything above two channels is mixed down to stereo: 6 gives 2, and 0
    // gives 1.
    const int channels = std::clamp(stream.codec()->ch_layout.nb_channels, 1, 2);
    if (frequency <= 0)
        throw VideoFileError("the video file " + path + " gives no sound rate");
    Resampler resampler(*stream.codec(), frequency, channels, path);
    auto samples = std::make_shared<AudioSamples>();
    samples->channels = channels;
    samples->frequency = frequency;
    while (const AVFrame* frame = stream.NextFrame())
        resampler.Convert(frame, *samples);
    // Must follow the last frame, or samples still inside the converter would be missing from the
    // end.
    resampler.Convert(nullptr, *samples);
    return samples;
}

}  // namespace velmor
