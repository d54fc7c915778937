/*
 * Decodes audio files and compares the resulting clips with known samples. WAV files are built in
 * memory byte by byte, so each expected sample can be worked out from its bytes, while Ogg Vorbis
 * is read from a recorded tone. The error tests write damaged files to a temporary directory and
 * check that the message names the file; the last one gives the clip impossible samples directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

// The bytes of a WAV file: a format chunk and a data chunk.
std::vector<uint8_t> Wav(uint16_t format, uint16_t bits, uint16_t channels, uint32_t rate,
                         const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    auto text = [&](const char* tag) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(tag[i]));
    };
    // Writes the least significant byte first, as WAV files store their numbers: 44100 becomes the
    // hexadecimal bytes 44 AC 00 00.
    auto number = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    // Bytes in one frame, which holds a sample for each channel: 2 channels of 16 bits make 4. At
    // 44100 frames a second that is 176400 bytes a second.
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    text("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header and 8 for the header of the data chunk make 36, and then the data.
    number(static_cast<uint32_t>(36 + data.size()), 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(format, 2);
    number(channels, 2);
    number(rate, 4);
    number(rate * block, 4);
    number(block, 2);
    number(bits, 2);
    text("data");
    number(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Copies the values in the machine's own byte order, which is the order of a WAV file only on a
// little-endian machine.
template <class T>
std::vector<uint8_t> Bytes(const std::vector<T>& values) {
    std::vector<uint8_t> out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the test goes on to load it.
void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(AudioClip, WavFilesDecodeToFloatSamples) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kFloat = 3;
    struct Case {
        std::string name;
        std::vector<uint8_t> file;
        int channels;
        int frequency;
        // Interleaved by channel and scaled so that the lowest integer sample gives -1. 8-bit
        // samples are unsigned around 128, so 255 gives 127 / 128; 16-bit samples are divided by
        // 32768, so 16384 gives 0.5.
        std::vector<float> samples;
    };
    const Case cases[] = {
        {"8-bit mono", Wav(kPcm, 8, 1, 8000, {0, 128, 255}), 1, 8000, {-1.0f, 0.0f, 127 / 128.0f}},
        {"16-bit stereo",
         Wav(kPcm, 16, 2, 44100, Bytes<int16_t>({-32768, 16384, 0, 32767})),
         2,
         44100,
         {-1.0f, 0.5f, 0.0f, 32767 / 32768.0f}},
        {"32-bit float",
         Wav(kFloat, 32, 1, 48000, Bytes<float>({0.25f, -0.75f})),
         1,
         48000,
         {0.25f, -0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::Decode(c.name, c.file);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        // samples() counts frames, not single values: the 4 values of the stereo case make 2.
        EXPECT_EQ(clip->samples(), static_cast<int64_t>(c.samples.size()) / c.channels);
        // An assertion, because the loop below indexes the decoded data by the expected size.
        ASSERT_EQ(clip->data()->data.size(), c.samples.size());
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(clip->data()->data[i], c.samples[i], 1e-4) << "sample " << i;
    }
}

// tone.ogg: 0.25 s of a 440 Hz sine at half loudness, stereo at 22050 Hz, made with oggenc.
TEST(AudioClip, OggVorbisFilesDecodeThroughTheirStream) {
    auto clip = AudioClip::Load(VELMOR_SOURCE_DIR "/tests/platform/audio/resources/tone.ogg");
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.25, 0.01);
    const auto& data = clip->data()->data;
    float peak = 0;
    for (float s : data)
        peak = std::max(peak, std::abs(s));
    // Vorbis is lossy, so the peak only comes close to the original half loudness, but samples
    // decoded at a wrong scale would still fail.
    EXPECT_NEAR(peak, 0.49f, 0.05f);
}

TEST(AudioClip, AFileThatDoesNotDecodeRaisesAnErrorNamingIt) {
    test::TempDir dir;
    // A whole file of 50 bytes. The 24 bytes kept for "cut.wav" end 4 bytes into the 16 of the
    // format chunk's body.
    std::vector<uint8_t> wav = Wav(1, 16, 1, 8000, Bytes<int16_t>({1, 2, 3}));
    struct Case {
        std::string file;
        std::vector<uint8_t> bytes;
        // Left empty where the test does not fix the reason; then only the prefix with the file's
        // path is compared.
        std::string why;
    };
    const Case cases[] = {
        {"noise.wav", {'n', 'o', 'i', 's', 'e'}, "it is neither a WAV nor an Ogg Vorbis file"},
        {"empty.ogg", {}, "it is neither a WAV nor an Ogg Vorbis file"},
        {"cut.wav", std::vector<uint8_t>(wav.begin(), wav.begin() + 24), ""},
        {"cut.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0}, "the Ogg Vorbis stream does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(dir / c.file, c.bytes);
        const std::string prefix = "cannot decode the audio file " + (dir / c.file).string() + ": ";
        try {
            AudioClip::Load(dir / c.file);
            ADD_FAILURE() << "decoded";
        } catch (const AudioFileError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, prefix.size()), prefix);
            if (!c.why.empty()) {
                EXPECT_EQ(e.what(), prefix + c.why);
            }
        }
    }
    EXPECT_THROW(
        {
            try {
                AudioClip::Load(dir / "missing.wav");
            } catch (const AudioFileError& e) {
                EXPECT_EQ(e.what(), "cannot read the audio file " + (dir / "missing.wav").string() +
                                        ": No such file or directory");
                // Passes the same error on after its text is checked. Without this EXPECT_THROW
                // would see no exception and fail.
                throw;
            }
        },
        AudioFileError);
}

TEST(AudioClip, SamplesMustHoldWholeFrames) {
    AudioSamples odd;
    odd.channels = 2;
    // Three values over two channels make one and a half frames.
    odd.data = {0.1f, 0.2f, 0.3f};
    EXPECT_THROW(AudioClip("odd", odd), std::invalid_argument);
    AudioSamples noRate;
    noRate.frequency = 0;
    EXPECT_THROW(AudioClip("still", noRate), std::invalid_argument);
}

}  // namespace
}  // namespace velmor
