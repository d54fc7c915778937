#pragma once

#include <map>
#include <string>

namespace velmor {

// How the simulators write values in their log lines.

// A key is a configuration value: the line says only whether there is one.
inline std::string WithheldKey(const std::string& key) {
    return key.empty() ? "no key" : "key withheld";
}

// {a=1, b=2}
inline std::string EventValuesText(const std::map<std::string, std::string>& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        if (text.size() > 1)
            text += ", ";
        text += key + "=" + value;
    }
    return text + "}";
}

}  // namespace velmor
