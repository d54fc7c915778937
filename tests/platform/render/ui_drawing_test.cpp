// What the window view shows of the UI, measured on the frame read back.
#include <gtest/gtest.h>

#include <cmath>

#include "drawn_fixture.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_text.h"

namespace velmor::test {
namespace {

// These three serve as tests for Drawn::Find and for counting pixels; IsNear allows 8 levels of
// difference in each channel.
bool IsRed(Pixel p) {
    return IsNear(p, 255, 0, 0);
}
bool IsGreen(Pixel p) {
    return IsNear(p, 0, 255, 0);
}
// A threshold at half brightness instead of a near match, since the smoothed edges of glyphs are
// blends of text and background.
bool IsBright(Pixel p) {
    return p.r > 128 && p.g > 128 && p.b > 128;
}

TEST(UiDrawing, TheBarsFilledWidthFollowsItsProgress) {
    Drawn drawn(400, 300);
    drawn.AddPackage("Bars", R"({"name": "Bars", "components": {"Main": {"size": [400, 300],
        "children": [{"name": "bar", "kind": "progress", "x": 50, "y": 140, "width": 300,
                      "height": 20, "backgroundColor": "#0000FF", "color": "#FF0000"}]}}})");
    auto bar = drawn.OpenPanel("Bars", "Main")->ui()->GetChildAs<UiProgressBar>("bar");
    struct Case {
        double value, max;
        double share;
    };
    // The bar is 300 pixels wide, so 25 of 100 fills 75. 1536 of 3145728 is about 0.0005, or 0.15
    // of a pixel, which must show as nothing. 150 of 100 is held to the full width, -5 to none,
    // and a maximum of 0 counts as empty. 7 of 8 gives 262.5, one reason for the tolerance of 1.5.
    const Case cases[] = {{0, 100, 0},        {25, 100, 0.25}, {50, 100, 0.5},
                          {1536, 3145728, 0}, {100, 100, 1},   {150, 100, 1},
                          {-5, 100, 0},       {3, 0, 0},       {7, 8, 0.875}};
    // One bar goes through all the cases, so the fill also has to shrink again, as from 150 of 100
    // to -5 of 100.
    for (const auto& c : cases) {
        bar->set_max(c.max);
        bar->set_value(c.value);
        drawn.Frame();
        // Counts along one row: 150 is the middle of the bar, which covers rows 140 to 159.
        int red = 0;
        for (int x = 0; x < 400; ++x)
            red += IsRed(drawn.At(x, 150));
        EXPECT_NEAR(red, c.share * 300, 1.5) << c.value << "/" << c.max;
        if (red > 0) {
            // Checked only when something is filled, as an empty bar has no red end.
            EXPECT_TRUE(IsRed(drawn.At(51, 150))) << "the bar fills from its left end";
        }
        // 349 is the bar's last column (50 + 300 - 1). It is red only for a full bar and the blue
        // track otherwise; even 0.875 stops near column 312.
        EXPECT_TRUE(IsNear(drawn.At(349, 150), c.share >= 1 ? 255 : 0, 0, c.share >= 1 ? 0 : 255))
            << c.value << "/" << c.max << ": the track shows where it is not filled";
    }
}

TEST(UiDrawing, PanelsFitTheRootAsTheirFitModeSays) {
    struct Case {
        UiFitMode fit;
        int screenWidth, screenHeight;
        float rootScale;  // from a design of 400 x 200 when not 1
        Drawn::Box expected;
    };
    // The panel is 200 x 100 by design. Fitting the width of 400 doubles it to 400 x 200, and
    // centring leaves (300 - 200) / 2 = 50 rows above. Fitting the height of 300 triples it to 600
    // x 300, so it starts at (400 - 600) / 2 = -100 and overflows both sides. On 600 x 200 the
    // same mode doubles it and leaves 100 columns on each side. In the last case the root scale
    // alone doubles it.
    const Case cases[] = {
        {UiFitMode::None, 400, 300, 1, {0, 0, 199, 99}},
        {UiFitMode::FitSize, 400, 300, 1, {0, 0, 399, 299}},
        {UiFitMode::FitWidthAndCentre, 400, 300, 1, {0, 50, 399, 249}},
        {UiFitMode::FitHeightAndCentre, 400, 300, 1, {-100, 0, 499, 299}},
        {UiFitMode::FitHeightAndCentre, 600, 200, 1, {100, 0, 499, 199}},
        {UiFitMode::None, 800, 400, 2, {0, 0, 399, 199}},
    };
    for (const auto& c : cases) {
        // A new Drawn for each case, as the screen size is given when it is built.
        Drawn drawn(c.screenWidth, c.screenHeight);
        // Set before the panel opens, so that the panel is laid out under the new scale: 800 x 400
        // over 400 x 200 gives 2.
        if (c.rootScale != 1)
            UiRoot::Current().SetContentScaleFactor(400, 200);
        ASSERT_FLOAT_EQ(UiRoot::Current().contentScaleFactor(), c.rootScale);
        drawn.AddPackage("Fit", R"({"name": "Fit", "components": {"Main": {"size": [200, 100],
            "children": [{"name": "area", "kind": "image", "width": 200, "height": 100,
                          "color": "#00FF00"}]}}})");
        drawn.OpenPanel("Fit", "Main", c.fit);
        drawn.Frame();
        Drawn::Box box = drawn.Find(IsGreen);
        // Find sees only pixels on the screen, so the expected box is cut to it: columns -100 to
        // 499 become 0 to 399 on a 400-wide screen.
        const Drawn::Box want{std::max(c.expected.left, 0), std::max(c.expected.top, 0),
                              std::min(c.expected.right, c.screenWidth - 1),
                              std::min(c.expected.bottom, c.screenHeight - 1)};
        const std::string name = std::to_string(static_cast<int>(c.fit)) + " on " +
                                 std::to_string(c.screenWidth) + "x" +
                                 std::to_string(c.screenHeight);
        EXPECT_NEAR(box.left, want.left, 1) << name;
        EXPECT_NEAR(box.top, want.top, 1) << name;
        EXPECT_NEAR(box.right, want.right, 1) << name;
        EXPECT_NEAR(box.bottom, want.bottom, 1) << name;
    }
}

