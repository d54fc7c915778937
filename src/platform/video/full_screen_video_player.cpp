/*
 * Runs a full-screen video as a set of states over one VideoPlayer, made when first needed.
 * Requests such as Load and Play go down to the player; its events, bound once, set the state and
 * are then raised to this control's own handlers. LateUpdate turns the state into a picture: while
 * playing or paused it keeps a backdrop and seek bar on the camera, otherwise it takes them down.
 * A press on the bar comes back to the player through SeekTo.
 */
#include "platform/video/full_screen_video_player.h"

#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"

namespace velmor {

namespace {

std::shared_ptr<Texture> PlainTexture() {
    return std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, "plain");
}

std::unique_ptr<CameraScreen> PlainScreen(Camera& camera, const char* name, Color color,
                                          int order) {
    // All these screens share the overlay layer, so the order alone decides which covers which:
    // the backdrop at -1 lies under the track at 1 and its fill at 2.
    auto screen = std::make_unique<CameraScreen>(camera, name, kCameraOverlayLayer);
    SpriteRenderer& renderer = screen->renderer();
    renderer.sprite = Sprite::Create(PlainTexture(), {0, 0, 1, 1}, {0.5f, 0.5f});
    renderer.color = color;
    renderer.sortingOrder = order;
    return screen;
}

}  // namespace

VideoPlayer& FullScreenVideoPlayer::player() {
    // Callers may come before Awake, so the player is made by whichever call needs it first. It is
    // stored before Bind because the finished handler reads player_.
    if (!player_) {
        player_ = sceneObject().AddComponent<VideoPlayer>();
        Bind(*player_);
    }
    return *player_;
}

void FullScreenVideoPlayer::Bind(VideoPlayer& player) {
    player.renderMode = VideoRenderMode::CameraOverlay;
    player.onPrepared = [this] {
        state_ = FullScreenVideoState::Ready;
        Raise(onPrepared);
    };
    player.onStarted = [this] {
        state_ = FullScreenVideoState::Playing;
        Raise(onStarted);
    };
    player.onFinished = [this] {
        if (player_->isPlaying())
            return;  // looping: it goes round again
        // The state changes and the screens go before the event is raised, so a handler that loads
        // or plays another video has the last word on the state.
        state_ = FullScreenVideoState::Finished;
        Hide();
        Raise(onFinished);
    };
    player.onError = [this](const std::string& message) {
        state_ = FullScreenVideoState::Error;
        Hide();
        if (onError) {
            // Called through a copy, so the handler may replace or clear onError while it runs.
            ErrorHandler handler = onError;
            handler(message);
        }
    };
}

// The video player logs what a handler throws.
void FullScreenVideoPlayer::Raise(const Handler& handler) {
    if (handler) {
        // The copy keeps the function alive if the handler assigns a new one to the very event
        // that is being raised.
        Handler copy = handler;
        copy();
    }
}

void FullScreenVideoPlayer::Awake() {
    player();
}

void FullScreenVideoPlayer::Load(const std::string& url) {
    VideoPlayer& video = player();
    video.set_url(url);
    video.targetCamera = targetCamera;
    // Must come before Prepare, whose prepared or error event follows at once and sets the state;
    // resetting afterwards would wipe out that result.
    state_ = FullScreenVideoState::Idle;
    video.Prepare();
}

void FullScreenVideoPlayer::Play() {
    VideoPlayer& video = player();
    video.targetCamera = targetCamera;
    video.Play();
    // The state follows what the player did, not what was asked, so a start that did not take
    // effect leaves the state as the events set it.
    if (video.isPlaying())
        state_ = FullScreenVideoState::Playing;
}

void FullScreenVideoPlayer::Pause() {
    player().Pause();
    if (player().isPaused())
        state_ = FullScreenVideoState::Paused;
}

void FullScreenVideoPlayer::Stop() {
    player().Stop();
    // A player that is still prepared after stopping can start again without a new Load, hence
    // Ready.
    state_ = player().isPrepared() ? FullScreenVideoState::Ready : FullScreenVideoState::Idle;
    Hide();
}

void FullScreenVideoPlayer::SeekTo(double seconds) {
    player().set_time(seconds);
}

double FullScreenVideoPlayer::position() const {
    // Reading does not create the player; until there is one, the getters answer with defaults.
    return player_ ? player_->time() : 0;
}
double FullScreenVideoPlayer::duration() const {
    return player_ ? player_->length() : 0;
}
bool FullScreenVideoPlayer::loop() const {
    return player_ && player_->isLooping;
}
void FullScreenVideoPlayer::set_loop(bool loop) {
    player().isLooping = loop;
}
float FullScreenVideoPlayer::volume() const {
    return player_ ? player_->volume() : 1.0f;
}
void FullScreenVideoPlayer::set_volume(float volume) {
    player().set_volume(volume);
}

void FullScreenVideoPlayer::LateUpdate() {
    const bool showing =
        state_ == FullScreenVideoState::Playing || state_ == FullScreenVideoState::Paused;
    // Looked up at each update, so a change of target or main camera moves the screens to the new
    // one.
    Camera* camera = targetCamera.get() ? targetCamera.get() : Camera::main();
    if (!showing || !camera) {
        Hide();
        return;
    }
    ShowOn(camera);
    const double length = duration();
    // An unknown length is 0 and would divide by zero, so the bar then stays at its start. At 30
    // of 120 seconds it gets 0.25.
    seekBar_.Follow(length > 0 ? static_cast<float>(position() / length) : 0.0f);
    const Rect view = camera->pixelRect();
    if (view.width > 0 && view.height > 0) {
        const Vector3 mouse = Input::mousePosition();
        // Turns window pixels into parts of the camera's view: in a view starting at x 100 and 800
        // wide, a mouse at 500 gives 0.5.
        seekBar_.Point((mouse.x - view.x) / view.width, (mouse.y - view.y) / view.height,
                       Input::GetMouseButton(0));
    }
    const Rect& bar = seekBar_.area;
    track_->renderer().set_enabled(seekBar_.visible);
    fill_->renderer().set_enabled(seekBar_.visible);
    track_->PlaceAt(bar);
    // The fill shares the track's left edge and grows with the value: a bar 0.8 wide at value 0.25
    // gets a fill 0.2 wide.
    fill_->PlaceAt({bar.x, bar.y, bar.width * seekBar_.value(), bar.height});
}

void FullScreenVideoPlayer::ShowOn(Camera* camera) {
    // The three screens are made and dropped together, so testing the backdrop covers them all. A
    // camera that has gone fails IsOn too, and the screens are rebuilt.
    if (!backdrop_ || !backdrop_->IsOn(*camera)) {
        backdrop_ = PlainScreen(*camera, "video backdrop", Color::black(), -1);
        track_ = PlainScreen(*camera, "video seek bar", Color{1, 1, 1, 0.3f}, 1);
        fill_ = PlainScreen(*camera, "video seek bar fill", Color::white(), 2);
    }
    backdrop_->Place(false);
}

void FullScreenVideoPlayer::Hide() {
    backdrop_.reset();
    track_.reset();
    fill_.reset();
}

// The player's handlers point here: it goes with this control.
void FullScreenVideoPlayer::OnDestroy() {
    Hide();
    if (!player_)
        return;
    // The handlers capture this control, so they are cleared before the player is destroyed and
    // cannot call into it afterwards.
    player_->onPrepared = player_->onStarted = player_->onFinished = nullptr;
    player_->onError = nullptr;
    SceneObject::Destroy(*player_);
}

}  // namespace velmor
