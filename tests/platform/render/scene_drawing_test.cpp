// What the window view shows of the scene and of the transitions.
#include <gtest/gtest.h>

#include "drawn_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/transitions/fade_effect.h"
#include "platform/transitions/transition_runner.h"
#include "platform/transitions/vertical_slices_effect.h"

namespace velmor::test {
namespace {

// A texture of size x size pixels, white in its top-left quarter and black elsewhere.
std::shared_ptr<Texture> CornerTexture(int size) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // For size 16 this is white where x and y are both below 8. Having a single marked
            // corner makes each flip and a half turn tell apart.
            uint8_t v = x < size / 2 && y < size / 2 ? 255 : 0;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return std::make_shared<Texture>(size, size, std::move(rgba), "corner");
}

// All four pixels are alike, so neither filtering nor the exact sampling point changes the colour
// a test sees.
std::shared_ptr<Texture> Plain(uint8_t r, uint8_t g, uint8_t b) {
    return std::make_shared<Texture>(
        2, 2, std::vector<uint8_t>{r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255});
}

// A 400 x 300 screen whose camera shows 4 x 3 world units: 100 pixels a unit.
class SceneDrawing : public ::testing::Test {
  protected:
    // The fixture's Drawn member is built before this body runs, so the engine exists when the
    // camera object is created. An orthographic size is half the visible height: 1.5 gives 3 units
    // over 300 pixels, and the 4:3 screen then shows 4 units across. World (0, 0) lands on pixel
    // (200, 150), with y pointing up in the world and down in the frame.
    SceneDrawing() {
        auto camera = SceneObject::Create("Camera");
        camera->set_tag("MainCamera");
        camera->transform().localPosition = {0, 0, -10};
        this->camera = camera->AddComponent<Camera>();
        this->camera->orthographicSize = 1.5f;
    }
    // A sprite of the whole texture, size world units wide, centred at (x, y).
    std::shared_ptr<SpriteRenderer> AddSprite(const std::shared_ptr<Texture>& texture, float size,
                                              float x = 0, float y = 0) {
        auto object = SceneObject::Create("Sprite");
        object->transform().localPosition = {x, y, 0};
        auto sprite = object->AddComponent<SpriteRenderer>();
        // The last argument is pixels per unit, worked out so that the sprite gets the width asked
        // for: 16 pixels over 2 units is 8, which the camera shows as 200 screen pixels. The pivot
        // at one half puts the centre on the object's position.
        sprite->sprite =
            Sprite::Create(texture, Rect(0, 0, float(texture->width()), float(texture->height())),
                           {0.5f, 0.5f}, texture->width() / size);
        return sprite;
    }

    // Declared before the camera so that it is built first and destroyed last.
    Drawn drawn{400, 300};
    std::shared_ptr<Camera> camera;
};

TEST_F(SceneDrawing, ASpritesTintAndFlipsShow) {
    // 2 x 2 units at the centre: pixels 100..300 across, 50..250 down.
    auto sprite = AddSprite(CornerTexture(16), 2);
    sprite->color = {1, 0, 0, 1};
    struct Case {
        bool flipX, flipY;
        int whiteX, whiteY;  // the centre of the quarter that shows the texture's white corner
    };
    // Unflipped, the white corner is at the top left, centred on (150, 100). flipX moves it 100
    // pixels right and flipY 100 pixels down.
    const Case cases[] = {{false, false, 150, 100},
                          {true, false, 250, 100},
                          {false, true, 150, 200},
                          {true, true, 250, 200}};
    for (const auto& c : cases) {
        sprite->flipX = c.flipX;
        sprite->flipY = c.flipY;
        drawn.Frame();
        // Samples the centres of all four quarters, so white in a wrong place fails as surely as
        // white missing from the right one. The red tint turns white into pure red and leaves
        // black as it is.
        for (int x : {150, 250})
            for (int y : {100, 200}) {
                const bool white = x == c.whiteX && y == c.whiteY;
                EXPECT_TRUE(IsNear(drawn.At(x, y), white ? 255 : 0, 0, 0))
                    << "flip " << c.flipX << c.flipY << " at " << x << "," << y;
            }
        EXPECT_TRUE(IsNear(drawn.At(50, 150), 0, 0, 0)) << "nothing outside the sprite";
    }
}

TEST_F(SceneDrawing, ReplacedPixelsShowInTheNextFrame) {
    // A small texture shares a page, a large one has a texture of its own; both take the
    // new pixels where they are (a video's next picture).
    for (int size : {2, 600}) {
        SCOPED_TRACE(size);
        auto texture = std::make_shared<Texture>(
            size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 255));
        auto sprite = AddSprite(texture, 1);
        // Centred 1.5 units to the right, at pixel 350, and 50 pixels wide. It covers 325 to 375,
        // clear of the main sprite's 150 to 250.
        auto neighbour = AddSprite(Plain(0, 0, 255), 0.5f, 1.5f, 0);
        // Draws the old pixels once, so that the replacement has to update a texture already in
        // use instead of being its first content.
        drawn.Frame();
        EXPECT_TRUE(IsNear(drawn.At(200, 150), 255, 255, 255));
        std::vector<uint8_t> green(static_cast<size_t>(size) * size * 4, 0);
        // Bytes run red, green, blue, alpha, so the odd positions are the two channels to fill.
        for (size_t i = 1; i < green.size(); i += 2)
            green[i] = 255;  // green and alpha
        texture->ReplacePixels(std::move(green));
        drawn.Frame();
        EXPECT_TRUE(IsNear(drawn.At(200, 150), 0, 255, 0));
        EXPECT_TRUE(IsNear(drawn.At(350, 150), 0, 0, 255)) << "the neighbour on the page stays";
        // Both sprites go before the next size is tried, as its sprites are placed on the same
        // spots.
        SceneObject::Destroy(sprite->sceneObject());
        SceneObject::Destroy(neighbour->sceneObject());
    }
}

