#pragma once

#include <memory>

#include "platform/engine/texture.h"

namespace velmor {

// A picture as the UI holds it: an engine texture (or nothing) and the number
// of loaders that show it.
class UiTexture {
  public:
    explicit UiTexture(std::shared_ptr<Texture> texture = nullptr) : texture_(std::move(texture)) {}

    const std::shared_ptr<Texture>& nativeTexture() const { return texture_; }
    bool loaded() const { return texture_ != nullptr; }

    int refCount() const { return refCount_; }
    void AddRef() { ++refCount_; }
    // Lowers the count by one, never below zero.
    void ReleaseRef() {
        if (refCount_ > 0)
            --refCount_;
    }
    // Lets go of the engine texture.
    void Unload() { texture_.reset(); }

  private:
    std::shared_ptr<Texture> texture_;
    int refCount_ = 0;
};

}  // namespace velmor
