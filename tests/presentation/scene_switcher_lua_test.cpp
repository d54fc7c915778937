/*
 * Uses the switcher from Lua: script functions serve as its callbacks, and a call with missing
 * arguments raises an error instead of using defaults. Effects advance only as the test runs
 * engine frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/transitions/fade_effect.h"
#include "platform/transitions/transition_runner.h"
#include "presentation/scene_switcher.h"
#include "support/script_surface_fixture.h"

namespace velmor {
namespace {

class SceneSwitcherScripts : public test::ScriptSurfaceFixture {
  protected:
    // The table is a Lua global because the callback, which runs during later frames, and the
    // final Eval must both reach it.
    void SetUp() override { Run("heard = {}"); }

    Engine engine;
};

TEST_F(SceneSwitcherScripts, CallbacksFromScriptsHearTheTransitions) {
    // Passing nil for the first callback leaves the obscured moment unreported.
    Run(R"(
        local switcher = SceneSwitcher.Instance
        switcher:SetCallBacks(nil, function() heard[#heard + 1] = "complete" end)
        switcher:DoVerticalSlicesTransition(5)
    )");
    for (int i = 0; i < 20; ++i)
        engine.RunFrame();
    EXPECT_EQ(Eval<std::string>("table.concat(heard, ',')"), "complete");
}

TEST_F(SceneSwitcherScripts, EveryArgumentMustBeGiven) {
    EXPECT_NE(ErrorOf("SceneSwitcher.Instance:DoVerticalSlicesTransition()"), "");
    EXPECT_NE(ErrorOf("SceneSwitcher.Instance:DoFadeTransition('shaders/fade', 0.5)"), "");
    EXPECT_EQ(ErrorOf("SceneSwitcher.Instance:DoFadeTransition('shaders/fade', 0.5, "
                      "Color(1, 0, 0, 1))"),
              "");
    // Even the accepted fade is not running yet: it waits for its shader bundle, and no frame has
    // run.
    EXPECT_FALSE(TransitionRunner::Current().running());
}

}  // namespace
}  // namespace velmor
