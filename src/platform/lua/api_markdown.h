#pragma once

#include <string>

#include "platform/lua/api_reference.h"

namespace velmor {

// The reference as a Markdown page: a table of contents, the host collections, one section
// per class (nested classes and enumerations one heading level below their outer class),
// the other enumerations.
std::string WriteMarkdownReference(const ApiReference& api);

}  // namespace velmor
