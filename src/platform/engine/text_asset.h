#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace velmor {

// A text file shipped as an asset; its bytes are kept exactly as stored.
class TextAsset : public Object {
  public:
    TextAsset(std::string name, std::string text)
        : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    std::vector<uint8_t> bytes() const { return {text_.begin(), text_.end()}; }

  private:
    std::string name_;
    std::string text_;
};

}  // namespace velmor
