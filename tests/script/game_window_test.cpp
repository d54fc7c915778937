/*
 * Checks that GameWindow leaves its init, show and hide steps to functions of a Lua table, the
 * node. The window changes its own state only when the node calls back CompleteShow or
 * HideImmediately; the order of steps is read from the global list calls.
 */
#include "script/game_window.h"

#include "lua_fixture.h"
#include "platform/lua/lua_bindings.h"
#include "platform/ui/ui_root.h"

namespace velmor::test {
namespace {

using GameWindowTest = LuaTest;

TEST_F(GameWindowTest, TheNodeOwnsTheWindowsInitShowAndHideSteps) {
    Run(R"(
        node = {}
        local function note(name) calls[#calls + 1] = name end
        function node:onInitOfWindow() note("init") end
        function node:doShowAnimationOfWindow() note("show") end
        function node:hide() note("hide") end
        window = GameWindow(node)
        window:Show()
    )");
    EXPECT_EQ(Calls(), "init show");
    EXPECT_TRUE(Eval<bool>("window.isShowing and not window.isShowCompleted"))
        << "a node that does nothing leaves the show unfinished";

    Run("window:Hide()");
    EXPECT_EQ(Calls(), "init show hide");
    EXPECT_TRUE(Eval<bool>("window.isShowing")) << "the hide is the node's to carry out";

    // The functions are replaced on the node of a window that already exists, and the new ones
    // take effect. This time they call back, so the hide and the show both finish.
    Run(R"(
        function node:doShowAnimationOfWindow() calls[#calls + 1] = "show"; window:CompleteShow() end
        function node:hide() calls[#calls + 1] = "hide"; window:HideImmediately() end
        window:Hide()
        window:Show()
        sameNode = window.gameWindowNode == node
    )");
    // There is no second "init": showing a window again skips that step.
    EXPECT_EQ(Calls(), "init show hide hide show");
    EXPECT_TRUE(Eval<bool>("window.isShowCompleted and sameNode"));
    EXPECT_EQ(UiRoot::Current().windows().size(), 1u);
}

TEST_F(GameWindowTest, ANodeWithoutTheStepRaisesNoSuchFunction) {
    Run("window = GameWindow({ onInitOfWindow = function() end })");
    // pcall returns false and then the message, so select(2, ...) picks the message.
    EXPECT_EQ(Eval<std::string>("select(2, pcall(window.Show, window))"),
              "no such function doShowAnimationOfWindow");
}

}  // namespace
}  // namespace velmor::test
