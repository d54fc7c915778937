#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"

namespace velmor {

class Texture;

// Named values a shader draws with: colours, numbers, vectors, and textures with their
// offset and tiling. A material keeps one; a renderer may carry one more whose values
// win over its materials' for that renderer alone. A value that was never set reads
// as zero (a texture as null, tiling as 1, 1); setting one creates it.
class PropertyBlock {
  public:
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        textures_[name].texture = std::move(texture);
    }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 offset) {
        textures_[name].offset = offset;
    }
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale) { textures_[name].scale = scale; }

    // Whether any value of the name was set.
    bool Has(const std::string& name) const;
    bool isEmpty() const;
    void Clear();
    // Sets every value of `other` here, keeping the values it does not name.
    void Overlay(const PropertyBlock& other);

  private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset;
        Vector2 scale{1, 1};
    };
    template <class V>
    using Table = std::map<std::string, V, std::less<>>;

    Table<Color> colors_;
    Table<float> floats_;
    Table<Vector4> vectors_;
    Table<TextureSlot> textures_;
};

}  // namespace velmor
