#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/texture.h"
#include "platform/video/camera_screen.h"
#include "platform/video/video_frame_reader.h"

namespace velmor {

// Where a video player's pictures go. Each mode writes them into the player's `texture`;
// the sprite-renderer mode also shows that texture on `targetSpriteRenderer`, the camera
// modes on a screen under `targetCamera` (the main camera when none is set) that covers
// its view, above the scene or below it.
enum class VideoRenderMode {
    Texture,
    SpriteRenderer,
    CameraOverlay,
    CameraBackground,
};

// Plays a video file: its pictures into a texture and its sound on the engine's mixer.
// Time moves with the engine clock (game time times `playbackSpeed`), so a player without
// a window still decodes and reaches its end. Decoding runs on the main thread, in Update:
// the pictures up to the player's time, of which the last is written to the texture. The
// sound track is decoded whole when the file is prepared.
//
// Events: `onPrepared` when the file is open, `onStarted` when playing begins (and again
// after Stop), `onFinished` at the end (each time round when looping), `onSeekCompleted`
// after a seek, `onError` with a message naming the file when it does not open or decode;
// the error is also logged. A handler that throws is logged and the player goes on.
class VideoPlayer : public Component {
  public:
    using Handler = std::function<void()>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    ~VideoPlayer() override;

    const std::string& url() const { return url_; }
    // A new file unprepares the player.
    void set_url(std::string url);
    VideoRenderMode renderMode = VideoRenderMode::Texture;
    Ref<SpriteRenderer> targetSpriteRenderer;
    Ref<Camera> targetCamera;
    bool isLooping = false;
    // Plays as soon as the component starts.
    bool playOnAwake = false;
    float playbackSpeed() const { return speed_; }
    void set_playbackSpeed(float speed);
    float volume() const { return levels_.volume; }
    void set_volume(float volume);

    Handler onPrepared;
    Handler onStarted;
    Handler onFinished;
    Handler onSeekCompleted;
    ErrorHandler onError;

    // Opens the file; false (after the error event) when it does not open.
    bool Prepare();
    // Prepares when needed and plays from where the player stands.
    void Play();
    void Pause();
    // Stops and goes back to the start.
    void Stop();

    bool isPrepared() const { return reader_ != nullptr; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the video; setting it seeks (within 0..length).
    double time() const { return time_; }
    void set_time(double seconds);
    // The picture shown (from 0), -1 before the first; setting it seeks to that picture.
    int64_t frame() const { return frame_; }
    void set_frame(int64_t frame);
    int64_t frameCount() const;
    double frameRate() const { return reader_ ? reader_->frameRate() : 0; }
    double length() const { return length_; }
    int width() const { return reader_ ? reader_->width() : 0; }
    int height() const { return reader_ ? reader_->height() : 0; }
    // The texture the pictures are written to; null until prepared.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Fail(const std::string& message);
    void Raise(const Handler& handler, const char* event);
    bool Seek(double seconds);
    void ShowPicturesUpTo(double time);
    void Finish();
    void PlaceScreen();
    void ReleaseSound();
    Camera* ScreenCamera() const;

    std::string url_;
    std::unique_ptr<VideoFrameReader> reader_;
    std::optional<VideoFrame> next_;
    bool atEnd_ = false;
    double time_ = 0;
    double length_ = 0;
    double shownTime_ = -1;
    int64_t frame_ = -1;
    bool playing_ = false;
    bool paused_ = false;
    float speed_ = 1;
    std::shared_ptr<Texture> texture_;
    std::unique_ptr<CameraScreen> screen_;
    std::shared_ptr<AudioMixer> mixer_;
    int voice_ = 0;
    VoiceLevels levels_;
};

}  // namespace velmor
