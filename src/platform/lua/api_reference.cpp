/*
 * Turns the registrations held by a LuaEnv into the plain structs that the reference writers
 * print. DescribeApi visits the placed classes and the enumerations; for a class, DescribeClass
 * gathers functions, then values, then operators, looking up names and descriptions by member name
 * and overload position. Types pass through ScriptTypeText, which is called again for the parts of
 * collections and callbacks and hands on a flag that separates what scripts receive from what they
 * pass in. The Lua state is touched only to read the values of constants.
 */
#include "platform/lua/api_reference.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/lua/class_info.h"
#include "platform/lua/lua_env.h"
#include "platform/lua/lua_ref.h"

namespace velmor {

namespace {

using Kind = ScriptType::Kind;

// Nested names sort right after their outer one: "A.B" before "AB".
std::string SortKey(std::string name) {
    // \x01 sorts below every printable character, so "A.B" stays directly behind "A" whatever
    // other character follows an A elsewhere. Only the copy changes; the stored names keep their
    // dots.
    std::replace(name.begin(), name.end(), '.', '\x01');
    return name;
}

template <class T>
void SortByName(std::vector<T>& items) {
    std::sort(items.begin(), items.end(),
              [](const T& a, const T& b) { return SortKey(a.name) < SortKey(b.name); });
}

std::string HostClassText(const ScriptType& type, const LuaEnv& env) {
    // A class registered without being placed gets no section in the reference, so its name is not
    // used here and the lookup goes on to the bridge factories.
    if (const ClassInfo* cls = env.FindClass(type.typeId); cls && cls->placed)
        return cls->name;
    // An interface that scripts implement with a table.
    if (env.FindBridgeFactory(type.typeId))
        return "table";
    return "any";
}

std::string EnumText(const ScriptType& type, const LuaEnv& env) {
    const lua_detail::EnumInfo* info = env.FindEnum(type.typeId);
    // Enumeration values are plain integers in Lua, so an enumeration that is not registered can
    // still be described as one.
    return info ? info->name : "integer";
}

// The element of a collection: Lua lists and maps hold no nils.
std::string ElementText(ScriptType type, const LuaEnv& env, bool read) {
    // The parameter is a copy, so clearing the flag leaves the caller's type alone. A list of
    // nullable sprites reads List<Sprite>, not List<Sprite?>.
    type.nullable = false;
    return ScriptTypeText(type, env, read);
}

std::string JoinResults(const std::vector<ScriptType>& parts, const LuaEnv& env, bool read) {
    std::string text;
    for (const ScriptType& part : parts)
        text += (text.empty() ? "" : ", ") + ScriptTypeText(part, env, read);
    return text;
}

// A callback: the host passes its arguments and reads its result.
std::string FunctionText(const ScriptType& type, const LuaEnv& env) {
    // Without parts the signature is unknown. Otherwise parts[0] is the result and the arguments
    // start at parts[1], which is why the loop index is also the argument number: {Boolean,
    // Integer, String} gives "fun(arg1: integer, arg2: string): boolean".
    if (type.parts.empty())
        return "function";
    std::string text = "fun(";
    // The direction is fixed here and not taken from the caller: a list argument is written
    // List<T> because the script receives it, a list result T[] because the script supplies it.
    for (size_t i = 1; i < type.parts.size(); ++i)
        text += (i > 1 ? ", arg" : "arg") + std::to_string(i) + ": " +
                ScriptTypeText(type.parts[i], env, true);
    text += ")";
    const ScriptType& result = type.parts.front();
    if (result.kind == Kind::Results)
        text += ": " + JoinResults(result.parts, env, false);
    else if (result.kind != Kind::Nil)
        text += ": " + ScriptTypeText(result, env, false);
    return text;
}

// Leaves out type.nullable, which ScriptTypeText adds afterwards. The read flag changes the text
// of lists only, but it is handed down so that lists inside maps and results get the right form.
std::string BareTypeText(const ScriptType& type, const LuaEnv& env, bool read) {
    switch (type.kind) {
        case Kind::Nil:
            return "nil";
        case Kind::Boolean:
            return "boolean";
        case Kind::Integer:
            return "integer";
        case Kind::Number:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Function:
            return FunctionText(type, env);
        case Kind::Table:
            return "table";
        case Kind::Any:
            return "any";
        case Kind::Class:
            return HostClassText(type, env);
        case Kind::Enum:
            return EnumText(type, env);
        case Kind::List: {
            std::string element = ElementText(type.parts.at(0), env, read);
            if (read)
                return "List<" + element + ">";
            // Without parentheses the brackets would bind to the last part of the element: a list
            // of "fun(arg1: integer): boolean" has to become "(fun(arg1: integer): boolean)[]", or
            // it would read as a function returning a list.
            bool compound = element.find_first_of(" |") != std::string::npos;
            return (compound ? "(" + element + ")" : element) + "[]";
        }
        case Kind::Map:
            return "Map<" + ElementText(type.parts.at(0), env, read) + ", " +
                   ElementText(type.parts.at(1), env, read) + ">";
        case Kind::Results:
            return JoinResults(type.parts, env, read);
        case Kind::Named:
            return type.text;
    }
    return "any";
}

std::vector<std::string> ResultTexts(const ScriptType& result, const LuaEnv& env) {
    // No result gives an empty list rather than "nil", so the writers print nothing after the
    // parameters. Several results become one entry each instead of a joined text.
    if (result.kind == Kind::Nil)
        return {};
    if (result.kind != Kind::Results)
        return {ScriptTypeText(result, env, true)};
    std::vector<std::string> texts;
    for (const ScriptType& part : result.parts)
        texts.push_back(ScriptTypeText(part, env, true));
    return texts;
}

std::string DescriptionOf(const ClassInfo& info, const std::string& member, size_t overload) {
    // Descriptions are matched by the overload's position in registration order; a member with
    // fewer descriptions than overloads leaves the later ones empty.
    auto it = info.memberDescriptions.find(member);
    if (it == info.memberDescriptions.end() || overload >= it->second.size())
        return "";
    return it->second[overload];
}

// The names the registration gave, arg1, arg2, ... for the others.
std::string ParameterName(const ClassInfo& info, const std::string& member, size_t overload,
                          size_t index) {
    // The fallback works for each parameter on its own: if only the first of two was named
    // "target", the result is "target" and "arg2".
    auto it = info.parameterNames.find(member);
    if (it != info.parameterNames.end() && overload < it->second.size() &&
        index < it->second[overload].size())
        return it->second[overload][index];
    return "arg" + std::to_string(index + 1);
}

ApiOverload DescribeOverload(const ClassInfo& info, const std::string& member, size_t index,
                             const ScriptSignature& signature, const LuaEnv& env) {
    ApiOverload overload;
    // Parameters from position `required` on have defaults. With three parameters and required =
    // 1, the second and third are optional; this is independent of whether their types are
    // nullable.
    for (size_t i = 0; i < signature.params.size(); ++i)
        overload.params.push_back({ParameterName(info, member, index, i),
                                   ScriptTypeText(signature.params[i], env, false),
                                   i >= signature.required});
    overload.results = ResultTexts(signature.result, env);
    overload.description = DescriptionOf(info, member, index);
    return overload;
}

std::vector<ApiOverload> DescribeOverloads(const ClassInfo& info, const std::string& name,
                                           const FunctionEntry& entry, const LuaEnv& env) {
    std::vector<ApiOverload> overloads;
    // overloads.size() is read before push_back adds the entry, so it is the position of the
    // callable being described.
    for (const auto& callable : entry.overloads)
        overloads.push_back(
            DescribeOverload(info, name, overloads.size(), callable->Describe(), env));
    return overloads;
}

std::string QuotedLua(std::string_view text) {
    std::string quoted = "\"";
    // The unsigned type keeps bytes of 0x80 and above from turning negative and matching c < 0x20;
    // UTF-8 text is copied unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            quoted += std::string("\\") + static_cast<char>(c);
        else if (c == '\n')
            quoted += "\\n";
        else if (c < 0x20 || c == 0x7f)
            quoted += "\\" + std::to_string(c);
        else
            quoted += static_cast<char>(c);
    }
    return quoted + "\"";
}

// The value of a constant, as Lua text; empty for values that have none (host objects).
std::string ConstantText(const ClassInfo& info, const std::string& name, const LuaEnv& env) {
    lua_State* L = env.state();
    lua_detail::StackRestore restore(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, info.staticsRef);
    switch (lua_getfield(L, -1, name.c_str())) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, -1) ? "true" : "false";
        case LUA_TNUMBER:
            // luaL_tolstring writes the integer 3 as "3" and the float 3 as "3.0", so the subtype
            // stays visible. The std::string to return is built before restore goes out of scope,
            // while the pushed text still exists.
            return luaL_tolstring(L, -1, nullptr);
        case LUA_TSTRING: {
            size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            return QuotedLua(std::string_view(text, length));
        }
        default:
            return "";
    }
}

