/*
 * Drives the immediate-mode debug GUI through whole engine frames and checks what it drew and what
 * it returned to the caller. A test hands its drawing code to ShowWindow, which stores it in a
 * panel component and runs one frame, so that the driver has items to find. The driver then
 * clicks, types or drags, and the drawing code picks up the outcome in the variables it captured
 * by reference. The last two tests do without the fixture and cover calls with no GUI attached and
 * attaching itself.
 */
#include "platform/gui/debug_gui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/gui/debug_gui_driver.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

// A component that draws what the test gives it in every GUI pass.
class Panel : public Component {
  public:
    std::function<void()> draw;

  protected:
    void OnGUI() override {
        // The panel exists before a test has given it anything to draw, and calling an empty
        // std::function would throw.
        if (draw)
            draw();
    }
};

class DebugGuiTest : public ::testing::Test {
  protected:
    DebugGuiTest() { panel = SceneObject::Create("Panel")->AddComponent<Panel>(); }

    // Draws the content in a window at rect in every pass, keeping the moved rectangle.
    void ShowWindow(std::function<void()> content) {
        // The content is copied into the panel, because later frames call it again after
        // ShowWindow has returned. What the content itself captures by reference must still be
        // alive in those frames.
        panel->draw = [this, content] {
            rect = DebugGui::Window(1, rect, "Test", [&](int) { content(); });
        };
        engine.RunFrame();
    }

    // Returns copies, so a test can keep looking at them whatever later frames do to the GUI's own
    // list.
    std::vector<GuiItem> Labels() const {
        std::vector<GuiItem> labels;
        for (const auto& item : gui.items())
            if (item.kind == GuiItemKind::Label)
                labels.push_back(item);
        return labels;
    }

    Engine engine;
    // Attached after the engine and before the driver and the panel, as the members are declared
    // in that order.
    DebugGui& gui = DebugGui::Attach(engine);
    DebugGuiDriver driver{engine};
    std::shared_ptr<Panel> panel;
    Rect rect{100, 100, 300, 200};
};

