/*
 * Registers two video components with Lua, one that can show its pictures in several places and
 * one that covers the whole view, together with the enums and the seek bar that belong to them.
 * Scripts name a file in two places, the url property and Load, and both pass the name through
 * Readable before the C++ side sees it. Playback itself happens in the bound classes; the code
 * here decides which names scripts can use and which values they can assign. The full-screen
 * component hands out its seek bar and its inner video player as live objects.
 */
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
    // Resolve, asked for Read access, turns the script's name into a path, and callers hand on
    // that path in place of the script's text. An entry added later that takes a file name from a
    // script needs this step too, or the name would reach the player unresolved.
    return ScriptFolders::Resolve(name, ScriptFolders::Access::Read).string();
}

}  // namespace

// Until the file is open, frameCount, frameRate, length, width and height read 0 and texture reads
// nil. A script that divides by length or lays out by width therefore has to wait for onPrepared
// or check isPrepared.
void RegisterVideoPlayer(LuaEnv& env) {
    // The Doc ahead of the first Value describes the enum as a whole; the later ones describe the
    // value just above them. The modes differ in which other field matters: SpriteRenderer uses
    // targetSpriteRenderer, the two camera modes use targetCamera, and Texture needs neither.
    env.Enum<VideoRenderMode>("VideoRenderMode")
        .Doc("Where a video player shows its pictures; every mode writes them into its texture.")
        .Value("Texture", VideoRenderMode::Texture)
        .Doc("Only into the player's texture.")
        .Value("SpriteRenderer", VideoRenderMode::SpriteRenderer)
        .Doc("On the sprite renderer named by targetSpriteRenderer.")
        .Value("CameraOverlay", VideoRenderMode::CameraOverlay)
        .Doc("Over the whole view of the target camera, above the scene.")
        .Value("CameraBackground", VideoRenderMode::CameraBackground)
        .Doc("Over the whole view of the target camera, behind the scene.");
    // The kind of entry shows what an assignment does. A Field is bound to the data member itself,
    // so changing renderMode or isLooping goes through no setter. A Property with a setter runs
    // code: url goes through Readable and then set_url, and time and frame seek. A Property with a
    // getter alone, such as isPlaying or length, gives scripts nothing to assign; playing is
    // controlled through Prepare, Play, Pause and Stop.
    env.Class<VideoPlayer>("VideoPlayer")
        .Doc("A component that plays a video file's pictures and sound on the game clock.")
        .Base<Component>()
        .AddableComponent()
        .Property("url", &VideoPlayer::url,
                  [](VideoPlayer& p, const std::string& url) { p.set_url(Readable(url)); })
        .Doc("The video file, in a folder scripts may read; a new one stops and closes the old.")
        .Field("renderMode", &VideoPlayer::renderMode)
        .Doc("Where the pictures are shown.")
        .Field("targetSpriteRenderer", &VideoPlayer::targetSpriteRenderer)
        .Doc("The sprite renderer that shows the pictures in the SpriteRenderer mode.")
        .Field("targetCamera", &VideoPlayer::targetCamera)
        .Doc("The camera whose view the camera modes cover; nil for the main camera.")
        .Field("isLooping", &VideoPlayer::isLooping)
        .Doc("Whether the video starts again from the beginning when it reaches its end.")
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Doc("Whether it plays as soon as the component starts.")
        .Property("playbackSpeed", &VideoPlayer::playbackSpeed, &VideoPlayer::set_playbackSpeed)
        .Doc("How fast it plays, 1 as recorded, from 0 up; the sound's pitch follows.")
        .Property("volume", &VideoPlayer::volume, &VideoPlayer::set_volume)
        .Doc("The loudness of its sound, from 0 (silent) to 1 (as recorded).")
        .Field("onPrepared", &VideoPlayer::onPrepared)
        .Doc("A function called when the file has been opened.")
        .Field("onStarted", &VideoPlayer::onStarted)
        .Doc("A function called when playing begins, again after a Stop.")
        .Field("onFinished", &VideoPlayer::onFinished)
        .Doc("A function called at the end of the video, each time round when looping.")
        .Field("onSeekCompleted", &VideoPlayer::onSeekCompleted)
        .Doc("A function called after a seek.")
        .Field("onError", &VideoPlayer::onError)
        .Doc("A function called with a message naming the file when it does not open or decode.")
        .Method("Prepare", &VideoPlayer::Prepare)
        .Doc("Opens the file; gives false, after the error event, when it does not open.")
        .Method("Play", &VideoPlayer::Play)
        .Doc(
            "Prepares when needed and plays on from where it stands; from the start after the end.")
        .Method("Pause", &VideoPlayer::Pause)
        .Doc("Holds the video where it is; Play goes on from there.")
        .Method("Stop", &VideoPlayer::Stop)
        .Doc("Stops playing and goes back to the start.")
        .Property("isPrepared", &VideoPlayer::isPrepared)
        .Doc("Whether the file is open.")
        .Property("isPlaying", &VideoPlayer::isPlaying)
        .Doc("Whether it is playing and not paused.")
        .Property("isPaused", &VideoPlayer::isPaused)
        .Doc("Whether it is paused.")
        .Property("time", &VideoPlayer::time, &VideoPlayer::set_time)
        .Doc("Seconds into the video; assigning seeks to that time, within 0..length.")
        .Property("frame", &VideoPlayer::frame, &VideoPlayer::set_frame)
        .Doc("The picture shown, from 0, -1 before the first; assigning seeks to that picture.")
        .Property("frameCount", &VideoPlayer::frameCount)
        .Doc("How many pictures the video has; 0 until prepared.")
        .Property("frameRate", &VideoPlayer::frameRate)
        .Doc("Pictures per second of the video; 0 until prepared.")
        .Property("length", &VideoPlayer::length)
        .Doc("The video's length in seconds; 0 until prepared.")
        .Property("width", &VideoPlayer::width)
        .Doc("The width of the pictures in pixels; 0 until prepared.")
        .Property("height", &VideoPlayer::height)
        .Doc("The height of the pictures in pixels; 0 until prepared.")
        .Property("texture", &VideoPlayer::texture)
        .Doc("The texture the pictures are written to; nil until prepared.");
}

