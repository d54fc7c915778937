/*
 * Computes the filled share of a progress bar.
 */
#include "platform/ui/ui_progress_bar.h"

#include <algorithm>

namespace velmor {

double UiProgressBar::fraction() const {
    // Written negated so NaN gives 0 too.
    if (!(max_ > 0))
        return 0;
    return std::clamp(value_ / max_, 0.0, 1.0);
}

}  // namespace velmor
