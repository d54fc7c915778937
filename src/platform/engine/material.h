/*
 * Holds a shader, a name and a block of named values, and offers typed access to that block. Reads
 * and writes by name are passed on to PropertyBlock, so what a missing name yields is decided
 * there. The colour and main texture accessors are shorthands for the same calls with two fixed
 * names, so both routes reach the same entry.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/property_block.h"

namespace velmor {

// A forward declaration is enough here, because the header only stores and passes shared pointers
// to it.
class Shader;

// A shader and the named values it draws with (see PropertyBlock). Nothing draws
// meshes here; the values are kept and read back, and tweens animate them.
class Material : public Object {
  public:
    // color() and set_color() use this key, so SetColor("_Color", c) changes what color() returns.
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    // Takes its name from the shader, once, at construction; explicit keeps a shader pointer from
    // turning into a material unasked.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // A copy with the same shader and values, named "<name> (Instance)".
    static std::shared_ptr<Material> CopyOf(const Material& source);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Replaces the pointer only: the name and the values set so far stay, even when the new shader
    // has another name.
    void set_shader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // Hands out the material's own block, so changes through the reference take effect here; it
    // must not outlive the material.
    PropertyBlock& values() { return values_; }
    const PropertyBlock& values() const { return values_; }

    Color GetColor(const std::string& name) const { return values_.GetColor(name); }
    void SetColor(const std::string& name, Color value) { values_.SetColor(name, value); }
    float GetFloat(const std::string& name) const { return values_.GetFloat(name); }
    void SetFloat(const std::string& name, float value) { values_.SetFloat(name, value); }
    Vector4 GetVector(const std::string& name) const { return values_.GetVector(name); }
    void SetVector(const std::string& name, Vector4 value) { values_.SetVector(name, value); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        return values_.GetTexture(name);
    }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        values_.SetTexture(name, std::move(texture));
    }
    // Offset and scale are looked up by the texture's property name, such as "_MainTex", not by
    // the texture object.
    Vector2 GetTextureOffset(const std::string& name) const {
        return values_.GetTextureOffset(name);
    }
    void SetTextureOffset(const std::string& name, Vector2 offset) {
        values_.SetTextureOffset(name, offset);
    }
    Vector2 GetTextureScale(const std::string& name) const { return values_.GetTextureScale(name); }
    void SetTextureScale(const std::string& name, Vector2 scale) {
        values_.SetTextureScale(name, scale);
    }
    // Whether a value of the name was set (shaders declare no properties here).
    bool HasProperty(const std::string& name) const { return values_.Has(name); }

    Color color() const { return GetColor(kMainColor); }
    void set_color(Color value) { SetColor(kMainColor, value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void set_mainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }
    // Uses the key of mainTexture(), so texture, offset and scale belong together under one name.
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void set_mainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
    void set_mainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }

  private:
    std::string name_;
    // Shared ownership: copies made by CopyOf point to the same shader and keep it alive.
    std::shared_ptr<Shader> shader_;
    PropertyBlock values_;
};

}  // namespace velmor
