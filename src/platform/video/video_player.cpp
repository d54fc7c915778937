/*
 * Plays a video by moving a clock, time_, and showing the decoded pictures that are due by it.
 * Prepare opens the reader, the texture and, if there is sound, a mixer voice; Update then
 * advances the clock, and Finish runs once the decoder and the clock have both reached the end.
 * Stop, Seek and ShowPicturesUpTo share the look-ahead picture next_ and the flag atEnd_, which
 * must be reset whenever the reader is moved. Decoding errors are caught by the callers of the
 * reader, which drop it and report through Fail, so a later Play opens the file afresh.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/audio/audio_output.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/video/video_file_error.h"
#include "platform/video/video_sound.h"

namespace velmor {

namespace {

// Times within this of each other count as the same moment (frame steps add up in floats).
constexpr double kTolerance = 1e-6;

}  // namespace

// Gives the voice back even when OnDestroy has not run; after OnDestroy this does nothing.
VideoPlayer::~VideoPlayer() {
    ReleaseSound();
}

void VideoPlayer::set_url(std::string url) {
    if (url == url_)
        return;
    // Runs while the old reader and voice still exist, since without a reader Stop leaves the
    // clock and frame number as they were.
    Stop();
    url_ = std::move(url);
    reader_.reset();
    screen_.reset();
    ReleaseSound();
    length_ = 0;
}

void VideoPlayer::set_playbackSpeed(float speed) {
    // A negative speed becomes 0, which holds the picture while the player still counts as
    // playing. The pitch takes the same value so that the sound keeps pace with the pictures.
    speed_ = std::max(speed, 0.0f);
    levels_.pitch = speed_;
    if (mixer_)
        mixer_->SetLevels(voice_, levels_);
}

void VideoPlayer::set_volume(float volume) {
    levels_.volume = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_)
        mixer_->SetLevels(voice_, levels_);
}

bool VideoPlayer::Prepare() {
    if (reader_)
        return true;
    if (url_.empty()) {
        Fail("the video player has no file to play");
        return false;
    }
    try {
        reader_ = std::make_unique<VideoFrameReader>(url_);
        const int w = reader_->width(), h = reader_->height();
        // Opaque black until the first picture is written: alpha is the fourth byte of each pixel,
        // so a 2 by 1 picture has 8 bytes, of which 3 and 7 become 255.
        std::vector<uint8_t> black(static_cast<size_t>(w) * h * 4, 0);
        for (size_t i = 3; i < black.size(); i += 4)
            black[i] = 255;
        texture_ = std::make_shared<Texture>(w, h, std::move(black), url_);
        // Without sound mixer_ stays null, which is why the sound calls elsewhere test it first.
        if (auto sound = ReadVideoSound(url_)) {
            mixer_ = AudioOutput::Current().mixer();
            voice_ = mixer_->AddVoice();
            mixer_->SetSamples(voice_, std::move(sound));
            mixer_->SetLevels(voice_, levels_);
        }
        // Must come before ShowPicturesUpTo, which works out a length itself when the file gives
        // none and the end is reached.
        length_ = reader_->length();
        time_ = 0;
        ShowPicturesUpTo(0);
    } catch (const VideoFileError& e) {
        reader_.reset();
        ReleaseSound();
        Fail(e.what());
        return false;
    }
    // Done before the event, so a handler already finds the texture on the target sprite renderer.
    PlaceScreen();
    Raise(onPrepared, "prepared");
    return true;
}

void VideoPlayer::Play() {
    // The order matters: Prepare raises onPrepared, and a handler may itself call Play, in which
    // case there is nothing left to start.
    if (!Prepare() || isPlaying())
        return;
    const bool resuming = paused_;
    // After a finished run the clock stands at the end, so playing again rewinds first. When Seek
    // fails it has already reported the error.
    if (!playing_ && atEnd_ && time_ >= length_ - kTolerance && !Seek(0))
        return;
    playing_ = true;
    paused_ = false;
    if (mixer_) {
        if (resuming) {
            mixer_->SetPaused(voice_, false);
        } else {
            // A fresh start places the voice at the player's clock; a resumed voice is just
            // unpaused where it stood.
            mixer_->Seek(voice_, time_);
            mixer_->Play(voice_);
        }
    }
    PlaceScreen();
    if (!resuming)
        Raise(onStarted, "started");
}

void VideoPlayer::Pause() {
    if (!isPlaying())
        return;
    paused_ = true;
    if (mixer_)
        mixer_->SetPaused(voice_, true);
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    if (mixer_)
        mixer_->Stop(voice_);
    screen_.reset();
    if (!reader_)
        return;
    // Back to the state before the first picture. The texture keeps its last pixels until another
    // picture is due.
    time_ = 0;
    frame_ = -1;
    shownTime_ = -1;
    next_.reset();
    atEnd_ = false;
    try {
        reader_->Seek(0);
    } catch (const VideoFileError& e) {
        reader_.reset();
        Fail(e.what());
    }
}

void VideoPlayer::set_time(double seconds) {
    if (Prepare() && Seek(seconds))
        Raise(onSeekCompleted, "seek completed");
}

bool VideoPlayer::Seek(double seconds) {
    // With a length of 10, 12 becomes 10 and -3 becomes 0; while the length is unknown (0) just
    // the lower bound holds.
    time_ = std::max(0.0, length_ > 0 ? std::min(seconds, length_) : seconds);
    try {
        // The reader lands on a key frame, perhaps earlier than asked, and ShowPicturesUpTo
        // decodes on from there: for 5.5 with a key frame at 4, the pictures between are decoded
        // but the last one due is the one written. The old next_ belongs to the former position
        // and must go.
        reader_->Seek(time_);
        next_.reset();
        atEnd_ = false;
        ShowPicturesUpTo(time_);
    } catch (const VideoFileError& e) {
        // Comes before the reader is dropped, because Stop resets the clock and picture state just
        // when there is a reader.
        Stop();
        reader_.reset();
        Fail(e.what());
        return false;
    }
    if (mixer_)
        mixer_->Seek(voice_, time_);
    return true;
}

// Frame 50 at 25 pictures a second seeks to 2.0 seconds; negative frames count as 0. Prepare comes
// first because the rate is read from the reader.
void VideoPlayer::set_frame(int64_t frame) {
    if (Prepare())
        set_time(static_cast<double>(std::max<int64_t>(frame, 0)) / reader_->frameRate());
}

int64_t VideoPlayer::frameCount() const {
    // 10 seconds at 25 pictures a second give 250; the count is 0 while the length is unknown.
    return reader_ ? std::llround(length_ * reader_->frameRate()) : 0;
}

void VideoPlayer::Start() {
    if (playOnAwake)
        Play();
}

void VideoPlayer::Update() {
    if (!reader_)
        return;
    // Repeated each update, paused or not, so that a changed camera, mode or target takes effect.
    PlaceScreen();
    if (!isPlaying())
        return;
    time_ += Time::deltaTime() * speed_;
    try {
        ShowPicturesUpTo(time_);
    } catch (const VideoFileError& e) {
        Stop();
        reader_.reset();
        Fail(e.what());
        return;
    }
    // Both tests are needed: a last picture at 9.96 of 10 seconds ends the decoding, yet it stays
    // up until the clock reaches 10.
    if (atEnd_ && time_ >= length_ - kTolerance)
        Finish();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    Stop();
    ReleaseSound();
}

// Decodes the pictures due by `time` and writes the last of them to the texture.
void VideoPlayer::ShowPicturesUpTo(double time) {
    std::optional<VideoFrame> shown;
    while (!atEnd_) {
        if (!next_) {
            next_ = reader_->Next();
            if (!next_) {
                atEnd_ = true;
                break;
            }
        }
        // Not due yet: the picture stays in next_ for a later call.
        if (next_->time > time + kTolerance)
            break;
        // Replaces any earlier due picture, so a slow update skips pictures instead of writing
        // each to the texture.
        shown = std::move(next_);
        // A moved-from optional still holds a value, so it must be emptied for the loop to fetch
        // the next picture.
        next_.reset();
    }
    if (shown) {
        shownTime_ = shown->time;
        frame_ = std::llround(shownTime_ * reader_->frameRate());
        texture_->ReplacePixels(std::move(shown->rgba));
    }
    // A file that does not say how long it is ends one picture after its last.
    if (atEnd_ && length_ <= 0)
        length_ = std::max(shownTime_, 0.0) + 1 / reader_->frameRate();
}

void VideoPlayer::Finish() {
    if (isLooping) {
        // Carries the overshoot into the next round: at 10.02 of 10 seconds it restarts near 0.02.
        // The lower bound of 0 covers a clock that is short of the end by less than the tolerance.
        if (!Seek(std::max(std::fmod(time_ - length_, length_), 0.0)))
            return;
        if (mixer_)
            mixer_->Play(voice_);
    } else {
        playing_ = false;
        time_ = length_;
        if (mixer_)
            mixer_->Stop(voice_);
        screen_.reset();
    }
    // Raised last, when the state is settled, so a handler may start playing again.
    Raise(onFinished, "finished");
}

Camera* VideoPlayer::ScreenCamera() const {
    if (Camera* camera = targetCamera.get())
        return camera;
    return Camera::main();
}

// Shows the texture where the render mode says: on the target sprite renderer, or on a
// screen under the camera while the video plays.
void VideoPlayer::PlaceScreen() {
    const bool onCamera = renderMode == VideoRenderMode::CameraOverlay ||
                          renderMode == VideoRenderMode::CameraBackground;
    // playing_ stays true during a pause, so a paused video keeps its screen; a stopped one, or
    // one without a camera, loses it.
    Camera* camera = onCamera && playing_ ? ScreenCamera() : nullptr;
    if (!camera) {
        screen_.reset();
    } else {
        const int layer = renderMode == VideoRenderMode::CameraOverlay ? kCameraOverlayLayer
                                                                       : kCameraBackgroundLayer;
        if (!screen_ || !screen_->IsOn(*camera))
            screen_ = std::make_unique<CameraScreen>(*camera, "video screen", layer);
        std::shared_ptr<Sprite>& sprite = screen_->renderer().sprite;
        // A new Prepare makes a new texture, and the sprite is remade just then.
        if (!sprite || sprite->texture() != texture_)
            sprite = Sprite::Create(
                texture_, {0, 0, static_cast<float>(width()), static_cast<float>(height())},
                {0.5f, 0.5f});
        screen_->Place();
    }
    if (renderMode != VideoRenderMode::SpriteRenderer)
        return;
    // Keeps the pivot and scale of the sprite being replaced; without one, the picture is centred
    // at 100 pixels per unit.
    if (SpriteRenderer* target = targetSpriteRenderer.get();
        target && (!target->sprite || target->sprite->texture() != texture_))
        target->sprite = Sprite::Create(
            texture_, {0, 0, static_cast<float>(width()), static_cast<float>(height())},
            target->sprite ? target->sprite->pivot() : Vector2{0.5f, 0.5f},
            target->sprite ? target->sprite->pixelsPerUnit() : 100.0f);
}

void VideoPlayer::Fail(const std::string& message) {
    playing_ = false;
    paused_ = false;
    screen_.reset();
    Log::Error("video player: " + message);
    if (!onError)
        return;
    // Called through a copy, because the handler may assign onError and would otherwise destroy
    // the function that is running.
    ErrorHandler handler = onError;
    try {
        handler(message);
    } catch (const std::exception& e) {
        Log::Error(std::string("a video player error handler failed: ") + e.what());
    }
}

void VideoPlayer::Raise(const Handler& handler, const char* event) {
    if (!handler)
        return;
    // Copied for the same reason as in Fail: the reference is to a member that the handler may
    // replace.
    Handler copy = handler;
    try {
        copy();
    } catch (const std::exception& e) {
        Log::Error(std::string("a video player ") + event + " handler failed: " + e.what());
    }
}

void VideoPlayer::ReleaseSound() {
    // mixer_ is set just while a voice is held, so repeated calls are harmless.
    if (!mixer_)
        return;
    mixer_->RemoveVoice(voice_);
    mixer_.reset();
    voice_ = 0;
}

}  // namespace velmor
