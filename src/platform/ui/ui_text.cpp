/*
 * Chooses what a text field shows: its own text, or a named controller's caption, which is empty
 * when no ancestor has that controller.
 */
#include "platform/ui/ui_text.h"

#include "platform/ui/ui_component.h"

namespace velmor {

std::string UiText::shownText() const {
    if (captionOf_.empty())
        return text_;
    for (auto holder = parent(); holder; holder = holder->parent())
        if (auto controller = holder->GetController(captionOf_))
            return controller->selectedCaption();
    return {};
}

}  // namespace velmor
