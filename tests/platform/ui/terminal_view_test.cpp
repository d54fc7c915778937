/*
 * Drives a TerminalView through whole engine frames and checks what it writes and which keys and
 * clicks it passes on. The fixture opens a panel from the Demo package, gives the view a string
 * stream as its output and the read end of a pipe as its keyboard. Tests change controllers,
 * labels or bars, or type bytes, then run a frame, because the view draws and reads keys there;
 * log lines are the exception and appear at once. Each test attaches its view before the first
 * frame and detaches it at the end.
 */
#include "platform/ui/terminal_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include "platform/ui/terminal_frame.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_package.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

namespace velmor::test {
namespace {

// The keyboard end of a pipe that the view reads keys from.
class Keys {
  public:
    Keys() {
        if (pipe(fds_) != 0)
            throw std::runtime_error("pipe failed");
    }
    // Both ends belong to this object, so a copy of it would close the same descriptors twice.
    ~Keys() {
        close(fds_[0]);
        close(fds_[1]);
    }
    int readEnd() const { return fds_[0]; }
    // A gtest assertion that stops on failure needs a void function. It leaves only this method,
    // so the test goes on after a short write.
    void Type(const std::string& bytes) {
        ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

  private:
    int fds_[2];
};

class TerminalViewTest : public UiTest {
  protected:
    // The base fixture has already copied the resources and started the engine, which AddPackage
    // needs. The parts are looked up once here so that tests can change them directly.
    TerminalViewTest() {
        UiPackage::AddPackage("UI/Demo");
        auto object = SceneObject::Create("UIPanel");
        panel = object->AddComponent<UiPanel>();
        panel->packageName = "Demo";
        panel->componentName = "Main";
        panel->CreateUI();
        tips = panel->ui()->GetController("tips");
        bar = panel->ui()->GetChildAs<UiProgressBar>("bar");
        label = panel->ui()->GetChildAs<UiText>("label");
        confirm = panel->ui()
                      ->GetChildAs<UiComponent>("tip_window")
                      ->GetChildAs<UiButton>("confirm_button");
        confirm->AddClickListener([this] { ++clicks; });
        // The card is tied to no page in these tests, so its caption would otherwise turn up in
        // each expected output.
        panel->ui()->GetChild("card")->set_visible(false);
    }

    // Log lines and panels share one stream, so a test can check their order. Without colour and
    // Unicode the expected text stays plain ASCII.
    TerminalViewOptions Options(bool terminal) {
        TerminalViewOptions options;
        options.out = &out;
        options.log = &out;
        options.inputFd = keys.readEnd();
        options.terminal = terminal;
        options.columns = 60;
        options.rows = 20;
        options.colour = false;
        options.unicode = false;
        return options;
    }
    // Returns what was written since the last call. The view keeps a pointer to the stream, which
    // stays valid because only the stream's content is replaced, not the object.
    std::string TakeOutput() { return std::exchange(out, std::ostringstream{}).str(); }
    // Runs frames until this much of the engine's clock has passed.
    void RunFramesFor(double seconds) {
        double end = engine.clock().realtimeSinceStartup() + seconds;
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (engine.clock().realtimeSinceStartup() + 1e-9 < end)
            engine.RunFrame();
    }

