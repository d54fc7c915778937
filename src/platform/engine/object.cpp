/*
 * Gives each engine object a number from a process-wide counter and derives short class names from
 * run-time type information.
 */
#include "platform/engine/object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

namespace velmor {

namespace {
// Atomic, so objects constructed on different threads still get different numbers.
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++) {}

std::string Object::typeName() const {
    return ShortTypeName(typeid(*this));
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto templateStart = name.find('<');
    // Searching back from the first "<" ignores namespaces inside template arguments:
    // "velmor::Ref<velmor::Mesh>" becomes "Ref<velmor::Mesh>".
    auto lastColons = name.rfind("::", templateStart);
    return lastColons == std::string::npos ? name : name.substr(lastColons + 2);
}

}  // namespace velmor
