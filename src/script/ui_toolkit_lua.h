#pragma once

namespace velmor {

class LuaEnv;

// The UI toolkit for the game's screens: packages, panels, windows, components with their
// children and controllers, texts, images, loaders, buttons and progress bars. Needs
// Object, Component and Color registered first, and comes before GameWindow, which is a
// toolkit window.
void RegisterUiToolkit(LuaEnv& env);

}  // namespace velmor