    std::ostringstream out;
    Keys keys;
    std::shared_ptr<UiPanel> panel;
    std::shared_ptr<UiController> tips;
    std::shared_ptr<UiProgressBar> bar;
    std::shared_ptr<UiText> label;
    std::shared_ptr<UiButton> confirm;
    int clicks = 0;
};

TEST_F(TerminalViewTest, WithoutATerminalEachChangedTextIsPrintedOnce) {
    TerminalView view(Options(false));
    view.Attach(engine);
    engine.RunFrame();
    EXPECT_EQ(TakeOutput(), "");  // page 0 shows nothing
    // Page 2 is the one named "busy" and page 1 the one named "ask"; tests select them either way.
    tips->set_selectedIndex(2);
    label->set_text("1.5KB/3MB(0%)");
    bar->set_value(0);
    engine.RunFrame();
    EXPECT_EQ(TakeOutput(), "Downloading\n1.5KB/3MB(0%)\n[--------------------] 0/10\n");
    engine.RunFrame();
    EXPECT_EQ(TakeOutput(), "");

    bar->set_value(5);
    engine.RunFrame();
    // Only the bar changed, so the caption and label are not printed again. Half of the maximum of
    // 10 fills 10 of the 20 cells.
    EXPECT_EQ(TakeOutput(), "[##########----------] 5/10\n");

    tips->set_selectedIndex(1);
    engine.RunFrame();
    EXPECT_EQ(TakeOutput(),
              "Download the update?\nDownload #num# now?\n[ Download ]  (Enter)\n[ Later ]\n");
    view.Detach();
}

TEST_F(TerminalViewTest, EnterClicksTheVisibleConfirmButtonOnly) {
    TerminalView view(Options(false));
    view.Attach(engine);
    engine.RunFrame();
    keys.Type("\n");
    engine.RunFrame();
    EXPECT_EQ(clicks, 0);  // no prompt on screen

    tips->set_selectedPage("ask");
    // The prompt has to be drawn before the key is typed, since Enter counts only for a button
    // that is on screen.
    engine.RunFrame();
    keys.Type("\r\n");
    engine.RunFrame();
    // One click in total shows two things: the Enter typed before the prompt was not saved up for
    // it, and the pair "\r\n" did not click twice.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine.input().wentDown(KeyCode::Enter));
    view.Detach();
}

TEST_F(TerminalViewTest, EscapeAndF1GoToTheEngineInput) {
    TerminalView view(Options(false));
    view.Attach(engine);
    struct Case {
        const char* bytes;
        KeyCode key;
    };
    // Terminals spell F1 in different ways, one of them with a modifier in its parameters. All of
    // them begin with the byte that means Escape when it comes alone, so the view has to tell the
    // two apart.
    const Case cases[] = {
        {"\x1b", KeyCode::Escape}, {"\x1bOP", KeyCode::F1},    {"\x1b[11~", KeyCode::F1},
        {"\x1b[[A", KeyCode::F1},  {"\x1b[1;2P", KeyCode::F1},
    };
    for (const auto& c : cases) {
        keys.Type(c.bytes);
        engine.RunFrame();
        // Printing starts after the escape byte, so that a failure message does not send a control
        // sequence to the terminal running the tests.
        EXPECT_TRUE(engine.input().wentDown(c.key)) << c.bytes + 1;
        EXPECT_EQ(engine.input().wentDown(KeyCode::Escape), c.key == KeyCode::Escape)
            << c.bytes + 1;
        engine.RunFrame();
        EXPECT_FALSE(engine.input().held(c.key));
    }
    keys.Type("\x1b[A");  // an arrow key is nobody's business
    engine.RunFrame();
    EXPECT_FALSE(engine.input().wentDown(KeyCode::Escape));
    view.Detach();
}

TEST_F(TerminalViewTest, LettersDigitsArrowsAndFunctionKeysAreDownForOneFrame) {
    TerminalView view(Options(false));
    view.Attach(engine);
    struct Case {
        const char* bytes;
        KeyCode key;
    };
    // Upper and lower case letters share one key, and the modifier in "\x1b[1;5C" is ignored.
    // Arrows and function keys appear in several of the forms terminals use.
    const Case cases[] = {
        {"a", KeyCode::A},
        {"Z", KeyCode::Z},
        {"7", KeyCode::Digit7},
        {" ", KeyCode::Space},
        {"\t", KeyCode::Tab},
        {"\x7f", KeyCode::Backspace},
        {"\x1b[A", KeyCode::Up},
        {"\x1bOD", KeyCode::Left},
        {"\x1b[1;5C", KeyCode::Right},
        {"\x1b[3~", KeyCode::Delete},
        {"\x1b[5~", KeyCode::PageUp},
        {"\x1b[H", KeyCode::Home},
        {"\x1bOQ", KeyCode::F2},
        {"\x1b[24~", KeyCode::F12},
        {"\x1b[[E", KeyCode::F5},
    };
    for (const auto& c : cases) {
        keys.Type(c.bytes);
        engine.RunFrame();
        EXPECT_TRUE(engine.input().wentDown(c.key)) << c.bytes;
        EXPECT_FALSE(engine.input().wentDown(KeyCode::Escape)) << c.bytes;
        engine.RunFrame();
        EXPECT_FALSE(engine.input().held(c.key)) << c.bytes;
        // A terminal reports no key releases, so the view must let the key go by itself in the
        // following frame.
        EXPECT_TRUE(engine.input().wentUp(c.key)) << c.bytes;
    }
    // An unknown sequence has to be swallowed whole. If its first byte were taken alone, it would
    // count as Escape.
    keys.Type("\x1b[99~!");  // keys the engine does not tell apart
    engine.RunFrame();
    EXPECT_FALSE(engine.input().wentDown(KeyCode::Escape));
    view.Detach();
}

TEST_F(TerminalViewTest, AutoConfirmClicksOncePerPromptAfterItIsDrawn) {
    auto options = Options(false);
    options.autoConfirm = true;
    TerminalView view(options);
    view.Attach(engine);
    tips->set_selectedPage("ask");
    engine.RunFrame();
    // The frame that first draws the prompt does not click it, so the prompt is always in the
    // output before it is answered.
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(TakeOutput().find("[ Download ]"), std::string::npos);
    engine.RunFrame();
    engine.RunFrame();
    // Two further frames give a single click: a showing that has been confirmed is not confirmed
    // again while it stays up.
    EXPECT_EQ(clicks, 1);

    // The prompt goes away and comes back: a new showing, clicked again once a second of
    // the engine's clock has passed (a prompt that comes back is a step that failed again).
    tips->set_selectedPage("busy");
    engine.RunFrame();
    tips->set_selectedPage("ask");
    engine.RunFrame();
    // The prompt was drawn in the frame before this loop. These 29 frames bring the clock to 29/30
    // of a second, and the one after the loop completes the second and clicks.
    for (int frame = 1; frame < 30; ++frame)
        engine.RunFrame();
    EXPECT_EQ(clicks, 1);
    engine.RunFrame();
    EXPECT_EQ(clicks, 2);
    view.Detach();
}

// A retry that fails again between two frames leaves the same prompt drawn: it is still
// a new showing. Each repeat in a row waits twice as long, and the sixth showing in a row
// is given up on, with the reason, instead of being clicked.
TEST_F(TerminalViewTest, AutoConfirmBacksOffOnAPromptThatKeepsComingBackAndGivesUp) {
    auto options = Options(false);
    options.autoConfirm = true;
    std::vector<std::string> reasons;
    // The callback writes to a local declared before the view, so that local outlives it.
    options.onGiveUp = [&](const std::string& reason) { reasons.push_back(reason); };
    TerminalView view(options);
    view.Attach(engine);
    // The click runs the step again, which fails at once: the page leaves and comes back.
    confirm->AddClickListener([this] {
        // Both changes happen inside the click, so no frame ever draws the "busy" page. Comparing
        // drawn frames would miss the new showing.
        tips->set_selectedPage("busy");
        tips->set_selectedPage("ask");
    });
    tips->set_selectedPage("ask");
    std::vector<double> clickedAt;
    int seen = 0;
    // The waits add up to 15 seconds before the last click, so 40 seconds of frames are enough,
    // and the limit ends the loop if the view never gives up.
    for (int frame = 0; frame < 30 * 40 && reasons.empty(); ++frame) {
        engine.RunFrame();
        if (clicks != seen) {
            seen = clicks;
            clickedAt.push_back(engine.clock().realtimeSinceStartup());
        }
    }
    // Has to stop the test on failure, because the loop below reads five click times to get four
    // gaps.
    ASSERT_EQ(clickedAt.size(), size_t(TerminalView::kMaxAutoConfirmations));
    const double waits[] = {1, 2, 4, 8};
    // Clicks fall on frame boundaries, so each gap may be off by up to two frames.
    for (size_t i = 0; i < std::size(waits); ++i)
        EXPECT_NEAR(clickedAt[i + 1] - clickedAt[i], waits[i], 2.0 / 30) << i;
    EXPECT_EQ(reasons,
              std::vector<std::string>{"gave up after 5 automatic confirmations in a row of: "
                                       "Download the update?"});
    // After giving up, a whole minute passes without another automatic click.
    RunFramesFor(60);
    EXPECT_EQ(clicks, TerminalView::kMaxAutoConfirmations);

    // A person's Enter still clicks at once.
    keys.Type("\n");
    engine.RunFrame();
    EXPECT_EQ(clicks, TerminalView::kMaxAutoConfirmations + 1);
    view.Detach();
}

TEST_F(TerminalViewTest, AnotherPromptStartsTheCountAgain) {
    auto options = Options(false);
    options.autoConfirm = true;
    bool gaveUp = false;
    options.onGiveUp = [&](const std::string&) { gaveUp = true; };
    TerminalView view(options);
    view.Attach(engine);
    // Two different prompts take turns: neither comes back in a row, so none waits.
    for (int round = 0; round < 8; ++round) {
        // Eight rounds go beyond the limit of five, so the view would give up if it counted
        // showings without comparing the prompts.
        tips->SetCaption(1, round % 2 ? "Try the mirror?" : "Download the update?");
        tips->set_selectedPage("ask");
        engine.RunFrame();
        // The first frame draws the prompt and the second clicks it, with no waiting time in
        // between.
        engine.RunFrame();
        EXPECT_EQ(clicks, round + 1) << round;
        tips->set_selectedPage("busy");
        engine.RunFrame();
    }
    EXPECT_FALSE(gaveUp);
    view.Detach();
}

// The panel of the "busy" page at 24 columns, in ASCII and without colours.
std::string BusyPanel(int value) {
    // At 24 columns the bar has 12 cells. A value of 2 gives 2.4, drawn as 2 marks, and 3 gives
    // 3.6, drawn as 4. The entry for 1 is empty, so only 0, 2 and 3 can be asked for.
    const std::string bars[] = {"[------------]", "", "[##----------]", "[####--------]"};
    return "+---------------------+\n"
           "| Downloading         |\n"
           "|                     |\n"
           "| " +
           bars[value] + " " + std::to_string(value) +
           "/10 |\n"
           "+---------------------+\n";
}

TEST_F(TerminalViewTest, OnATerminalThePanelIsRedrawnInPlaceAndLogLinesGoAboveIt) {
    auto options = Options(true);
    options.columns = 24;
    TerminalView view(options);
    view.Attach(engine);
    tips->set_selectedPage("busy");
    bar->set_value(2);
    engine.RunFrame();
    // The first drawing has no panel to go back over, so it just returns to the start of the line
    // and clears downwards.
    EXPECT_EQ(TakeOutput(), "\r\x1b[J" + BusyPanel(2));
    engine.RunFrame();
    EXPECT_EQ(TakeOutput(), "");

    bar->set_value(3);
    engine.RunFrame();
    // The panel is 5 lines high and leaves the cursor on the line below it. Going up 5 reaches its
    // top border, and clearing from there removes the old panel.
    EXPECT_EQ(TakeOutput(), "\r\x1b[5A\x1b[J" + BusyPanel(3));

    Log::Warning("the server is slow");
    // No frame runs in between: the log call itself clears the panel, writes its line and draws
    // the same panel again below.
    EXPECT_EQ(TakeOutput(), "\r\x1b[5A\x1b[Jwarning: the server is slow\n" + BusyPanel(3));
    view.Detach();
    Log::Info("after detach");  // goes to stderr again, not to the view
    EXPECT_EQ(TakeOutput(), "");
}

TEST_F(TerminalViewTest, LogLinesFromAWorkerThreadNeverTearThePanel) {
    TerminalView view(Options(true));
    view.Attach(engine);
    tips->set_selectedPage("busy");
    // Puts a panel on screen before the worker starts, so that even its first line has one to
    // clear.
    engine.RunFrame();
    std::thread worker([] {
        for (int i = 0; i < 50; ++i)
            Log::Info("worker line " + std::to_string(i));
    });
    for (int i = 0; i < 50; ++i) {
        // A new value each time makes the main thread redraw in each frame while the other thread
        // is logging.
        bar->set_value(i % 10);
        engine.RunFrame();
    }
    // The stream may be read only once the worker has finished writing to it.
    worker.join();
    std::string drawn = TakeOutput();
    // Each line is printed whole on a cleared panel, and the panel follows it at once.
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(drawn.find("\x1b[Jworker line " + std::to_string(i) + "\n+---"),
                  std::string::npos)
            << i;
    view.Detach();
}

TEST_F(TerminalViewTest, TextsCannotSteerTheTerminalAndLongLinesAreWrapped) {
    TerminalView view(Options(true));
    view.Attach(engine);
    tips->set_selectedPage("busy");
    bar->set_visible(false);
    // Holds a sequence that clears the screen and U+009B, the single-character form of the same
    // introducer. The escape byte is expected to come out as a space, which leaves "[2J" as
    // harmless text.
    label->set_text("evil\x1b[2Jtext \xc2\x9b" + std::string(100, 'x'));
    engine.RunFrame();
    std::string drawn = TakeOutput();
    EXPECT_EQ(drawn.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(drawn.substr(0, 4), "\r\x1b[J");
    std::istringstream lines(drawn.substr(4));
    std::string text;
    // Joining the lines again undoes the wrapping, so that the count below finds all the letters
    // however they were split.
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LT(DisplayWidth(line), 60) << line;
        text += line;
    }
    EXPECT_NE(text.find("evil [2Jtext"), std::string::npos) << drawn;
    EXPECT_EQ(std::count(text.begin(), text.end(), 'x'), 1 + 100) << drawn;  // "text" has one
    view.Detach();
}

TEST(TerminalText, WidthsAndNumbers) {
    EXPECT_EQ(DisplayWidth("abc"), 3);
    EXPECT_EQ(DisplayWidth("汉仪"), 4);
    // These characters are two columns wide. Two of them take 4 of the 5 columns and a third would
    // need 6, so one column stays unused rather than a character being cut.
    EXPECT_EQ(FitToColumns("汉仪魏碑", 5), "汉仪");
    EXPECT_EQ(FitToColumns("abc", 5), "abc");
    EXPECT_EQ(FormatUiNumber(3145728), "3145728");
    EXPECT_EQ(FormatUiNumber(1.5), "1.5");
    // Numbers are rounded to two decimals, while whole ones and 1.5 get no trailing zeros.
    EXPECT_EQ(FormatUiNumber(0.126), "0.13");
}

}  // namespace
}  // namespace velmor::test
