/*
 * Plays music on two channels that crossfade into each other, and effects on a pool of reusable
 * sources. Starting music swaps the current channel and sets fade rates, which Update then steps.
 * Source volumes come from Gain, which combines a sound's own level with the group volume, master
 * volume and mute. Pausing lists the sources it held, and starting, stopping and resuming sounds
 * keep that list in step.
 */
#include "platform/sound/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace velmor {

namespace {

// One flag for the whole process, not one per manager.
bool isInitialised = false;

float Level(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void SoundManager::Initialise() {
    if (isInitialised)
        return;
    isInitialised = true;
    Log::Info("sound manager initialised");
}

bool SoundManager::initialised() {
    return isInitialised;
}

void SoundManager::PlayMusic(std::shared_ptr<AudioClip> clip, float fadeSeconds, bool loop) {
    if (!clip)
        throw std::invalid_argument("PlayMusic needs a clip");
    MusicChannel& playing = Channel(current_);
    // The same clip already sounding or fading in only takes the new loop setting, without a
    // restart. The rate test catches a clip whose fade-in is still at level 0.
    if (playing.source->clip() == clip.get() && (playing.level > 0 || playing.rate > 0)) {
        playing.source->set_loop(loop);
        return;
    }
    current_ = 1 - current_;
    MusicChannel& fresh = Channel(current_);
    fresh.source->set_clip(std::move(clip));  // a piece still fading out here stops
    fresh.source->set_loop(loop);
    if (fadeSeconds > 0) {
        fresh.level = 0;
        fresh.rate = 1 / fadeSeconds;
        // The old piece falls from its present level: a 2 second fade gives rates of 0.5 and -0.5,
        // so a piece at 0.4 is out after 0.8 seconds.
        playing.rate = playing.level > 0 ? -1 / fadeSeconds : 0;
    } else {
        fresh.level = 1;
        fresh.rate = 0;
        playing.source->Stop();
        playing.level = 0;
        playing.rate = 0;
    }
    // Comes before Play, so a fade-in does not start at the volume the source had from its last
    // piece.
    ApplyVolumes();
    fresh.source->Play();
    // Music started during a pause is held and listed, so ResumeAll sets it going.
    if (paused_) {
        fresh.source->Pause();
        pausedSources_.push_back(fresh.source);
    }
}

void SoundManager::StopMusic(float fadeSeconds) {
    MusicChannel& playing = Channel(current_);
    // A fade only sets the rate here; StepFades stops the source once the level reaches 0.
    if (fadeSeconds > 0 && playing.level > 0) {
        playing.rate = -1 / fadeSeconds;
        return;
    }
    playing.source->Stop();
    playing.level = 0;
    playing.rate = 0;
}

AudioSource* SoundManager::music() const {
    return channels_[current_].source.get();
}

AudioSource* SoundManager::fadingMusic() const {
    const MusicChannel& other = channels_[1 - current_];
    return other.level > 0 ? other.source.get() : nullptr;
}

float SoundManager::musicLevel() const {
    return channels_[current_].level;
}

float SoundManager::fadingMusicLevel() const {
    return channels_[1 - current_].level;
}

AudioSource* SoundManager::PlayEffect(std::shared_ptr<AudioClip> clip, float volume, float pitch) {
    if (!clip)
        throw std::invalid_argument("PlayEffect needs a clip");
    EffectSlot& slot = FreeEffectSlot();
    // A slot taken over from a paused effect must leave the list, or ResumeAll would act on the
    // new sound on the old one's account.
    std::erase(pausedSources_, slot.source);
    slot.source->set_clip(std::move(clip));
    slot.source->set_loop(false);
    slot.source->set_pitch(pitch);
    slot.volume = Level(volume);
    slot.started = ++nextStart_;
    slot.source->set_volume(Gain(slot.volume, effectsVolume_));
    slot.source->Play();
    return slot.source.get();
}

void SoundManager::StopEffects() {
    for (auto& slot : effects_) {
        slot.source->Stop();
        std::erase(pausedSources_, slot.source);
    }
}

void SoundManager::set_effectPoolSize(int size) {
    poolSize_ = std::max(size, 1);
    while (static_cast<int>(effects_.size()) > poolSize_) {
        // This copy keeps the source alive through pop_back, so that it can still be destroyed.
        auto source = effects_.back().source;
        effects_.pop_back();
        std::erase(pausedSources_, source);
        SceneObject::Destroy(*source);
    }
}

int SoundManager::playingEffects() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [](const auto& slot) {
        return slot.source->isPlaying();
    }));
}