TEST(UiDrawing, ATextIsDrawnInsideItsBoxWhereItsAlignmentPutsIt) {
    struct Case {
        const char* align;
        const char* verticalAlign;
    };
    const Case cases[] = {{"left", "top"}, {"center", "middle"}, {"right", "bottom"}};
    for (const auto& c : cases) {
        Drawn drawn(400, 300);
        // Skipping returns from the whole test, so the remaining alignments are not tried either.
        if (!drawn.view->hasFont())
            GTEST_SKIP() << "no font for texts on this machine";
        // The raw string is broken twice to insert the alignment names, and each break falls
        // between the quotes of a JSON value.
        drawn.AddPackage("Texts", std::string(R"({"name": "Texts", "components": {"Main": {
            "size": [400, 300], "children": [{"name": "text", "kind": "text",
            "text": "Update 你好 velmor", "x": 60, "y": 100, "width": 280, "height": 80,
            "fontSize": 24, "align": ")") +
                                      c.align + R"(", "verticalAlign": ")" + c.verticalAlign +
                                      R"("}]}}})");
        drawn.OpenPanel("Texts", "Main");
        drawn.Frame();
        Drawn::Box box = drawn.Find(IsBright);
        const std::string name = std::string(c.align) + " " + c.verticalAlign;
        // Stops here when nothing was found, as the -1 values of an empty box would only cause
        // misleading failures below.
        ASSERT_GE(box.left, 0) << name << ": nothing drawn";
        // The text box covers columns 60 to 60 + 280 - 1 = 339 and rows 100 to 100 + 80 - 1 = 179.
        EXPECT_GE(box.left, 60) << name;
        EXPECT_LE(box.right, 339) << name;
        EXPECT_GE(box.top, 100) << name;
        EXPECT_LE(box.bottom, 179) << name;
        EXPECT_GT(box.right - box.left, 120) << name << ": the whole line shows";
        EXPECT_GT(box.bottom - box.top, 12) << name;
        // Middle of the drawn pixels, compared below with the middle of the text box: 60 + 140 =
        // 200 across and 100 + 40 = 140 down.
        const float across = (box.left + box.right) / 2.0f, down = (box.top + box.bottom) / 2.0f;
        // The alignment checks leave a few pixels of slack, because glyphs do not fill their
        // advance width or line height to the edge. More is allowed vertically, where a line keeps
        // room for ascenders and descenders.
        if (std::string(c.align) == "left") {
            EXPECT_LT(box.left, 66) << name;
        }
        if (std::string(c.align) == "center") {
            EXPECT_NEAR(across, 200, 6) << name;
        }
        if (std::string(c.align) == "right") {
            EXPECT_GT(box.right, 332) << name;
        }
        if (std::string(c.verticalAlign) == "top") {
            EXPECT_LT(box.top, 112) << name;
        }
        if (std::string(c.verticalAlign) == "middle") {
            EXPECT_NEAR(down, 140, 6) << name;
        }
        if (std::string(c.verticalAlign) == "bottom") {
            EXPECT_GT(box.bottom, 168) << name;
        }
    }
}

TEST(UiDrawing, ALongTextWrapsInsideItsBox) {
    Drawn drawn(400, 300);
    if (!drawn.view->hasFont())
        GTEST_SKIP() << "no font for texts on this machine";
    drawn.AddPackage("Texts", R"({"name": "Texts", "components": {"Main": {"size": [400, 300],
        "children": [{"name": "text", "kind": "text", "x": 100, "y": 50, "width": 200,
        "height": 200, "text": "A text far too long for one line of its box wraps onto more lines"}]}}})");
    drawn.OpenPanel("Texts", "Main");
    drawn.Frame();
    // The box covers columns 100 to 299. A line that failed to wrap would run past the right edge,
    // and one that was cut off instead would fail the height check.
    Drawn::Box box = drawn.Find(IsBright);
    EXPECT_GE(box.left, 100);
    EXPECT_LE(box.right, 299);
    EXPECT_GT(box.bottom - box.top, 60) << "several lines";
}

