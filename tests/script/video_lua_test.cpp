/*
 * Drives the video player and the full-screen control from Lua and checks their pictures, sound,
 * events and errors. The fixture writes the clip into a temporary directory and makes that the
 * app's data path, so scripts name it as `clip.mkv` alone; each test adds the component it needs
 * to `host`. `Frames` moves the clock, and a picture lasts three frames, so the frame counts give
 * the picture to expect. The red value from `ClipRed` shows which picture the texture holds,
 * beside the number the player reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/video/full_screen_video_player.h"
#include "support/script_surface_fixture.h"
#include "support/temp_dir.h"
#include "test_clip.h"

namespace velmor::test {
namespace {

// Scripts play a clip made here: 10 lossless pictures at 10 a second (1 s) with sound,
// on the engine's virtual clock at 30 frames a second. `log` collects what the script's
// handlers saw.
class VideoLua : public ScriptSurfaceFixture {
  protected:
    VideoLua() {
        engine.RunFrame();  // the first frame takes no time
        engine.app().persistentDataPath = data.path().string();
        WriteTestClip((data.path() / "clip.mkv").string(), 10, 10, 8, 6, true);
        // An entry is the bare word, or the word and the message when the handler is given one, as
        // `onError` is.
        Run(R"(
            log = {}
            function note(what) return function(message)
                log[#log + 1] = message and (what .. ' ' .. message) or what
            end end
            host = SceneObject("video")
        )");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    std::string Log() { return Eval<std::string>("table.concat(log, ', ')"); }

    Engine engine;
    TempDir data;
};

TEST_F(VideoLua, PlaysTheClipToItsLastPictureWithItsEventsInOrder) {
    Run(R"(
        player = host:AddComponent(VideoPlayer)
        player.onPrepared = note('prepared')
        player.onStarted = note('started')
        player.onFinished = note('finished')
        player.url = 'clip.mkv'
        player:Play()
    )");
    EXPECT_EQ(Eval<std::string>("string.format('%d %d %d %g %g', player.width, player.height, "
                                "player.frameCount, player.frameRate, player.length)"),
              "8 6 10 10 1");
    // Both events have come before a frame was run: `Play` prepares the clip and starts it within
    // the call.
    EXPECT_EQ(Log(), "prepared, started");
    Frames(14);  // 14/30 s: the fifth picture (0.4 s) shows
    EXPECT_EQ(Eval<int>("player.frame"), 4);
    EXPECT_NEAR(Eval<double>("player.texture:GetPixel(0, 0).r"), ClipRed(4) / 255.0, 1e-6);
    Frames(15);
    EXPECT_EQ(Log(), "prepared, started");
    Frames(1);  // 30/30 s: the end
    EXPECT_EQ(Log(), "prepared, started, finished");
    // After the end the player keeps its last picture, number 9, and its time rests at the full
    // length.
    EXPECT_EQ(Eval<std::string>("string.format('%d %s %g', player.frame, "
                                "tostring(player.isPlaying), player.time)"),
              "9 false 1");
    EXPECT_NEAR(Eval<double>("player.texture:GetPixel(7, 5).r"), ClipRed(9) / 255.0, 1e-6);
    EXPECT_NEAR(Eval<double>("player.texture:GetPixel(7, 5).b"), 200 / 255.0, 1e-6);
}

TEST_F(VideoLua, SeeksToThePictureOfATimeAndPlaysOnFromThere) {
    Run(R"(
        player = host:AddComponent(VideoPlayer)
        player.onSeekCompleted = note('seeked')
        player.onFinished = note('finished')
        player.url = 'clip.mkv'
        player:Prepare()
    )");
    struct Case {
        std::string seek;
        int frame;
    };
    // A time picks the picture on show then: 0.75 s is 7.5 pictures in, so 7. A time past the end
    // gives the last picture, 9. The seek has taken effect when the assignment returns, with no
    // frame run.
    for (const Case& c :
         {Case{"player.time = 0.75", 7}, Case{"player.time = 0.2", 2}, Case{"player.frame = 9", 9},
          Case{"player.time = 5", 9}, Case{"player.time = 0", 0}}) {
        SCOPED_TRACE(c.seek);
        Run(c.seek);
        EXPECT_EQ(Eval<int>("player.frame"), c.frame);
        EXPECT_NEAR(Eval<double>("player.texture:GetPixel(3, 3).r"), ClipRed(c.frame) / 255.0,
                    1e-6);
    }
    EXPECT_EQ(Log(), "seeked, seeked, seeked, seeked, seeked");
    // From 0.5 s the rest takes 15 frames; the sound follows the seek.
    Run("player.time = 0.5 player:Play()");
    Frames(14);
    EXPECT_EQ(Eval<int>("player.frame"), 9);
    EXPECT_EQ(Log(), "seeked, seeked, seeked, seeked, seeked, seeked");
    Frames(1);
    EXPECT_EQ(Log(), "seeked, seeked, seeked, seeked, seeked, seeked, finished");
}

TEST_F(VideoLua, TheSoundPlaysOnTheMixerFromThePlayersTime) {
    Run(R"(
        player = host:AddComponent(VideoPlayer)
        player.url = 'clip.mkv'
        player.volume = 0.5
        player.time = 0.5
        player:Play()
    )");
    // The test pulls the sound out of the mixer itself, so it runs no frames. 480 sample frames in
    // two channels fill 960 floats.
    auto& mixer = *AudioOutput::Current().mixer();
    std::vector<float> out(480 * 2);
    mixer.Mix(out.data(), 480);
    EXPECT_NEAR(out[0], 0.125f, 1e-3);  // 0.25 at half volume
    EXPECT_TRUE(mixer.Sounding());
    // Pausing silences the mixer at once, without another mix or frame.
    Run("player:Pause()");
    EXPECT_FALSE(mixer.Sounding());
}

TEST_F(VideoLua, LoopingPlayersFinishEachRoundAndGoOn) {
    Run(R"(
        player = host:AddComponent(VideoPlayer)
        player.onFinished = note('finished')
        player.url = 'clip.mkv'
        player.isLooping = true
        player:Play()
    )");
    // 65 frames are 2.167 s: two rounds are finished and the third stands at 0.167 s, in picture
    // 1.
    Frames(65);
    EXPECT_EQ(Log(), "finished, finished");
    EXPECT_TRUE(Eval<bool>("player.isPlaying"));
    EXPECT_EQ(Eval<int>("player.frame"), 1);
}

TEST_F(VideoLua, RenderModesShowThePicturesWhereTheySay) {
    // The script never hands the player a camera; the overlay mode has to find this one by itself.
    auto cameraObject = SceneObject::Create("camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<Camera>();
    Run(R"(
        screen = SceneObject("screen"):AddComponent(SpriteRenderer)
        player = host:AddComponent(VideoPlayer)
        player.url = 'clip.mkv'
        player.renderMode = VideoRenderMode.SpriteRenderer
        player.targetSpriteRenderer = screen
        player:Play()
    )");
    Frames(1);
    EXPECT_TRUE(Eval<bool>("screen.sprite.texture == player.texture"));
    ASSERT_EQ(cameraObject->transform().children().size(), 0u);
    // Over the camera: a screen under it while the video plays, gone at the end.
    Run("player.renderMode = VideoRenderMode.CameraOverlay");
    Frames(1);
    // The lines below index the children and dereference the renderer, so these checks are ASSERTs
    // that stop the test when something is absent.
    ASSERT_EQ(cameraObject->transform().children().size(), 1u);
    SceneObject& shown = cameraObject->transform().children()[0]->sceneObject();
    auto renderer = shown.GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->sprite);
    EXPECT_EQ(renderer->sprite->texture(), Eval<Ref<VideoPlayer>>("player")->texture());
    // 8 × 6 pictures fitted into the camera's 10 units high view: 10 high.
    EXPECT_NEAR(renderer->bounds().size.y, 10, 1e-4);
    EXPECT_GT(renderer->sortingLayer, 0);
    // 40 frames are 1.33 s, longer than the whole clip, so playback is over wherever it stood.
    Frames(40);
    EXPECT_EQ(cameraObject->transform().children().size(), 0u);
}

TEST_F(VideoLua, FilesThatDoNotDecodeFireTheErrorEventNamingThem) {
    // The unnamed stream is destroyed at the end of its statement, so the text is written out
    // before the player opens the file.
    std::filesystem::path text = data.path() / "notes.mkv";
    { std::ofstream(text) << "not a video"; }
    Run(R"(
        player = host:AddComponent(VideoPlayer)
        player.onError = note('error')
        player.onPrepared = note('prepared')
    )");
    struct Case {
        std::string url;
        std::string message;
    };
    const std::string dir = data.path().string();
    // Each case replaces `log`, so the exact match also shows that `onPrepared` did not fire. The
    // message gives the full path although the script set a bare name, and ends with FFmpeg's text
    // for the error.
    for (const Case& c :
         {Case{"notes.mkv", "error cannot open the video file " + dir +
                                "/notes.mkv: Invalid data found when processing input"},
          Case{"none.mkv", "error cannot open the video file " + dir +
                               "/none.mkv: No such file or directory"}}) {
        SCOPED_TRACE(c.url);
        Run("log = {} player.url = '" + c.url + "' player:Play()");
        EXPECT_EQ(Log(), c.message);
        EXPECT_FALSE(Eval<bool>("player.isPrepared or player.isPlaying"));
    }
    // This path is refused by the assignment itself, as a script error and not through `onError`.
    EXPECT_NE(ErrorOf("player.url = '/etc/passwd'"), "");
}

TEST_F(VideoLua, TheFullScreenControlRaisesItsEventsAndSeeksByItsBar) {
    auto cameraObject = SceneObject::Create("camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<Camera>();
    Run(R"(
        control = host:AddComponent(FullScreenVideoPlayer)
        control.onPrepared = note('prepared')
        control.onStarted = note('started')
        control.onFinished = note('finished')
        control.onError = note('error')
        control:Load('clip.mkv')
        control:Play()
    )");
    EXPECT_EQ(Log(), "prepared, started");
    EXPECT_EQ(Eval<int>("control.state"), static_cast<int>(FullScreenVideoState::Playing));
    Frames(15);
    // 15/30 s is half of the clip. As the clip lasts 1 s, a fraction of it and a time in seconds
    // are the same number, so 0.9 on the bar is also position 0.9.
    EXPECT_NEAR(Eval<double>("control.seekBar.value"), 0.5, 1e-4);
    // The backdrop, the picture and the bar's two parts cover the camera's view.
    EXPECT_EQ(cameraObject->transform().children().size(), 4u);
    Run("control.seekBar.value = 0.9");
    EXPECT_NEAR(Eval<double>("control.position"), 0.9, 1e-4);
    // 0.9 s and 3/30 s reach the end. The log holds no second `started`, so a seek by the bar does
    // not announce a new start.
    Frames(3);
    EXPECT_EQ(Log(), "prepared, started, finished");
    EXPECT_EQ(Eval<int>("control.state"), static_cast<int>(FullScreenVideoState::Finished));
    // One more frame is run before the control's objects are expected to be gone from the camera.
    Frames(1);
    EXPECT_EQ(cameraObject->transform().children().size(), 0u);
    Run("log = {} control:Load('none.mkv')");
    EXPECT_EQ(Log().rfind("error cannot open the video file ", 0), 0u) << Log();
    EXPECT_EQ(Eval<int>("control.state"), static_cast<int>(FullScreenVideoState::Error));
}

}  // namespace
}  // namespace velmor::test
