#pragma once

#include <string>
#include <vector>

#include "platform/ui/terminal_frame.h"

namespace velmor {

struct PanelStyle {
    bool colour = false;   // colours and attributes (SGR sequences)
    bool unicode = false;  // box-drawing characters and block elements; ASCII otherwise
};

// The frame as a framed panel for a terminal of columns x rows: its captions, then its
// texts and bars, then its buttons on one row, each text wrapped to the panel's width.
// No line takes more than columns - 1 columns (none wraps) and there are at most
// rows - 1 lines (the texts give way first). Empty when the frame shows nothing.
std::vector<std::string> LayOutPanel(const TerminalFrame& frame, int columns, int rows,
                                     const PanelStyle& style);

}  // namespace velmor
