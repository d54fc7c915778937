// The patch screen as a player sees it: whole boots drawn offscreen, measured on the frames.
#include <gtest/gtest.h>

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cmath>

#include "e2e/boot_fixture.h"
#include "platform/base/read_whole_file.h"
#include "platform/render/window_view.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_layout.h"

namespace velmor::test {
namespace {

class PatchScreenDrawn : public BootTest {
  protected:
    PatchScreenDrawn() {
#ifdef __SANITIZE_ADDRESS__
        // The system's OpenGL driver keeps allocations it never frees; they are not ours.
        __lsan_disable();
#endif
        options.offscreen = true;
    }
    ~PatchScreenDrawn() override {
        // The shell goes here, not with the base class, so that whatever its teardown allocates
        // still falls between __lsan_disable and __lsan_enable.
        shell.reset();
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
    }
    // KeepFrames needs the window view of the shell that Boot has just made. Drawn() dereferences
    // the last frame, so run Frame() before calling it.
    void BootDrawn() {
        Boot();
        shell->windowView()->KeepFrames(true);
    }
    const Texture& Drawn() const {
        return *shell->windowView()->lastFrame();
    }
    // Pixels take four bytes each in unpadded rows: in a picture 1136 wide, x = 2 and y = 1 give
    // byte (1136 + 2) * 4 = 4552. Nothing checks the range, so x and y must lie inside the
    // picture.
    static const uint8_t* At(const Texture& picture, int x, int y) {
        return &picture.pixels()[(static_cast<size_t>(y) * picture.width() + x) * 4];
    }
};

TEST_F(PatchScreenDrawn, TheLoadingPictureCoversTheScreenKeepingItsProportions) {
    const auto picture = Texture::Decode(
        ReadWholeFileBytes(options.resources / "PreloadAssets" / "loading_img1.png"), "picture");
    const std::pair<int, int> screens[] = {
        {1136, 640}, {1920, 1080}, {2340, 1080}, {1080, 1920}, {1024, 768}};
    for (auto [width, height] : screens) {
        options.screenWidth = width;
        options.screenHeight = height;
        WritePackage("1.0.0");
        BootDrawn();
        Frame();
        const Texture& frame = Drawn();
        ASSERT_EQ(frame.width(), width);
        // Covering keeps the proportions: one side fits, the other overflows evenly.
        const float g =
            std::max(float(width) / picture->width(), float(height) / picture->height());
        // Zero when the height fits, negative when the top is cut off. A picture of 1000x800 on a
        // 1920x1080 screen would give g = 1.92, a scaled height of 1536 and an offset of -228.
        const float offset = (height - picture->height() * g) / 2;
        // The upper half: the patch screen draws over the lower part of the picture.
        for (int y : {0, height / 8, height / 4, height / 2})
            for (int x : {0, width / 2, width - 1}) {
                // Maps the centre of the screen pixel back to a picture row: with those numbers y
                // = 0 gives int(228.5 / 1.92) = 119. The clamp keeps rounding at the edges inside
                // the picture.
                const int row = std::clamp(int((y + 0.5f - offset) / g), 0, picture->height() - 1);
                // The middle column stands in for whatever x is tested, which works only while the
                // colour hardly changes along a row.
                const uint8_t* want = At(*picture, picture->width() / 2, row);
                const uint8_t* got = At(frame, x, y);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(got[c], want[c], 10)
                        << width << "x" << height << " at " << x << "," << y << " channel " << c;
            }
        shell.reset();
    }
}

TEST_F(PatchScreenDrawn, TheConfirmButtonShowsPressedAndItsClickRetries) {
    WritePackage("1.0.0");
    AnswerHotfix({500, "down"});
    BootDrawn();
    ASSERT_TRUE(RunUntilPage(PatchScene::CHECK_VERSION_ERROR));
    Frame();
    Rect button;
    for (const auto& placement : LayOutUi())
        if (placement.object->name() == "confirm_button")
            button = placement.rect;
    ASSERT_GT(button.width, 0) << "the confirm button is on screen";
    const int x = int(button.x + button.width / 4), y = int(button.y + button.height / 4);
    // Reads the latest frame at each call. The sum runs from 0 to 765, so a drop of more than 60
    // averages more than 20 a channel.
    auto brightness = [&] {
        const uint8_t* p = At(Drawn(), x, y);
        return p[0] + p[1] + p[2];
    };
    const int released = brightness();

    SDL_Window* window = shell->windowView()->window().window();
    // SDL_Event is a union and SDL_PushEvent queues a copy, so one filled-in event serves for the
    // press and, with only its type changed, for the release.
    SDL_Event event{};
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = int(button.x + button.width / 2);
    event.button.y = int(button.y + button.height / 2);
    event.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_LT(brightness(), released - 60) << "the pressed face is darker";
    EXPECT_EQ(Page(), PatchScene::CHECK_VERSION_ERROR) << "nothing happens before the release";

    // The good answer must be in place before the release, because the click sends the retry.
    AnswerHotfix({200, HotfixBody("", "after retry")});
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_EQ(Page(), PatchScene::CHECK_VERSION);
    ASSERT_TRUE(RunUntil([&] { return RequestsTo("/hotfix") == 2; }));
}

}  // namespace
}  // namespace velmor::test
