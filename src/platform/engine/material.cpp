/*
 * Constructs materials and makes named copies.
 */
#include "platform/engine/material.h"

#include "platform/engine/shader.h"

namespace velmor {

// Without a shader the name stays empty.
Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (shader_)
        name_ = shader_->name();
}

// Copying a copy appends the suffix again.
std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>(source.shader_);
    copy->name_ = source.name_ + " (Instance)";
    copy->values_ = source.values_;
    return copy;
}

}  // namespace velmor