TEST_F(SceneDrawing, RotationAndScaleTurnTheSpriteAboutItsPivot) {
    auto sprite = AddSprite(CornerTexture(16), 2);
    // A half turn moves the marked corner to the opposite one, which tells it from a single flip.
    sprite->transform().localRotation = Quaternion::Euler({0, 0, 180});
    sprite->transform().localScale = {0.5f, 0.5f, 1};
    drawn.Frame();
    // Half the size (150..250, 100..200) and turned: the white quarter is at the bottom right.
    EXPECT_TRUE(IsNear(drawn.At(225, 175), 255, 255, 255));
    // This point would be white if the scale were applied without the rotation.
    EXPECT_TRUE(IsNear(drawn.At(175, 125), 0, 0, 0));
    EXPECT_TRUE(IsNear(drawn.At(120, 80), 0, 0, 0)) << "outside the scaled sprite";
}

TEST_F(SceneDrawing, SortingLayersAndOrdersDecideWhatIsOnTopAndTheMaskWhatShows) {
    // Both sprites have the same size and place, so the centre pixel shows which one is drawn
    // last. Each step below overrides the one before it: scene order, then sorting order, then
    // sorting layer, then the camera's mask.
    auto red = AddSprite(Plain(255, 0, 0), 1);
    auto green = AddSprite(Plain(0, 255, 0), 1);
    drawn.Frame();
    EXPECT_TRUE(IsNear(drawn.At(200, 150), 0, 255, 0)) << "scene order: the later one on top";
    red->sortingOrder = 1;
    drawn.Frame();
    EXPECT_TRUE(IsNear(drawn.At(200, 150), 255, 0, 0));
    green->sortingLayer = 1;
    drawn.Frame();
    EXPECT_TRUE(IsNear(drawn.At(200, 150), 0, 255, 0)) << "a higher layer beats a higher order";
    green->sceneObject().set_layer(3);
    // Clears bit 3 and leaves the other layers visible. Green, which was on top, is not drawn at
    // all, so red shows again.
    camera->cullingMask = ~(1u << 3);
    drawn.Frame();
    EXPECT_TRUE(IsNear(drawn.At(200, 150), 255, 0, 0)) << "the camera does not show layer 3";
}

// Averages a grid of every tenth pixel, 40 x 30 = 1200 samples, giving 0 for black and 255 for
// white. Expects the 400 x 300 frame of this fixture.
double Brightness(const Drawn& drawn) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < 300; y += 10)
        for (int x = 0; x < 400; x += 10, ++count) {
            Pixel p = drawn.At(x, y);
            sum += (p.r + p.g + p.b) / 3.0;
        }
    return sum / count;
}

TEST_F(SceneDrawing, AFadeDarkensTheFrameAtItsMidpointAndClearsAfterwards) {
    // Four units make 400 pixels each way, enough to cover the whole screen in white.
    AddSprite(Plain(255, 255, 255), 4);
    drawn.Frame();
    EXPECT_GT(Brightness(drawn), 250);
    auto fade = std::make_shared<FadeEffect>(nullptr);
    ASSERT_TRUE(TransitionRunner::Current().Start(fade));
    drawn.Frame();
    // The loop below runs to half of this length; with 0 it would end before drawing anything.
    ASSERT_GT(fade->length(), 0) << "begun";
    // Keeps the last brightness measured within the first quarter of the fade. It stays 0 if no
    // frame falls there, which fails the check for more than 60 instead of passing unnoticed.
    double quarter = 0;
    // The frame limit ends the loop even if the effect's clock stands still.
    for (int frame = 0; frame < 100 && fade->elapsed() < fade->length() / 2; ++frame) {
        drawn.Frame();
        if (fade->elapsed() <= fade->length() / 4)
            quarter = Brightness(drawn);
    }
    EXPECT_LT(Brightness(drawn), 5) << "fully faded at the midpoint";
    EXPECT_GT(quarter, 60) << "on its way";
    for (int frame = 0; frame < 100 && TransitionRunner::Current().running(); ++frame)
        drawn.Frame();
    // One more frame, so that the picture judged was drawn wholly after the runner stopped.
    drawn.Frame();
    EXPECT_GT(Brightness(drawn), 250);
}

TEST_F(SceneDrawing, ACaptureBasedTransitionShowsTheCapturedPictureOverTheNewContent) {
    auto sprite = AddSprite(Plain(255, 255, 255), 4);
    drawn.Frame();
    auto slices = std::make_shared<VerticalSlicesEffect>();
    ASSERT_TRUE(TransitionRunner::Current().Start(slices));
    // Swaps the content behind the transition. Once this has run the sprite is blue, so white on
    // screen can come only from the captured picture.
    TransitionRunner::Current().screenObscured.Add([&] { sprite->color = {0, 0, 1, 1}; });
    drawn.Frame();
    // Asserted first, because without a picture the white pixel below would prove nothing about
    // the capture.
    ASSERT_TRUE(slices->picture()) << "the screen was captured";
    EXPECT_TRUE(IsNear(drawn.At(200, 150), 255, 255, 255)) << "the old content hides the new";
    for (int frame = 0; frame < 100 && TransitionRunner::Current().running(); ++frame)
        drawn.Frame();
    drawn.Frame();
    EXPECT_TRUE(IsNear(drawn.At(200, 150), 0, 0, 255)) << "the new content once it ends";
}

}  // namespace
}  // namespace velmor::test
