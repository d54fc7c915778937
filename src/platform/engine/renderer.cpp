/*
 * Keeps a renderer's material slots and hands them out either shared or as its own. The shared
 * accessors return the slots as they are, while material and materials go through OwnAt, which
 * puts a copy in the slot unless ownCopies_ already records its material.
 */
#include "platform/engine/renderer.h"

#include <algorithm>

#include "platform/engine/transform.h"

namespace velmor {

namespace {

bool SameMaterial(const std::weak_ptr<Material>& a, const std::shared_ptr<Material>& b) {
    // Compares ownership, not addresses, so an expired entry cannot match a new material that
    // reuses its memory.
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnAt(size_t index) {
    // A reference, so the assignments below replace the material in materials_ itself.
    auto& slot = materials_[index];
    if (!slot) {
        slot = std::make_shared<Material>();
    } else if (std::none_of(ownCopies_.begin(), ownCopies_.end(),
                            [&](const auto& own) { return SameMaterial(own, slot); })) {
        slot = Material::CopyOf(*slot);
    } else {
        return slot;
    }
    // Dropping dead entries keeps the list from growing each time a material is replaced.
    std::erase_if(ownCopies_, [](const auto& own) { return own.expired(); });
    ownCopies_.push_back(slot);
    return slot;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty())
        materials_.push_back(nullptr);
    return OwnAt(0);
}

void Renderer::set_material(std::shared_ptr<Material> material) {
    set_sharedMaterial(material);
    // Recording the assigned material as owned makes material() return this very object instead of
    // a copy.
    if (material)
        ownCopies_.push_back(material);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        OwnAt(i);
    return materials_;
}

Bounds Renderer::bounds() const {
    return Bounds{transform().position(), {}};
}

}  // namespace velmor
