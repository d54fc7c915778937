#pragma once

namespace velmor {

// A window that shows the debug GUI: it feeds the GUI's input and draws its frames
// (DebugGui::drawData). The GUI calls it with its own context current.
class DebugGuiHost {
  public:
    virtual ~DebugGuiHost() = default;
    // Before each frame begins: the window's size, time and input go to the GUI.
    virtual void NewGuiFrame() = 0;
    // The GUI ends or takes another host: what the host made in the GUI's context goes.
    virtual void EndHosting() = 0;
};

}  // namespace velmor
