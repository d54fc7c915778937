#pragma once

#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace velmor {

// A shader program as source text; effects that draw with it compile it themselves.
class Shader : public Object {
  public:
    Shader(std::string name, std::string source)
        : name_(std::move(name)), source_(std::move(source)) {}

    // The shader "Shaders/<name>.shader" of the resources (see Resources), or null.
    static std::shared_ptr<Shader> Find(const std::string& name);

    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }

  private:
    std::string name_;
    std::string source_;
};

}  // namespace velmor
