#include "presentation/scene_switcher_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/scene_switcher.h"

namespace velmor {

void RegisterSceneSwitcher(LuaEnv& env) {
    env.Class<SceneSwitcher>("SceneSwitcher")
        .Base<Component>()
        .Singleton()
        .Method("SetCallBacks", &SceneSwitcher::SetCallBacks)
        .Method("DoFadeTransition", &SceneSwitcher::DoFadeTransition)
        .Method("DoVerticalSlicesTransition", &SceneSwitcher::DoVerticalSlicesTransition)
        .Method("DoTriangleSlicesTransition", &SceneSwitcher::DoTriangleSlicesTransition)
        .Method("DoPixelateTransition", &SceneSwitcher::DoPixelateTransition)
        .Method("DoBlurTransition", &SceneSwitcher::DoBlurTransition)
        .Method("DoSquaresTransition", &SceneSwitcher::DoSquaresTransition)
        .Method("DoRippleTransition", &SceneSwitcher::DoRippleTransition)
        .Method("DoDoorwayTransition", &SceneSwitcher::DoDoorwayTransition)
        .Method("DoWindTransition", &SceneSwitcher::DoWindTransition)
        .Method("DoImageMaskTransition", &SceneSwitcher::DoImageMaskTransition);
}

}  // namespace velmor
