#include "platform/lua/api_markdown.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace velmor {

namespace {

constexpr const char* kIntroduction =
    "Every class and enumeration that scripts reach, with its members, generated from the\n"
    "registrations of the script surface by `velmor lua-api`. Do not edit it by hand: run\n"
    "`scripts/lua-api` to refresh it. [writing-a-game.md](writing-a-game.md) explains how a game\n"
    "uses the surface; [lua-bridge.md](lua-bridge.md) how a registration describes itself.\n"
    "`velmor lua-api --format luals` writes the same as annotations for the Lua language server.\n"
    "\n"
    "Types are written as those annotations write them: `integer`, `number`, `string`,\n"
    "`boolean`, `table`, `function`, `any`, a class or enumeration by its name; `T?` may be\n"
    "nil; `T[]` is a Lua list; `fun(arg1: A): R` a function the script passes or gets;\n"
    "`List<T>` and `Map<K, V>` are host collections. A parameter written `name?` may be left\n"
    "out. `(...)` marks a member that reads its arguments itself.\n";

constexpr const char* kCollections =
    "Host lists and maps that members hand out are host objects, not Lua tables; indices start\n"
    "at 0. A parameter written `T[]` also takes a Lua list.\n"
    "\n"
    "- `List<T>`: `Count: integer`, `Get(index: integer): T`, `Set(index: integer, value: T)`,\n"
    "  `Add(value: T)`, `Insert(index: integer, value: T)`, `RemoveAt(index: integer)`,\n"
    "  `Clear()`, `Contains(value: T): boolean`, `Remove(value: T): boolean`,\n"
    "  `GetEnumerator()`; `#list` and `pairs(list)`.\n"
    "- `Map<K, V>`: `Count: integer`, `Get(key: K): V?`, `Set(key: K, value: V)`,\n"
    "  `Add(key: K, value: V)`, `Remove(key: K): boolean`, `Contains(key: K): boolean`,\n"
    "  `ContainsKey(key: K): boolean`, `Clear()`, `GetEnumerator()`; `#map` and `pairs(map)`.\n"
    "- An enumerator: `MoveNext(): boolean` steps to the next element, `Current` is it (a map\n"
    "  entry's value), `Key` its index or key, `Reset()` starts over.\n";

// GitHub's heading anchors: lower case, punctuation dropped, spaces as hyphens, repeats
// numbered.
class Anchors {
  public:
    std::string Add(const std::string& heading) {
        std::string slug;
        for (unsigned char c : heading) {
            if (std::isalnum(c) || c == '-' || c == '_')
                slug += static_cast<char>(std::tolower(c));
            else if (c == ' ')
                slug += '-';
        }
        int seen = used_[slug]++;
        return seen == 0 ? slug : slug + "-" + std::to_string(seen);
    }

