#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/lua/lua_bindings.h"

namespace velmor {

// What the value types' registrations share: their operators and their text.

// "1", "2.5", "-0.125": six significant digits, no trailing zeros.
inline std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// "(1, 2.5, 3)".
template <class... N>
std::string TupleText(N... components) {
    std::string text = "(";
    ((text += NumberText(static_cast<double>(components)) + ", "), ...);
    text.resize(text.size() - 2);
    return text + ")";
}

inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// The arithmetic of a vector type V over scalars S: + and - of two vectors, * and / by a
// scalar (on either side for *), unary -, == and tostring given by `text`.
template <class V, class S, class Text>
void AddVectorOperators(ClassBuilder<V>& builder, Text text) {
    builder.Operator("__add", [](const V& a, const V& b) { return a + b; })
        .Doc("The sum, component by component.")
        .Operator("__sub", [](const V& a, const V& b) { return a - b; })
        .Doc("The difference, component by component.")
        .Operator("__mul", [](const V& v, S s) { return v * s; })
        .Doc("Every component multiplied by the number.")
        .Operator("__mul", [](S s, const V& v) { return v * s; })
        .Doc("Every component multiplied by the number.")
        .Operator("__unm", [](const V& v) { return -v; })
        .Doc("The vector pointing the other way.")
        .Operator("__eq", [](const V& a, const V& b) { return a == b; })
        .Doc("Whether every component is equal.")
        .Operator("__tostring", text);
}

}  // namespace velmor
