#pragma once

#include <cstddef>
#include <vector>

namespace velmor {

// How a curve leaves and arrives at a key. Smooth keys take the slope through their two
// neighbours (flat at the first and last key); linear keys point straight at their
// neighbours; a constant key holds its value until the next key and arrives flat.
enum class KeyTangent { Smooth, Linear, Constant };

struct CurveKey {
    float time = 0;
    float value = 0;
    KeyTangent tangent = KeyTangent::Smooth;
};

// A value over time through keys; between two keys a cubic (Hermite) segment with the
// keys' slopes. Before the first key it keeps the first value, after the last the last;
// a curve without keys is 0.
class AnimationCurve {
  public:
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float startTime, float endTime, float value);
    // Smooth keys at both ends: starts and stops with no speed.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime,
                                    float endValue);

    // Adds a key in time order and returns its index; a key at the same time is replaced.
    int AddKey(float time, float value, KeyTangent tangent = KeyTangent::Smooth);
    void RemoveKey(int index);
    int length() const { return static_cast<int>(keys_.size()); }
    CurveKey GetKey(int index) const;
    const std::vector<CurveKey>& keys() const { return keys_; }
    // The time of the last key (0 without keys).
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    float Evaluate(float time) const;

  private:
    float InSlope(size_t key) const;
    float OutSlope(size_t key) const;
    float SegmentSlope(size_t from) const;
    size_t CheckedIndex(int index) const;

    std::vector<CurveKey> keys_;
};

}  // namespace velmor