void SoundManager::set_masterVolume(float volume) {
    master_ = Level(volume);
    ApplyVolumes();
}

void SoundManager::set_musicVolume(float volume) {
    musicVolume_ = Level(volume);
    ApplyVolumes();
}

void SoundManager::set_effectsVolume(float volume) {
    effectsVolume_ = Level(volume);
    ApplyVolumes();
}

void SoundManager::set_mute(bool mute) {
    mute_ = mute;
    ApplyVolumes();
}

void SoundManager::PauseAll() {
    if (paused_)
        return;
    paused_ = true;
    auto pauseIfPlaying = [this](const std::shared_ptr<AudioSource>& source) {
        // Only sources that are playing are listed, so ResumeAll leaves idle ones alone.
        if (source && source->isPlaying()) {
            source->Pause();
            pausedSources_.push_back(source);
        }
    };
    for (auto& channel : channels_)
        pauseIfPlaying(channel.source);
    for (auto& slot : effects_)
        pauseIfPlaying(slot.source);
}

void SoundManager::ResumeAll() {
    if (!paused_)
        return;
    paused_ = false;
    auto sources = std::move(pausedSources_);
    // A moved-from vector is in an unspecified state; clear makes sure it is empty.
    pausedSources_.clear();
    for (auto& source : sources)
        if (!source->destroyed())
            source->UnPause();
}

void SoundManager::Update() {
    // Unscaled time keeps fades independent of the time scale; a pause freezes them.
    if (!paused_)
        StepFades(static_cast<float>(Time::unscaledDeltaTime()));
}

SoundManager::MusicChannel& SoundManager::Channel(int index) {
    MusicChannel& channel = channels_[index];
    if (!channel.source) {
        channel.source = NewSource();
        channel.source->set_loop(true);
    }
    return channel;
}

std::shared_ptr<AudioSource> SoundManager::NewSource() {
    return sceneObject().AddComponent<AudioSource>();
}

// Takes a free slot, else grows the pool, else reuses the slot with the lowest start number,
// cutting off its sound. A paused effect is not playing but not free either, hence the list
// search.
SoundManager::EffectSlot& SoundManager::FreeEffectSlot() {
    auto isFree = [this](const EffectSlot& slot) {
        return !slot.source->isPlaying() && std::find(pausedSources_.begin(), pausedSources_.end(),
                                                      slot.source) == pausedSources_.end();
    };
    if (auto it = std::find_if(effects_.begin(), effects_.end(), isFree); it != effects_.end())
        return *it;
    if (static_cast<int>(effects_.size()) < poolSize_) {
        effects_.push_back({NewSource()});
        return effects_.back();
    }
    return *std::min_element(effects_.begin(), effects_.end(),
                             [](const auto& a, const auto& b) { return a.started < b.started; });
}

void SoundManager::StepFades(float seconds) {
    for (auto& channel : channels_) {
        if (channel.rate == 0)
            continue;
        channel.level += channel.rate * seconds;
        // A step may overshoot, so the level is pinned: 0.9 at rate 0.5 over 0.3 seconds reaches
        // 1.05 and becomes 1.
        if (channel.level >= 1) {
            channel.level = 1;
            channel.rate = 0;
        } else if (channel.level <= 0) {
            channel.level = 0;
            channel.rate = 0;
            channel.source->Stop();
        }
    }
    ApplyVolumes();
}

void SoundManager::ApplyVolumes() {
    for (auto& channel : channels_)
        if (channel.source)
            channel.source->set_volume(Gain(channel.level, musicVolume_));
    for (auto& slot : effects_)
        slot.source->set_volume(Gain(slot.volume, effectsVolume_));
}

// Mute leaves the stored volumes alone, so unmuting restores them. An effect at 0.5 with group
// volume 0.8 and master 0.5 plays at 0.2.
float SoundManager::Gain(float ownLevel, float groupVolume) const {
    return mute_ ? 0 : ownLevel * groupVolume * master_;
}

}  // namespace velmor
