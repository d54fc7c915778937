#pragma once

#include <map>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"

namespace velmor {

// The named values a shader draws with: colours, numbers, vectors, and the
// offset and tiling of each texture. A property that was never set reads as
// zero (tiling as 1, 1); setting it creates it.
class Material : public Object {
  public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 offset) {
        textures_[name].offset = offset;
    }
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale) { textures_[name].scale = scale; }

    Color color() const { return GetColor(kMainColor); }
    void set_color(Color value) { SetColor(kMainColor, value); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void set_mainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
    void set_mainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }

  private:
    struct TextureSlot {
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
