#pragma once

#include <memory>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tweens of a material's properties, of the main colour or texture unless a
// property is named. Each ends with the material.
class MaterialTweens {
  public:
    using Handle = std::shared_ptr<Tween>;

    static Handle ColorTo(Material* target, Color end, float duration);
    static Handle ColorTo(Material* target, Color end, const std::string& property, float duration);
    // Blendable: adds up with other blendable colour tweens of the property.
    static Handle BlendableColorTo(Material* target, Color end, float duration);
    static Handle BlendableColorTo(Material* target, Color end, const std::string& property,
                                   float duration);
    // The alpha of the colour only.
    static Handle FadeTo(Material* target, float end, float duration);
    static Handle FadeTo(Material* target, float end, const std::string& property, float duration);
    static Handle FloatTo(Material* target, float end, const std::string& property, float duration);
    static Handle OffsetTo(Material* target, Vector2 end, float duration);
    static Handle OffsetTo(Material* target, Vector2 end, const std::string& property,
                           float duration);
    static Handle TilingTo(Material* target, Vector2 end, float duration);
    static Handle TilingTo(Material* target, Vector2 end, const std::string& property,
                           float duration);
    static Handle VectorTo(Material* target, Vector4 end, const std::string& property,
                           float duration);
};

}  // namespace velmor
