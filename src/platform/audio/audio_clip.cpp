/*
 * Builds sound clips from a file or from bytes in memory. Both ways decode first and then go
 * through the constructor, which checks the samples and puts them behind a pointer to const, so
 * that sharers can read but not change them.
 */
#include "platform/audio/audio_clip.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmor {

AudioClip::AudioClip(std::string name, AudioSamples samples) : name_(std::move(name)) {
    // The channel count is tested before the remainder is taken, which would otherwise divide by
    // zero.
    if (samples.channels < 1 || samples.frequency < 1 ||
        samples.data.size() % static_cast<size_t>(samples.channels) != 0)
        throw std::invalid_argument("the audio clip " + name_ +
                                    " needs whole frames of 1 or more channels at a rate above 0");
    samples_ = std::make_shared<const AudioSamples>(std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw AudioFileError("cannot read the audio file " + file.string() + ": " +
                             std::strerror(errno));
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (in.bad())
        throw AudioFileError("cannot read the audio file " + file.string());
    // Errors carry the full path while the clip gets only the stem: sounds/hit.wav becomes hit.
    return std::make_shared<AudioClip>(file.stem().string(), DecodeAudioFile(bytes, file.string()));
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name,
                                             const std::vector<uint8_t>& bytes) {
    return std::make_shared<AudioClip>(name, DecodeAudioFile(bytes, name));
}

float AudioClip::length() const {
    // Divides in double because a float holds every whole number only up to 16,777,216, which is
    // less than six minutes of frames at 48000 a second.
    return static_cast<float>(static_cast<double>(samples()) / frequency());
}

}  // namespace velmor
