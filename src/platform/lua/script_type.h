#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmor {

// What a C++ type of a registered member looks like to scripts, for the generated reference.
// Host classes and enumerations are kept by type id and named when the reference is written:
// a class may be registered after a member that uses it.
struct ScriptType {
    enum class Kind {
        Nil,  // no value: a function without result
        Boolean,
        Integer,
        Number,
        String,
        Function,
        Table,
        Any,
        Class,
        Enum,
        List,
        Map,
        Results,  // several results
        Named,    // written as `text`
    };
    Kind kind = Kind::Any;
    int typeId = 0;         // Class, Enum
    bool nullable = false;  // nil passes, or may come back
    // List: the element; Map: key and value; Results: each result; Function: the result, then
    // the parameters (none for a plain function).
    std::vector<ScriptType> parts;
    std::string text;  // Named
};

// One overload as scripts call it: the parameters after self, how many of them a call must
// give (the rest have defaults), and what comes back.
struct ScriptSignature {
    std::vector<ScriptType> params;
    std::size_t required = 0;
    ScriptType result;
};

}  // namespace velmor
