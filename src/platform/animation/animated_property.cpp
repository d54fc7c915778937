/*
 * Maps animated properties to their clip names and back through one table, scanned from the front
 * in either direction. A property outside the table gives an empty view; a text that does not
 * match exactly, case included, gives nullopt.
 */
#include "platform/animation/animated_property.h"

#include <array>
#include <utility>

namespace velmor {

namespace {

// The count must equal the number of rows: with 14, the spare row would be LocalPositionX with an
// empty name, and a lookup of an empty text would find it.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 13> kNames{{
    {AnimatedProperty::LocalPositionX, "localPosition.x"},
    {AnimatedProperty::LocalPositionY, "localPosition.y"},
    {AnimatedProperty::LocalPositionZ, "localPosition.z"},
    {AnimatedProperty::LocalEulerAnglesX, "localEulerAngles.x"},
    {AnimatedProperty::LocalEulerAnglesY, "localEulerAngles.y"},
    {AnimatedProperty::LocalEulerAnglesZ, "localEulerAngles.z"},
    {AnimatedProperty::LocalScaleX, "localScale.x"},
    {AnimatedProperty::LocalScaleY, "localScale.y"},
    {AnimatedProperty::LocalScaleZ, "localScale.z"},
    {AnimatedProperty::ColorR, "color.r"},
    {AnimatedProperty::ColorG, "color.g"},
    {AnimatedProperty::ColorB, "color.b"},
    {AnimatedProperty::ColorA, "color.a"},
}};

}  // namespace

std::string_view AnimatedPropertyName(AnimatedProperty property) {
    for (const auto& [p, name] : kNames)
        if (p == property)
            return name;
    return {};
}

std::optional<AnimatedProperty> AnimatedPropertyNamed(std::string_view name) {
    for (const auto& [p, n] : kNames)
        if (n == name)
            return p;
    return std::nullopt;
}

}  // namespace velmor
