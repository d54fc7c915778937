#pragma once

#include "platform/ui/ui_object.h"

namespace velmor {

// A progress bar: a value out of a maximum. Values outside 0..max are kept as
// given; a view draws them clamped.
class UiProgressBar : public UiObject {
  public:
    using UiObject::UiObject;

    double value() const { return value_; }
    void set_value(double value) { value_ = value; }
    double max() const { return max_; }
    void set_max(double max) { max_ = max; }

    // The filled share, 0..1 (0 when the maximum is not positive).
    double fraction() const;

  private:
    double value_ = 0;
    double max_ = 100;
};

}  // namespace velmor
