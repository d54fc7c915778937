#pragma once

#include <lua.hpp>

#include <string>
#include <vector>

#include "platform/lua/script_type.h"

namespace velmor {

class LuaEnv;

// The script surface of a Lua state as the generated reference shows it: every placed class
// and enumeration, sorted by name (a nested class right after its outer one). Types are
// written as the Lua language server's annotations write them: "integer", "Vector3?",
// "string[]", "fun(arg1: integer)", "List<Sprite>".
struct ApiParam {
    std::string name;
    std::string type;
    bool optional = false;  // has a default
};

struct ApiOverload {
    std::vector<ApiParam> params;
    std::vector<std::string> results;  // empty when nothing comes back
    bool variadic = false;             // a C function reading the stack itself: no signature
    std::string description;
};

struct ApiFunction {
    std::string name;
    std::vector<ApiOverload> overloads;
};

// A field, property or constant.
struct ApiValue {
    std::string name;
    std::string type;
    bool readOnly = false;
    std::string constant;  // the value of a constant as Lua text; empty for the others
    std::string description;
};

struct ApiOperator {
    std::string metamethod;  // "__add"
    std::string symbol;      // "+"
    int operands = 2;
    std::vector<ApiOverload> overloads;
};

struct ApiClass {
    std::string name;
    std::string base;  // empty without one
    std::string description;
    std::vector<ApiOverload> constructors;
    std::vector<ApiFunction> staticFunctions;
    std::vector<ApiValue> staticValues;
    std::vector<ApiFunction> methods;
    std::vector<ApiValue> fields;
    std::vector<ApiOperator> operators;
};

struct ApiEnumValue {
    std::string name;
    lua_Integer value = 0;
    std::string description;
};

struct ApiEnum {
    std::string name;
    std::string description;
    std::vector<ApiEnumValue> values;  // by value
};

struct ApiReference {
    std::vector<ApiClass> classes;
    std::vector<ApiEnum> enums;
};

// Reads the registrations of env (constants' values from its state).
ApiReference DescribeApi(const LuaEnv& env);

// How a type is written; `read` for what scripts get from the host (a result, a property's
// value, a callback's argument): host lists come as List objects, while a parameter also
// takes a Lua list.
std::string ScriptTypeText(const ScriptType& type, const LuaEnv& env, bool read);

// Whether a name can follow a dot in Lua: an identifier that is not a keyword.
bool IsLuaName(const std::string& name);

}  // namespace velmor