void DescribeValues(const ClassInfo& info, const LuaEnv& env, ApiClass& api) {
    for (const auto& property : info.properties) {
        // Strips the class name and the dot: for "Sprite.alpha" in class "Sprite", substr(7)
        // leaves "alpha". A qualifiedName must therefore start with the name of the class that
        // lists it.
        std::string name = property->qualifiedName.substr(info.name.size() + 1);
        ApiValue value{name, ScriptTypeText(property->Type(), env, true), property->readOnly, "",
                       DescriptionOf(info, name, 0)};
        (property->isStatic ? api.staticValues : api.fields).push_back(std::move(value));
    }
    // Constants are marked read-only as well. One whose value has no Lua text, such as a host
    // object, is shown by the Markdown writer as "(read-only)" instead of "(constant)".
    for (const auto& constant : info.constants)
        api.staticValues.push_back({constant.name, ScriptTypeText(constant.type(), env, true), true,
                                    ConstantText(info, constant.name, env),
                                    DescriptionOf(info, constant.name, 0)});
    SortByName(api.staticValues);
    SortByName(api.fields);
}

void DescribeFunctions(const ClassInfo& info, const LuaEnv& env, ApiClass& api) {
    for (const auto& [name, entry] : info.staticFunctions) {
        // Constructors are stored as the static function "New" and DescribeClass lists them
        // separately. A class without constructors may still have an ordinary static function of
        // that name, which is kept.
        if (name == "New" && info.constructible)
            continue;
        api.staticFunctions.push_back({name, DescribeOverloads(info, name, entry, env)});
    }
    for (const auto& [name, entry] : info.instanceFunctions)
        api.methods.push_back({name, DescribeOverloads(info, name, entry, env)});
    // Raw functions must be added before the sorting below, so that they take their alphabetical
    // place among the described ones.
    for (const auto& raw : info.rawFunctions) {
        ApiOverload overload;
        overload.variadic = true;
        overload.description = DescriptionOf(info, raw.name, 0);
        (raw.method ? api.methods : api.staticFunctions).push_back({raw.name, {overload}});
    }
    SortByName(api.staticFunctions);
    SortByName(api.methods);
}

