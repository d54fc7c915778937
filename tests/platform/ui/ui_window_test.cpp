/*
 * Takes a window through show, hide and release, first with the default animation steps and then
 * with steps that only record their names. The default steps finish a show or hide inside the call
 * itself. Overridden steps leave the window halfway, until CompleteShow or HideImmediately ends
 * the change. The root's window list gains the window on show and loses it on hide, and the last
 * test relies on that list for ownership.
 */
#include "platform/ui/ui_window.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_package.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

namespace velmor::test {
namespace {

// Records its steps; its show and hide end only when told.
class AnimatedWindow : public UiWindow {
  public:
    std::vector<std::string> steps;

  protected:
    void OnInit() override { steps.push_back("init"); }
    void DoShowAnimation() override { steps.push_back("show"); }
    void DoHideAnimation() override { steps.push_back("hide"); }
};

class UiWindowTest : public UiTest {};

TEST_F(UiWindowTest, DefaultStepsCompleteShowAndHideAtOnce) {
    UiPackage::AddPackage("UI/Demo");
    auto window = std::make_shared<UiWindow>();
    window->set_contentPane(UiPackage::CreateObject("Demo", "Card"));
    auto caption = window->contentPane()->GetChild("caption");
    EXPECT_FALSE(caption->shown());

    window->Show();
    EXPECT_TRUE(window->isInitialised());
    EXPECT_TRUE(window->isShowCompleted());
    EXPECT_TRUE(caption->shown());
    EXPECT_EQ(UiRoot::Current().windows().size(), 1u);

    window->Hide();
    EXPECT_FALSE(window->isShowing());
    EXPECT_FALSE(caption->shown());
    EXPECT_TRUE(UiRoot::Current().windows().empty());
}

// "init" is expected once although Show is called three times, because only the first show
// initialises the window.
TEST_F(UiWindowTest, OverriddenStepsReplaceTheCompletionOfShowAndHide) {
    auto window = std::make_shared<AnimatedWindow>();
    window->set_contentPane(std::make_shared<UiComponent>("content"));
    window->Show();
    EXPECT_TRUE(window->isShowing());
    EXPECT_FALSE(window->isShowCompleted());
    window->CompleteShow();
    EXPECT_TRUE(window->isShowCompleted());

    window->Hide();
    EXPECT_TRUE(window->isShowing());  // the hide step has not hidden it
    window->HideImmediately();
    EXPECT_FALSE(window->isShowing());

    window->Show();
    window->Show();  // already showing: no second animation
    EXPECT_EQ(window->steps, (std::vector<std::string>{"init", "show", "hide", "show"}));
}

TEST_F(UiWindowTest, TheRootKeepsAShownWindowAliveUntilItIsHidden) {
    std::weak_ptr<UiWindow> weak;
    {
        auto window = std::make_shared<UiWindow>();
        weak = window;
        window->Show();
    }
    ASSERT_FALSE(weak.expired());
    // The pointer from lock() is a temporary that keeps the window alive during the call and is
    // gone at the end of the statement, so the next line can see the window expire.
    weak.lock()->HideImmediately();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace velmor::test
