#include "platform/video/video_seek_bar.h"

#include <algorithm>

namespace velmor {

namespace {

// How far above and below the thin bar a press still takes it, in parts of the view.
constexpr float kReach = 0.04f;

}  // namespace

void VideoSeekBar::set_value(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    seek_(value_);
}

void VideoSeekBar::Follow(float played) {
    if (!dragging_)
        value_ = std::clamp(played, 0.0f, 1.0f);
}

float VideoSeekBar::At(float x) const {
    return area.width > 0 ? std::clamp((x - area.x) / area.width, 0.0f, 1.0f) : 0.0f;
}

void VideoSeekBar::Point(float x, float y, bool held) {
    const bool pressed = held && !wasHeld_;
    wasHeld_ = held;
    if (!dragging_) {
        const bool onBar = visible && x >= area.x && x <= area.x + area.width &&
                           y >= area.y - kReach && y <= area.y + area.height + kReach;
        if (pressed && onBar) {
            dragging_ = true;
            value_ = At(x);
        }
        return;
    }
    value_ = At(x);
    if (!held) {
        dragging_ = false;
        seek_(value_);
    }
}

}  // namespace velmor