TEST_F(DebugGuiTest, ButtonsReportEachClickOnceAndOnlyTheirOwn) {
    std::vector<int> clicks;
    ShowWindow([&] {
        GuiGroup row(GuiLayout::Horizontal);
        for (int i = 0; i < 2; ++i)
            if (DebugGui::Button("Same", 60))
                clicks.push_back(i);
    });
    // Both buttons have the same text, so the last argument picks the second match, counted from
    // 0. Mixing the two up would put a 0 into clicks.
    auto second = driver.Find(GuiItemKind::Button, "Same", 1);
    EXPECT_FLOAT_EQ(second.rect.width, 60);
    driver.Click(second);
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    // A further frame without input must not report the same click again.
    engine.RunFrame();
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST_F(DebugGuiTest, TextFieldTakesTypedTextAndShowsAValueChangedMeanwhile) {
    std::string text = "12";
    std::vector<std::string> returned;
    ShowWindow([&] {
        text = DebugGui::TextField(text, 50);
        returned.push_back(text);
        // A caller that refuses what does not parse.
        if (text == "12x")
            text = "0";
    });
    auto field = driver.Find(GuiItemKind::TextField, "12");
    EXPECT_FLOAT_EQ(field.rect.width, 50);
    driver.Type(field, "12x");
    EXPECT_EQ(returned.back(), "12x");
    engine.RunFrame();
    EXPECT_EQ(returned.back(), "0");
    EXPECT_TRUE(driver.Has(GuiItemKind::TextField, "0"));
    driver.Type(driver.Find(GuiItemKind::TextField, "0"), "");
    EXPECT_EQ(text, "");
    // A text field is found by its current text, which is empty at this point. The new text takes
    // several bytes per character in UTF-8 and has to arrive whole.
    driver.Type(driver.Find(GuiItemKind::TextField, ""), "战斗");
    EXPECT_EQ(text, "战斗");
}

TEST_F(DebugGuiTest, ToggleFlipsOnClick) {
    bool on = false;
    ShowWindow([&] { on = DebugGui::Toggle(on, "isPve"); });
    EXPECT_FALSE(driver.Find(GuiItemKind::Toggle, "isPve").on);
    driver.Click(GuiItemKind::Toggle, "isPve");
    EXPECT_TRUE(on);
    EXPECT_TRUE(driver.Find(GuiItemKind::Toggle, "isPve").on);
}

TEST_F(DebugGuiTest, GroupsPlaceItemsInRowsAndColumnsAndLabelsKeepTheirStyle) {
    const Color red{0.99609375f, 0, 0, 1};
    ShowWindow([&] {
        {
            GuiGroup row(GuiLayout::Horizontal);
            DebugGui::Label("a", {.width = 20});
            // The maximum wins over the wished width, so this label ends up 30 wide and not 70.
            DebugGui::Label("b", {.width = 70, .maxWidth = 30, .fontSize = 20, .color = red});
            // The column is opened inside the row and therefore takes the third place in it, right
            // of "b". At the closing brace the groups are destroyed in reverse order, the column
            // before the row.
            GuiGroup column(GuiLayout::Vertical);
            DebugGui::Label("c");
            DebugGui::Label("d");
        }
        DebugGui::Label("below");
    });
    auto labels = Labels();
    ASSERT_EQ(labels.size(), 5u);
    const auto &a = labels[0], &b = labels[1], &c = labels[2], &d = labels[3], &below = labels[4];
    EXPECT_FLOAT_EQ(a.rect.width, 20);
    EXPECT_FLOAT_EQ(b.rect.width, 30);
    EXPECT_EQ(b.rect.y, a.rect.y);
    EXPECT_GT(b.rect.x, a.rect.x + a.rect.width);
    EXPECT_GT(c.rect.x, b.rect.x + b.rect.width);
    EXPECT_EQ(d.rect.x, c.rect.x);
    EXPECT_GT(d.rect.y, c.rect.y);
    EXPECT_EQ(below.rect.x, a.rect.x);
    // The next item starts under the whole row, whose height is that of the column with its two
    // labels.
    EXPECT_GT(below.rect.y, d.rect.y);
    EXPECT_EQ(a.fontSize, gui.fontSize());
    EXPECT_EQ(a.color, Color(1, 1, 1, 1));
    EXPECT_EQ(b.fontSize, 20);
    EXPECT_EQ(b.color, red);
}

TEST_F(DebugGuiTest, WindowStaysWhereItIsDrawnUntilItsStripIsDragged) {
    ShowWindow([] {
        DebugGui::Label("content");
        // The strip is given in window coordinates and far wider than the window. It is cut to the
        // window's width of 300 and reported in screen coordinates, which is why its corner is at
        // {100, 100}.
        DebugGui::DragStrip({0, 0, 10000, 20});
    });
    EXPECT_EQ(driver.Find(GuiItemKind::Window, "Test").rect, (Rect{100, 100, 300, 200}));
    auto strip = driver.Find(GuiItemKind::DragStrip, "");
    EXPECT_EQ(strip.rect, (Rect{100, 100, 300, 20}));
    driver.Click(driver.Find(GuiItemKind::Label, "content"));
    EXPECT_EQ(rect, (Rect{100, 100, 300, 200}));

    // The movement is added to the window's corner: 100 + 40 = 140 and 100 - 30 = 70. ShowWindow
    // stores the returned rectangle, so the next frame draws the window there.
    driver.Drag(strip, {40, -30});
    EXPECT_EQ(rect, (Rect{140, 70, 300, 200}));
    engine.RunFrame();
    EXPECT_EQ(driver.Find(GuiItemKind::Window, "Test").rect, (Rect{140, 70, 300, 200}));
}

TEST_F(DebugGuiTest, ScrollViewKeepsItsOffsetAndTakesTheCallersChanges) {
    Vector2 scroll;
    ShowWindow([&] {
        GuiScrollView view(scroll);
        for (int i = 0; i < 40; ++i)
            DebugGui::Label("line " + std::to_string(i));
    });
    // Taken while the offset is still zero, as the reference for the shift by 100 below.
    const float top = driver.Find(GuiItemKind::Label, "line 0").rect.y;
    EXPECT_TRUE(driver.Find(GuiItemKind::Label, "line 1").visible);
    EXPECT_FALSE(driver.Find(GuiItemKind::Label, "line 39").visible);

    scroll = {0, 100};
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(scroll, (Vector2{0, 100}));
    EXPECT_FLOAT_EQ(driver.Find(GuiItemKind::Label, "line 0").rect.y, top - 100);

    // An offset past the end of the content is cut back to the furthest useful one and written to
    // the caller's variable, which leaves the last line in view.
    scroll = {0, 100000};
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_LT(scroll.y, 100000);
    EXPECT_TRUE(driver.Find(GuiItemKind::Label, "line 39").visible);
}

TEST_F(DebugGuiTest, ContentThatThrowsLeavesTheFrameWhole) {
    std::vector<std::string> log;
    Log::SetSink([&](LogType, std::string_view line) { log.emplace_back(line); });
    ShowWindow([] {
        GuiGroup row(GuiLayout::Horizontal);
        DebugGui::Label("before");
        // The row is still open here. Its destructor runs while the exception unwinds, so the
        // group does not stay open for whatever is drawn afterwards.
        throw std::runtime_error("content failed");
    });
    engine.RunFrame();
    // The sink refers to the local log, so it has to be removed before this test returns.
    Log::SetSink(nullptr);
    EXPECT_TRUE(driver.Has(GuiItemKind::Label, "before"));
    EXPECT_EQ(log.back(), "Panel.OnGUI failed: content failed");
}

TEST(DebugGuiOutsideFrames, DrawingDoesNothingAndGivesBackItsArguments) {
    Engine engine;
    const Rect rect{1, 2, 3, 4};
    bool drew = false;
    // With no GUI attached the window's content is not called and the rectangle comes back
    // unchanged.
    EXPECT_EQ(DebugGui::Window(1, rect, "x", [&](int) { drew = true; }), rect);
    EXPECT_FALSE(drew);
    EXPECT_FALSE(DebugGui::Button("b"));
    EXPECT_EQ(DebugGui::TextField("text"), "text");
    EXPECT_TRUE(DebugGui::Toggle(true, "t"));
    Vector2 scroll{5, 6};
    { GuiScrollView view(scroll); }
    EXPECT_EQ(scroll, (Vector2{5, 6}));
    EXPECT_EQ(DebugGui::Find(), nullptr);
}

TEST(DebugGuiAttach, RefusesASecondGuiAndFontsThatAreNoFonts) {
    Engine engine;
    test::TempDir dir;
    std::ofstream(dir / "font.ttf") << "not a font at all";
    DebugGuiOptions options;
    options.fontFile = (dir / "font.ttf").string();
    // The failed attempt must leave nothing attached, or the plain Attach that follows would be
    // refused as a second one.
    EXPECT_THROW(DebugGui::Attach(engine, options), DebugGuiError);
    DebugGui::Attach(engine);
    EXPECT_THROW(DebugGui::Attach(engine), std::logic_error);
}

}  // namespace
}  // namespace velmor