ApiClass DescribeClass(const ClassInfo& info, const LuaEnv& env) {
    ApiClass api;
    api.name = info.name;
    api.base = info.base ? info.base->name : "";
    api.description = info.description;
    // AddConstructor sets constructible and the "New" entry together, so at() finds it. The
    // results are replaced by the class name, whatever the callable itself reports.
    if (info.constructible) {
        api.constructors = DescribeOverloads(info, "New", info.staticFunctions.at("New"), env);
        for (ApiOverload& constructor : api.constructors)
            constructor.results = {info.name};
    }
    DescribeFunctions(info, env, api);
    DescribeValues(info, env, api);
    for (const auto& [metamethod, entry] : info.operators)
        api.operators.push_back({metamethod, entry.symbol, entry.operands,
                                 DescribeOverloads(info, metamethod, entry, env)});
    return api;
}

ApiEnum DescribeEnum(const lua_detail::EnumInfo& info) {
    ApiEnum api{info.name, info.description, {}};
    for (const auto& [name, value] : info.byName) {
        auto text = info.valueDescriptions.find(name);
        api.values.push_back(
            {name, value, text == info.valueDescriptions.end() ? "" : text->second});
    }
    // The stable sort leaves names that share a value in the order byName gives them.
    std::stable_sort(
        api.values.begin(), api.values.end(),
        [](const ApiEnumValue& a, const ApiEnumValue& b) { return a.value < b.value; });
    return api;
}

}  // namespace

std::string ScriptTypeText(const ScriptType& type, const LuaEnv& env, bool read) {
    std::string text = BareTypeText(type, env, read);
    // "any" and "nil" already admit nil, so a question mark would add nothing.
    if (!type.nullable || text == "any" || text == "nil")
        return text;
    // A nullable "fun(arg1: integer): boolean" becomes "(fun(arg1: integer): boolean)?"; without
    // the parentheses only its result would be nullable.
    bool compound = text.find_first_of(" |") != std::string::npos;
    return (compound ? "(" + text + ")" : text) + "?";
}

bool IsLuaName(const std::string& name) {
    static constexpr std::array<std::string_view, 22> kKeywords = {
        "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
        "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
        "repeat",   "return", "then", "true", "until",  "while"};
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
        return false;
    // std::isalnum is undefined for negative values, hence the unsigned type. A digit is fine here
    // because the check above has excluded it from the first position.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_')
            return false;
    return std::find(kKeywords.begin(), kKeywords.end(), name) == kKeywords.end();
}

ApiReference DescribeApi(const LuaEnv& env) {
    ApiReference api;
    for (const auto& info : env.classes())
        if (info->placed)
            api.classes.push_back(DescribeClass(*info, env));
    for (const lua_detail::EnumInfo* info : env.Enums())
        api.enums.push_back(DescribeEnum(*info));
    SortByName(api.classes);
    SortByName(api.enums);
    return api;
}

}  // namespace velmor
