/*
 * Reads, merges and clears named shader values held in four tables, one per kind of value. The
 * getters go through Find, which adds no entry, so asking for an unset name leaves Has and isEmpty
 * unchanged.
 */
#include "platform/engine/property_block.h"

#include "platform/engine/texture.h"

namespace velmor {

namespace {

template <class Map, class V>
V Find(const Map& map, const std::string& name, V absent) {
    auto it = map.find(name);
    return it == map.end() ? absent : it->second;
}

template <class Map>
void CopyInto(Map& target, const Map& source) {
    // Source values win and other names stay: a=1, b=2 overlaid with b=5, c=3 gives a=1, b=5, c=3.
    for (const auto& [name, value] : source)
        target.insert_or_assign(name, value);
}

}  // namespace

Color PropertyBlock::GetColor(const std::string& name) const {
    return Find(colors_, name, Color::clear());
}

float PropertyBlock::GetFloat(const std::string& name) const {
    return Find(floats_, name, 0.0f);
}

Vector4 PropertyBlock::GetVector(const std::string& name) const {
    return Find(vectors_, name, Vector4());
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(const std::string& name) const {
    // A slot made by setting only an offset or scale is present but still yields a null texture
    // here.
    return Find(textures_, name, TextureSlot()).texture;
}

Vector2 PropertyBlock::GetTextureOffset(const std::string& name) const {
    return Find(textures_, name, TextureSlot()).offset;
}

Vector2 PropertyBlock::GetTextureScale(const std::string& name) const {
    return Find(textures_, name, TextureSlot()).scale;
}

bool PropertyBlock::Has(const std::string& name) const {
    // The tables are independent, so one name may hold a value in several of them at once.
    return colors_.contains(name) || floats_.contains(name) || vectors_.contains(name) ||
           textures_.contains(name);
}

bool PropertyBlock::isEmpty() const {
    return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty();
}

void PropertyBlock::Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

void PropertyBlock::Overlay(const PropertyBlock& other) {
    CopyInto(colors_, other.colors_);
    CopyInto(floats_, other.floats_);
    CopyInto(vectors_, other.vectors_);
    // A texture slot is copied as a unit: texture, offset and scale replace the target's together.
    CopyInto(textures_, other.textures_);
}

}  // namespace velmor
