/*
 * Turns the bytes of a sound file into interleaved float samples at the file's own rate and
 * channel count. The size is checked first, then the leading bytes choose between SDL and
 * stb_vorbis. Each path hands the library's buffer to a unique_ptr, so it is freed even when a
 * later step throws.
 */
#include "platform/audio/audio_decoding.h"

#include "platform/sdl/sdl.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace velmor {

namespace {

bool StartsWith(const std::vector<uint8_t>& bytes, size_t offset, const char* tag) {
    size_t length = std::strlen(tag);
    // The size test comes first, so memcmp does not read past the end of a short file.
    return bytes.size() >= offset + length && std::memcmp(bytes.data() + offset, tag, length) == 0;
}

[[noreturn]] void Fail(const std::string& name, const std::string& why) {
    throw AudioFileError("cannot decode the audio file " + name + ": " + why);
}

// SDL reads every WAV encoding it knows and converts the samples to floats, keeping the
// file's channels and rate (the mixer resamples as it plays).
AudioSamples DecodeWav(const std::vector<uint8_t>& bytes, const std::string& name) {
    LoadSdlOr<AudioFileError>("cannot decode the audio file " + name + ": ");
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 tells SDL to close the stream, whether or not the load succeeds.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length))
        Fail(name, SDL_GetError());
    std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buffer, SDL_FreeWAV);

    SDL_AudioCVT convert;
    // Gives 0 when the samples are native floats already, 1 when they need converting and a
    // negative number on error.
    int needed = SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq,
                                   AUDIO_F32SYS, wavFormat.channels, wavFormat.freq);
    if (needed < 0)
        Fail(name, SDL_GetError());
    // SDL converts in place, so the buffer needs len_mult times the input to hold the largest
    // stage. As an example of the growth, 1000 bytes of 16-bit samples end as 2000 bytes of
    // floats.
    std::vector<Uint8> work(static_cast<size_t>(length) * (needed ? convert.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    size_t converted = length;
    if (needed) {
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) != 0)
            Fail(name, SDL_GetError());
        converted = static_cast<size_t>(convert.len_cvt);
    }
    AudioSamples samples;
    samples.channels = wavFormat.channels;
    samples.frequency = wavFormat.freq;
    // 2000 converted bytes give 500 samples; a remainder too short for a float is dropped.
    samples.data.resize(converted / sizeof(float));
    std::memcpy(samples.data.data(), work.data(), samples.data.size() * sizeof(float));
    return samples;
}

AudioSamples DecodeOggVorbis(const std::vector<uint8_t>& bytes, const std::string& name) {
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                          &rate, &output);
    // stb_vorbis allocates the output with malloc, so free releases it. Ownership is taken before
    // the check so that the throw does not leak it; freeing null does nothing.
    std::unique_ptr<short, void (*)(void*)> decoded(output, std::free);
    if (frames < 0 || channels <= 0 || rate <= 0)
        Fail(name, "the Ogg Vorbis stream does not decode");
    AudioSamples samples;
    samples.channels = channels;
    samples.frequency = rate;
    // The decoder counts frames per channel, so 1000 stereo frames make 2000 samples.
    samples.data.resize(static_cast<size_t>(frames) * channels);
    // Scales 16-bit values into -1..1: -32768 becomes -1 and 32767 just under 1.
    for (size_t i = 0; i < samples.data.size(); ++i)
        samples.data[i] = output[i] / 32768.0f;
    return samples;
}

}  // namespace

AudioSamples DecodeAudioFile(const std::vector<uint8_t>& bytes, const std::string& name) {
    // Both decoders take the length as an int, so this must come before their casts.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        Fail(name, "the file is too large");
    // The four bytes between the two tags hold the RIFF chunk's size and are not compared.
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"))
        return DecodeWav(bytes, name);
    if (StartsWith(bytes, 0, "OggS"))
        return DecodeOggVorbis(bytes, name);
    Fail(name, "it is neither a WAV nor an Ogg Vorbis file");
}

}  // namespace velmor