class ButtonDrawing : public ::testing::Test {
  protected:
    // The frame at the end lays out and shows the button before a test sends input. The listener
    // captures the fixture, which owns the panel's engine as well as the counter.
    ButtonDrawing() {
        drawn.AddPackage("Prompt", R"({"name": "Prompt", "components": {"Main": {
            "size": [400, 300], "children": [{"name": "confirm", "kind": "button",
            "x": 100, "y": 100, "width": 200, "height": 60, "confirm": true,
            "color": "#0000FF", "pressedColor": "#FF0000"}]}}})");
        button = drawn.OpenPanel("Prompt", "Main")->ui()->GetChildAs<UiButton>("confirm");
        button->AddClickListener([this] { ++clicks; });
        drawn.Frame();
    }
    // Samples a point near the top-left corner of the button, which covers 100 to 299 across and
    // 100 to 159 down. Pressed and released are told apart by the two colours set in the package.
    bool ShowsPressed() { return IsNear(drawn.At(110, 105), 255, 0, 0); }
    bool ShowsReleased() { return IsNear(drawn.At(110, 105), 0, 0, 255); }

    // Built before the constructor body uses it, and destroyed after the button declared below.
    Drawn drawn{400, 300};
    std::shared_ptr<UiButton> button;
    int clicks = 0;
};

TEST_F(ButtonDrawing, ShowsPressedWhileTheMouseIsDownAndClicksOnRelease) {
    EXPECT_TRUE(ShowsReleased());
    drawn.Mouse(SDL_MOUSEBUTTONDOWN, 200, 130);
    drawn.Frame();
    EXPECT_TRUE(ShowsPressed());
    // No event is queued for this frame, so the pressed look has to come from remembered state and
    // not from the press event itself.
    drawn.Frame();
    EXPECT_TRUE(ShowsPressed()) << "still held";
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(drawn.engine.input().buttonHeld(0));
    // SDL counts y from the top while the engine's mouse position counts from the bottom, so 130
    // becomes 170.
    EXPECT_NEAR(Input::mousePosition().y, 300 - 130, 0.5) << "from the bottom";

    drawn.Mouse(SDL_MOUSEBUTTONUP, 200, 130);
    drawn.Frame();
    EXPECT_TRUE(ShowsReleased());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonDrawing, APressDraggedOffTheButtonDoesNotClick) {
    drawn.Mouse(SDL_MOUSEBUTTONDOWN, 200, 130);
    drawn.Frame();
    // The left button stays down during this move. The button must drop its pressed look as soon
    // as the pointer leaves, before the release arrives.
    drawn.Mouse(SDL_MOUSEMOTION, 20, 20);
    drawn.Frame();
    EXPECT_TRUE(ShowsReleased()) << "the pointer left it";
    drawn.Mouse(SDL_MOUSEBUTTONUP, 20, 20);
    drawn.Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonDrawing, AClickBetweenTwoFramesAndEnterBothClick) {
    // Both events are queued before a single frame. Code that looked only at the button's state
    // once a frame would find it up both times and miss the click, so the press has to be recorded
    // from the events.
    drawn.Mouse(SDL_MOUSEBUTTONDOWN, 150, 120);
    drawn.Mouse(SDL_MOUSEBUTTONUP, 150, 120);
    drawn.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drawn.engine.input().buttonWentDown(0));

    // The key press needs no pointer over the button; its confirm flag in the package is what
    // links it to Enter. The count goes on from the mouse click, hence 2.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    drawn.Frame();
    EXPECT_EQ(clicks, 2) << "Enter clicks the confirm button on screen";
    EXPECT_TRUE(drawn.engine.input().wentDown(KeyCode::Enter));
}

TEST(UiDrawing, ATextNamingAControllerShowsItsSelectedCaption) {
    Drawn drawn(400, 300);
    // The controller belongs to Main while the text sits inside the nested box, so the name has to
    // be resolved through an enclosing component. Page b is a bare name without a caption.
    drawn.AddPackage("Pages", R"({"name": "Pages", "components": {"Main": {"size": [400, 300],
        "controllers": [{"name": "tips", "pages": [{"name": "a", "caption": "First"}, "b"]}],
        "children": [{"name": "box", "kind": "component", "size": [400, 300], "children": [
            {"name": "caption", "kind": "text", "captionOf": "tips", "text": "unused"}]}]}}})");
    auto ui = drawn.OpenPanel("Pages", "Main")->ui();
    auto caption = ui->GetChildAs<UiComponent>("box")->GetChildAs<UiText>("caption");
    // Read from the component and not from pixels, so this test needs neither a font nor a drawn
    // frame.
    EXPECT_EQ(caption->shownText(), "First");
    ui->GetController("tips")->set_selectedIndex(1);
    // A page without a caption shows nothing; the text's own content is not used as a fallback,
    // though it is kept unchanged.
    EXPECT_EQ(caption->shownText(), "");
    EXPECT_EQ(caption->text(), "unused");
}

}  // namespace
}  // namespace velmor::test
