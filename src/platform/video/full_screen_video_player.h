#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/video/camera_screen.h"
#include "platform/video/video_player.h"
#include "platform/video/video_seek_bar.h"

namespace velmor {

enum class FullScreenVideoState {
    Idle,   // nothing loaded
    Ready,  // prepared, not started
    Playing,
    Paused,
    Finished,  // played to its end
    Error,
};

// The full-screen video control: a video over the whole view of the main camera (or
// `targetCamera`), fitted on black, with a seek bar along its foot. It plays through a
// VideoPlayer on its own object and raises its events: prepared, started, finished and
// error (with a message naming the file).
class FullScreenVideoPlayer : public Component {
  public:
    using Handler = VideoPlayer::Handler;
    using ErrorHandler = VideoPlayer::ErrorHandler;

    Handler onPrepared;
    Handler onStarted;
    Handler onFinished;
    ErrorHandler onError;
    Ref<Camera> targetCamera;

    // Opens the file (the prepared or error event follows at once).
    void Load(const std::string& url);
    void Play();
    void Pause();
    void Stop();
    void SeekTo(double seconds);

    FullScreenVideoState state() const { return state_; }
    bool isPlaying() const { return state_ == FullScreenVideoState::Playing; }
    double position() const;
    double duration() const;
    bool loop() const;
    void set_loop(bool loop);
    float volume() const;
    void set_volume(float volume);
    VideoSeekBar& seekBar() { return seekBar_; }
    VideoPlayer& player();

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Bind(VideoPlayer& player);
    void Raise(const Handler& handler);
    void ShowOn(Camera* camera);
    void Hide();

    std::shared_ptr<VideoPlayer> player_;
    FullScreenVideoState state_ = FullScreenVideoState::Idle;
    VideoSeekBar seekBar_{[this](float part) { SeekTo(part * duration()); }};
    std::unique_ptr<CameraScreen> backdrop_;
    std::unique_ptr<CameraScreen> track_;
    std::unique_ptr<CameraScreen> fill_;
};

}  // namespace velmor
