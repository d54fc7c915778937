#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "platform/video/full_screen_video_player.h"
#include "platform/video/video_player.h"
#include "script/registrations_lua.h"
#include "script/script_folders.h"

namespace velmor {

namespace {

// Files named by scripts are read only inside the folders scripts may read.
std::string Readable(const std::string& name) {
    return ScriptFolders::Resolve(name, ScriptFolders::Access::Read).string();
}

}  // namespace

void RegisterVideoPlayer(LuaEnv& env) {
    env.Enum<VideoRenderMode>("VideoRenderMode")
        .Value("Texture", VideoRenderMode::Texture)
        .Value("SpriteRenderer", VideoRenderMode::SpriteRenderer)
        .Value("CameraOverlay", VideoRenderMode::CameraOverlay)
        .Value("CameraBackground", VideoRenderMode::CameraBackground);
    env.Class<VideoPlayer>("VideoPlayer")
        .Base<Component>()
        .AddableComponent()
        .Property("url", &VideoPlayer::url,
                  [](VideoPlayer& p, const std::string& url) { p.set_url(Readable(url)); })
        .Field("renderMode", &VideoPlayer::renderMode)
        .Field("targetSpriteRenderer", &VideoPlayer::targetSpriteRenderer)
        .Field("targetCamera", &VideoPlayer::targetCamera)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Property("playbackSpeed", &VideoPlayer::playbackSpeed, &VideoPlayer::set_playbackSpeed)
        .Property("volume", &VideoPlayer::volume, &VideoPlayer::set_volume)
        .Field("onPrepared", &VideoPlayer::onPrepared)
        .Field("onStarted", &VideoPlayer::onStarted)
        .Field("onFinished", &VideoPlayer::onFinished)
        .Field("onSeekCompleted", &VideoPlayer::onSeekCompleted)
        .Field("onError", &VideoPlayer::onError)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop)
        .Property("isPrepared", &VideoPlayer::isPrepared)
        .Property("isPlaying", &VideoPlayer::isPlaying)
        .Property("isPaused", &VideoPlayer::isPaused)
        .Property("time", &VideoPlayer::time, &VideoPlayer::set_time)
        .Property("frame", &VideoPlayer::frame, &VideoPlayer::set_frame)
        .Property("frameCount", &VideoPlayer::frameCount)
        .Property("frameRate", &VideoPlayer::frameRate)
        .Property("length", &VideoPlayer::length)
        .Property("width", &VideoPlayer::width)
        .Property("height", &VideoPlayer::height)
        .Property("texture", &VideoPlayer::texture);
}

void RegisterFullScreenVideoPlayer(LuaEnv& env) {
    env.Enum<FullScreenVideoState>("FullScreenVideoState")
        .Value("Idle", FullScreenVideoState::Idle)
        .Value("Ready", FullScreenVideoState::Ready)
        .Value("Playing", FullScreenVideoState::Playing)
        .Value("Paused", FullScreenVideoState::Paused)
        .Value("Finished", FullScreenVideoState::Finished)
        .Value("Error", FullScreenVideoState::Error);
    env.Class<VideoSeekBar>("VideoSeekBar")
        .Property("value", &VideoSeekBar::value, &VideoSeekBar::set_value)
        .Property("isDragging", &VideoSeekBar::isDragging)
        .Field("visible", &VideoSeekBar::visible)
        .Field("area", &VideoSeekBar::area);
    env.Class<FullScreenVideoPlayer>("FullScreenVideoPlayer")
        .Base<Component>()
        .AddableComponent()
        .Field("onPrepared", &FullScreenVideoPlayer::onPrepared)
        .Field("onStarted", &FullScreenVideoPlayer::onStarted)
        .Field("onFinished", &FullScreenVideoPlayer::onFinished)
        .Field("onError", &FullScreenVideoPlayer::onError)
        .Field("targetCamera", &FullScreenVideoPlayer::targetCamera)
        .Method("Load",
                [](FullScreenVideoPlayer& p, const std::string& url) { p.Load(Readable(url)); })
        .Method("Play", &FullScreenVideoPlayer::Play)
        .Method("Pause", &FullScreenVideoPlayer::Pause)
        .Method("Stop", &FullScreenVideoPlayer::Stop)
        .Method("SeekTo", &FullScreenVideoPlayer::SeekTo)
        .Property("state", &FullScreenVideoPlayer::state)
        .Property("isPlaying", &FullScreenVideoPlayer::isPlaying)
        .Property("position", &FullScreenVideoPlayer::position)
        .Property("duration", &FullScreenVideoPlayer::duration)
        .Property("loop", &FullScreenVideoPlayer::loop, &FullScreenVideoPlayer::set_loop)
        .Property("volume", &FullScreenVideoPlayer::volume, &FullScreenVideoPlayer::set_volume)
        .Property("seekBar", [](FullScreenVideoPlayer& p) { return &p.seekBar(); })
        .Property("player", [](FullScreenVideoPlayer& p) { return &p.player(); });
}

}  // namespace velmor
