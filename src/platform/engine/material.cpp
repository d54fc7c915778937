#include "platform/engine/material.h"

namespace velmor {

namespace {
template <class Map, class V>
V Find(const Map& map, const std::string& name, V absent) {
    auto it = map.find(name);
    return it == map.end() ? absent : it->second;
}
}  // namespace

Color Material::GetColor(const std::string& name) const {
    return Find(colors_, name, Color::clear());
}

float Material::GetFloat(const std::string& name) const {
    return Find(floats_, name, 0.0f);
}

Vector4 Material::GetVector(const std::string& name) const {
    return Find(vectors_, name, Vector4());
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    return Find(textures_, name, TextureSlot()).offset;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    return Find(textures_, name, TextureSlot()).scale;
}

}  // namespace velmor
