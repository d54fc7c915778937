// The UI package reader: any text is a package description or a std::runtime_error that
// names what is wrong.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/ui/ui_package_description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        velmor::ParseUiPackage(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
