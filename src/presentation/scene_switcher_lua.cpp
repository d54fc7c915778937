/*
 * Makes the scene switcher available to Lua as a singleton class, so that a script can set its two
 * callbacks and start any of the ten transitions. The members are bound as plain member pointers,
 * so a script call's arguments follow the order of the C++ declarations. Nothing is kept here: all
 * the work happens once, in a single chained expression on the given environment.
 */
#include "presentation/scene_switcher_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/scene_switcher.h"

namespace velmor {

void RegisterSceneSwitcher(LuaEnv& env) {
    // Each Doc describes the entry just before it: the first one the class, the one after
    // Singleton the instance, the others the method above them. Insert a new method together with
    // its text, or the next Doc ends up on the wrong entry. No Defaults are given here, so a
    // script has to pass a starter's arguments in full.
    env.Class<SceneSwitcher>("SceneSwitcher")
        .Doc("Full-screen transitions, calling back once the screen is covered and once they end.")
        .Base<Component>()
        .Singleton()
        .Doc("The one scene switcher.")
        .Method("SetCallBacks", &SceneSwitcher::SetCallBacks)
        .Doc(
            "Sets the functions called once the screen is covered (to swap scenes) and at the end.")
        .Method("DoFadeTransition", &SceneSwitcher::DoFadeTransition)
        .Doc("Fades to a colour, holds it for the given seconds, then fades back to the new scene.")
        .Method("DoVerticalSlicesTransition", &SceneSwitcher::DoVerticalSlicesTransition)
        .Doc("Cuts the screen into the given number of vertical slices that slide away in turn.")
        .Method("DoTriangleSlicesTransition", &SceneSwitcher::DoTriangleSlicesTransition)
        .Doc("Cuts the screen into the given number of triangular slices that fly apart.")
        .Method("DoPixelateTransition", &SceneSwitcher::DoPixelateTransition)
        .Doc("Pixelates the screen, then scales it away one of four ways, over the given seconds.")
        .Method("DoBlurTransition", &SceneSwitcher::DoBlurTransition)
        .Doc("Blurs the screen up to the given strength, then fades it out, in the given seconds.")
        .Method("DoSquaresTransition", &SceneSwitcher::DoSquaresTransition)
        .Doc("Covers the screen with growing squares of a colour, then uncovers the new scene.")
        .Method("DoRippleTransition", &SceneSwitcher::DoRippleTransition)
        .Doc("Ripples the screen away like water, with the given amplitude and speed.")
        .Method("DoDoorwayTransition", &SceneSwitcher::DoDoorwayTransition)
        .Doc("Opens the screen like a pair of doors onto the new scene, or runs that in reverse.")
        .Method("DoWindTransition", &SceneSwitcher::DoWindTransition)
        .Doc("Blows the screen away in streaks of the given size, over the given seconds.")
        .Method("DoImageMaskTransition", &SceneSwitcher::DoImageMaskTransition)
        .Doc(
            "Grows a picture's shape in a colour over the screen, then opens it on the new scene.");
}

}  // namespace velmor