  private:
    std::map<std::string, int> used_;
};

int Depth(const std::string& name) {
    return static_cast<int>(std::count(name.begin(), name.end(), '.'));
}

std::string Code(const std::string& text) {
    return "`" + text + "`";
}

std::string Described(const std::string& description) {
    return description.empty() ? "" : " — " + description;
}

std::string Params(const ApiOverload& overload) {
    if (overload.variadic)
        return "(...)";
    std::string text = "(";
    for (const ApiParam& param : overload.params)
        text += (text.size() > 1 ? ", " : "") + param.name + (param.optional ? "?" : "") + ": " +
                param.type;
    return text + ")";
}

std::string Results(const ApiOverload& overload) {
    std::string text;
    for (const std::string& result : overload.results)
        text += (text.empty() ? ": " : ", ") + result;
    return text;
}

void WriteFunctions(std::ostream& out, const std::string& prefix,
                    const std::vector<ApiFunction>& functions) {
    for (const ApiFunction& function : functions)
        for (const ApiOverload& overload : function.overloads)
            out << "- " << Code(prefix + function.name + Params(overload) + Results(overload))
                << Described(overload.description) << "\n";
}

void WriteValues(std::ostream& out, const std::string& prefix,
                 const std::vector<ApiValue>& values) {
    for (const ApiValue& value : values) {
        std::string text = prefix + value.name + ": " + value.type;
        if (!value.constant.empty())
            text += " = " + value.constant;
        out << "- " << Code(text)
            << (value.readOnly ? value.constant.empty() ? " (read-only)" : " (constant)" : "")
            << Described(value.description) << "\n";
    }
}

std::string OperatorText(const ApiOperator& op, const ApiOverload& overload) {
    auto operand = [&](size_t i) {
        return i < overload.params.size() ? overload.params[i].type : std::string("any");
    };
    if (op.symbol == "tostring")
        return "tostring(" + operand(0) + ")";
    if (op.operands == 1)
        return op.symbol + operand(0);
    return operand(0) + " " + op.symbol + " " + operand(1);
}

void WriteOperators(std::ostream& out, const std::vector<ApiOperator>& operators) {
    for (const ApiOperator& op : operators)
        for (const ApiOverload& overload : op.overloads)
            out << "- " << Code(OperatorText(op, overload)) << Results(overload)
                << Described(overload.description) << "\n";
}

void WritePart(std::ostream& out, const std::string& title, bool present) {
    if (present)
        out << "\n**" << title << "**\n\n";
}

// A section of the Classes part: a class, or an enumeration nested in one.
struct ClassSection {
    const ApiClass* cls = nullptr;
    const ApiEnum* nestedEnum = nullptr;
    const std::string& name() const { return cls ? cls->name : nestedEnum->name; }
};

bool InClass(const ApiEnum& e, const ApiReference& api) {
    size_t dot = e.name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string outer = e.name.substr(0, dot);
    return std::any_of(api.classes.begin(), api.classes.end(),
                       [&](const ApiClass& cls) { return cls.name == outer; });
}

// Sorted by name, so that what is nested in a class follows it.
std::vector<ClassSection> ClassSections(const ApiReference& api) {
    std::vector<ClassSection> sections;
    for (const ApiClass& cls : api.classes)
        sections.push_back({&cls, nullptr});
    for (const ApiEnum& e : api.enums)
        if (InClass(e, api))
            sections.push_back({nullptr, &e});
    auto key = [](std::string name) {
        std::replace(name.begin(), name.end(), '.', '\x01');
        return name;
    };
    std::stable_sort(sections.begin(), sections.end(),
                     [&](const ClassSection& a, const ClassSection& b) {
                         return key(a.name()) < key(b.name());
                     });
    return sections;
}

void WriteClass(std::ostream& out, const ApiClass& cls,
                const std::map<std::string, std::string>& anchors) {
    out << "\n" << std::string(3 + Depth(cls.name), '#') << " " << Code(cls.name) << "\n";
    if (!cls.description.empty())
        out << "\n" << cls.description << "\n";
    if (!cls.base.empty()) {
        auto anchor = anchors.find(cls.base);
        out << "\nDerives from "
            << (anchor == anchors.end() ? Code(cls.base)
                                        : "[" + Code(cls.base) + "](#" + anchor->second + ")")
            << ".\n";
    }
    WritePart(out, "Constructors", !cls.constructors.empty());
    for (const ApiOverload& constructor : cls.constructors)
        out << "- " << Code(cls.name + Params(constructor)) << Described(constructor.description)
            << "\n";
    WritePart(out, "Static members", !cls.staticFunctions.empty() || !cls.staticValues.empty());
    WriteFunctions(out, cls.name + ".", cls.staticFunctions);
    WriteValues(out, cls.name + ".", cls.staticValues);
    WritePart(out, "Methods", !cls.methods.empty());
    WriteFunctions(out, "obj:", cls.methods);
    WritePart(out, "Fields and properties", !cls.fields.empty());
    WriteValues(out, "obj.", cls.fields);
    WritePart(out, "Operators", !cls.operators.empty());
    WriteOperators(out, cls.operators);
}

void WriteEnum(std::ostream& out, const ApiEnum& e) {
    out << "\n" << std::string(3 + Depth(e.name), '#') << " " << Code(e.name) << "\n";
    if (!e.description.empty())
        out << "\n" << e.description << "\n";
    out << "\n";
    for (const ApiEnumValue& value : e.values)
        out << "- " << Code(e.name + "." + value.name + " = " + std::to_string(value.value))
            << Described(value.description) << "\n";
}

template <class T>
void WriteContents(std::ostream& out, const char* title, const std::vector<T>& items,
                   const std::map<std::string, std::string>& anchors) {
    if (items.empty())
        return;
    out << "\n" << title << ":";
    const char* separator = " ";
    for (const T& item : items) {
        out << separator << "[" << Code(item.name) << "](#" << anchors.at(item.name) << ")";
        separator = " · ";
    }
    out << "\n";
}

}  // namespace

std::string WriteMarkdownReference(const ApiReference& api) {
    // Anchors in the order of the headings, so that repeated ones are numbered as GitHub does.
    Anchors slugs;
    for (const char* heading : {"Lua API reference", "Contents", "Host collections", "Classes"})
        slugs.Add(heading);
    const std::vector<ClassSection> sections = ClassSections(api);
    std::map<std::string, std::string> classAnchors, enumAnchors;
    for (const ClassSection& section : sections)
        (section.cls ? classAnchors : enumAnchors)[section.name()] =
            slugs.Add(Code(section.name()));
    slugs.Add("Enumerations");
    for (const ApiEnum& e : api.enums)
        if (!InClass(e, api))
            enumAnchors[e.name] = slugs.Add(Code(e.name));
    std::ostringstream out;
    out << "# Lua API reference\n\n" << kIntroduction << "\n## Contents\n";
    WriteContents(out, "Classes", api.classes, classAnchors);
    WriteContents(out, "Enumerations", api.enums, enumAnchors);
    out << "\n## Host collections\n\n" << kCollections << "\n## Classes\n";
    for (const ClassSection& section : sections) {
        if (section.cls)
            WriteClass(out, *section.cls, classAnchors);
        else
            WriteEnum(out, *section.nestedEnum);
    }
    out << "\n## Enumerations\n\nEnumerations nested in a class are listed with the class.\n";
    for (const ApiEnum& e : api.enums)
        if (!InClass(e, api))
            WriteEnum(out, e);
    return out.str();
}

}  // namespace velmor
