/*
 * Finds shaders by name, leaving file lookup and caching to Resources.
 */
#include "platform/engine/shader.h"

#include "platform/engine/resources.h"

namespace velmor {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    return Resources::Load<Shader>("Shaders/" + name);
}

}  // namespace velmor