// The state enum and the seek bar are registered ahead of the component, whose state and seekBar
// properties give them to scripts.
void RegisterFullScreenVideoPlayer(LuaEnv& env) {
    // Playing and Paused carry no Doc. The text after Finished belongs to Finished alone, so a
    // description for either of the other two has to follow its own Value call directly.
    env.Enum<FullScreenVideoState>("FullScreenVideoState")
        .Doc("Where a full-screen video stands.")
        .Value("Idle", FullScreenVideoState::Idle)
        .Doc("Nothing loaded.")
        .Value("Ready", FullScreenVideoState::Ready)
        .Doc("Loaded, not started.")
        .Value("Playing", FullScreenVideoState::Playing)
        .Value("Paused", FullScreenVideoState::Paused)
        .Value("Finished", FullScreenVideoState::Finished)
        .Doc("Played to its end.")
        .Value("Error", FullScreenVideoState::Error)
        .Doc("The file did not open or decode.");
    // No constructor is offered here; a script gets a bar from a player's seekBar property. The
    // value is a share of the video and not a time: in a video of 80 seconds, assigning 0.25 seeks
    // to second 20. A drag seeks on release, so while isDragging is true the video has not yet
    // followed the pointer.
    env.Class<VideoSeekBar>("VideoSeekBar")
        .Doc("The seek bar along the foot of a full-screen video, which the pointer can drag.")
        .Property("value", &VideoSeekBar::value, &VideoSeekBar::set_value)
        .Doc("How far the video has played, 0 to 1; assigning seeks there.")
        .Property("isDragging", &VideoSeekBar::isDragging)
        .Doc("Whether the pointer is dragging it; the video seeks when it lets go.")
        .Field("visible", &VideoSeekBar::visible)
        .Doc("Whether the bar is drawn and takes the pointer.")
        .Field("area", &VideoSeekBar::area)
        .Doc("Where it lies, in parts of the view from its bottom-left corner.");
    // The seekBar and player lambdas take the address of what the C++ accessors return by
    // reference, so a script works on the component's own objects: setting seekBar.visible to
    // false hides the bar of this very player. They hand out plain pointers and take no ownership.
    // The position has no setter; a script moves the video with SeekTo, in seconds, or through
    // seekBar.value. Load resolves the name with Readable first, so p.Load receives a path and not
    // the script's text.
    env.Class<FullScreenVideoPlayer>("FullScreenVideoPlayer")
        .Doc(
            "A component that shows a video over the whole view, fitted on black, with a seek bar.")
        .Base<Component>()
        .AddableComponent()
        .Field("onPrepared", &FullScreenVideoPlayer::onPrepared)
        .Doc("A function called when the file has been opened.")
        .Field("onStarted", &FullScreenVideoPlayer::onStarted)
        .Doc("A function called when playing begins.")
        .Field("onFinished", &FullScreenVideoPlayer::onFinished)
        .Doc("A function called when the video has played to its end, not while looping.")
        .Field("onError", &FullScreenVideoPlayer::onError)
        .Doc("A function called with a message naming the file when it does not open or decode.")
        .Field("targetCamera", &FullScreenVideoPlayer::targetCamera)
        .Doc("The camera whose view the video covers; nil for the main camera.")
        .Method("Load",
                [](FullScreenVideoPlayer& p, const std::string& url) { p.Load(Readable(url)); })
        .Doc("Opens the video file; the prepared or error event follows at once.")
        .Method("Play", &FullScreenVideoPlayer::Play)
        .Doc("Plays the loaded video from where it stands, over the view.")
        .Method("Pause", &FullScreenVideoPlayer::Pause)
        .Doc("Holds the video where it is, still shown.")
        .Method("Stop", &FullScreenVideoPlayer::Stop)
        .Doc("Stops, takes the video off the view and goes back to the start.")
        .Method("SeekTo", &FullScreenVideoPlayer::SeekTo)
        .Doc("Moves to the given number of seconds into the video.")
        .Property("state", &FullScreenVideoPlayer::state)
        .Doc("Where the video stands: idle, ready, playing, paused, finished or failed.")
        .Property("isPlaying", &FullScreenVideoPlayer::isPlaying)
        .Doc("Whether it is playing now.")
        .Property("position", &FullScreenVideoPlayer::position)
        .Doc("Seconds into the video.")
        .Property("duration", &FullScreenVideoPlayer::duration)
        .Doc("The video's length in seconds; 0 before one is loaded.")
        .Property("loop", &FullScreenVideoPlayer::loop, &FullScreenVideoPlayer::set_loop)
        .Doc("Whether the video starts again from the beginning at its end.")
        .Property("volume", &FullScreenVideoPlayer::volume, &FullScreenVideoPlayer::set_volume)
        .Doc("The loudness of its sound, from 0 (silent) to 1 (as recorded).")
        .Property("seekBar", [](FullScreenVideoPlayer& p) { return &p.seekBar(); })
        .Doc("Its seek bar.")
        .Property("player", [](FullScreenVideoPlayer& p) { return &p.player(); })
        .Doc("The video player on its object that plays the video.");
}

}  // namespace velmor
