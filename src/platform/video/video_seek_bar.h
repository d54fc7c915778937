#pragma once

#include <functional>

#include "platform/engine/rect.h"

namespace velmor {

// The seek bar of the full-screen video control: how far the video has played (0..1),
// drawn as a track and its filled part along the foot of the picture. Setting `value`
// seeks; the pointer drags it (the video seeks when the button is released).
class VideoSeekBar {
  public:
    explicit VideoSeekBar(std::function<void(float)> seek) : seek_(std::move(seek)) {}

    // Where the bar lies, in parts of the camera's view from its bottom-left corner.
    Rect area{0.05f, 0.04f, 0.9f, 0.012f};
    bool visible = true;

    float value() const { return value_; }
    void set_value(float value);
    bool isDragging() const { return dragging_; }

    // Follows the video while it is not dragged.
    void Follow(float played);
    // The pointer at (x, y) in parts of the view, its button held or not: a press on the
    // bar (or just above or below it) starts a drag, the release seeks.
    void Point(float x, float y, bool held);

  private:
    float At(float x) const;

    std::function<void(float)> seek_;
    float value_ = 0;
    bool dragging_ = false;
    bool wasHeld_ = false;
};

}  // namespace velmor
