#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/property_block.h"

namespace velmor {

// What the renderers share: their materials, the values that win over the materials'
// for this renderer alone, and where they sort among the others. Disabling the
// component hides what it shows.
class Renderer : public Component {
  public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> material);
    // The materials as this renderer's own: one shared with others is replaced by a
    // copy on first use, so changes made through it show on this renderer only. With
    // no material, `material` makes one.
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();

    // Copies the block's values in; they win over the materials' values.
    void SetPropertyBlock(const PropertyBlock& block) { block_ = block; }
    // Copies this renderer's block out (empty when none was set).
    void GetPropertyBlock(PropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    std::string sortingLayerName = "Default";
    // Where the sorting layer draws: lower layers first, then lower orders within one.
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The world-space box of what it shows; a zero-size box at the object's position
    // when it shows nothing.
    virtual Bounds bounds() const;

  private:
    std::shared_ptr<Material> OwnAt(size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::weak_ptr<Material>> ownCopies_;
    PropertyBlock block_;
};

}  // namespace velmor
