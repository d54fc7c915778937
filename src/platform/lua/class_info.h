#pragma once

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/object.h"
#include "platform/lua/script_type.h"

namespace velmor {

class Component;
class SceneObject;
struct ClassInfo;

namespace lua_detail {

// A value that does not convert to what the host expects; the caller adds
// where it happened (argument position, field name).
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

int NextTypeId();
// A small number per C++ type, so the class of a type is one vector index away.
template <class T>
int TypeId() {
    static const int id = NextTypeId();
    return id;
}

}  // namespace lua_detail

namespace lua_detail {
// What an overload set reads once of each argument, so that scoring the
// overloads of scalar parameters asks Lua nothing more.
struct ArgInfo {
    int type;
    int isInteger;  // a number with an integer representation
    lua_Integer integer;
};
}  // namespace lua_detail

// One overload of a bound function: scores how well the Lua arguments fit and
// calls the host function with them. Lua arguments start at `first` (2 for
// methods, self being 1).
class Callable {
  public:
    virtual ~Callable() = default;
    // `count` arguments up to the top of the stack, trailing nils included; checks self.
    virtual int Invoke(lua_State* L, int first, int count) const = 0;
    // For overload sets: trailing nils removed, self (null for static functions) checked,
    // `args` describing each argument (or null). Score returns -1 when the arguments
    // do not fit, otherwise a score (higher fits better).
    virtual int Score(lua_State* L, int first, int count,
                      const lua_detail::ArgInfo* args) const = 0;
    virtual int InvokeChecked(lua_State* L, int first, int count, void* self) const = 0;
    // The C++ signature as scripts see it, for the generated reference.
    virtual ScriptSignature Describe() const = 0;
};

// A field or property of a class: instance ones find their object at index 1.
class PropertyInfo {
  public:
    PropertyInfo(const ClassInfo* owner, std::string qualifiedName, bool readOnly,
                 bool isStatic = false)
        : owner(owner),
          qualifiedName(std::move(qualifiedName)),
          readOnly(readOnly),
          isStatic(isStatic) {}
    virtual ~PropertyInfo() = default;
    virtual int Get(lua_State* L) const = 0;
    virtual void Set(lua_State* L, int valueIndex) const = 0;
    // The type of the value, for the generated reference.
    virtual ScriptType Type() const = 0;

    const ClassInfo* owner;
    std::string qualifiedName;
    bool readOnly;
    bool isStatic;
    bool isField = false;  // a data member: what a record's JSON holds
};

// A name under which scripts call host code: one or more overloads.
struct FunctionEntry {
    const ClassInfo* owner = nullptr;
    std::string qualifiedName;  // "Class.name", used in error messages
    bool method = false;        // takes self at index 1
    std::vector<std::unique_ptr<Callable>> overloads;
};

// An operator's overloads: how many operands its function takes, and its sign in messages.
struct OperatorEntry : FunctionEntry {
    int operands = 2;
    std::string symbol;
};

// What the bridge knows of a registered host class. Later developers read it
// through a `const ClassInfo&` parameter (a script passes the class table),
// for example to add a component of a class to a scene object.
struct ClassInfo {
    std::string name;  // as scripts see it, "Outer.Inner" for nested classes
    int typeId = 0;
    const std::type_info* type = nullptr;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<ClassInfo*> derived;
    // Set for classes derived from Object: casts between the class and Object.
    void* (*fromObject)(Object*) = nullptr;
    Object* (*toObject)(void*) = nullptr;
    // Set for component classes that scripts may add to scene objects.
    std::function<std::shared_ptr<Component>(SceneObject&)> componentFactory;
    // Non-zero for value types: every box holds its own copy of this many bytes,
    // so a value crosses to Lua as a copy and needs no finalizer.
    size_t valueSize = 0;
    // Host lists and maps (lua_collections.h), walked by the JSON writer.
    enum class Collection { None, List, Map };
    Collection collection = Collection::None;

    // Registry references of the Lua side.
    int membersRef = LUA_NOREF;    // instance methods and properties
    int staticsRef = LUA_NOREF;    // static members, nested classes, the constructor
    int metatableRef = LUA_NOREF;  // metatable of the instances
    int classMetatableRef = LUA_NOREF;
    bool hasInstanceProperties = false;
    bool hasStaticProperties = false;

    std::map<std::string, FunctionEntry> instanceFunctions;
    std::map<std::string, FunctionEntry> staticFunctions;
    std::map<std::string, OperatorEntry> operators;  // by metamethod name ("__add")
    std::vector<std::unique_ptr<PropertyInfo>> properties;
    // What only the generated reference reads: whether `Name(...)` constructs, the values
    // fixed at registration (in the statics table) and the C functions, whose signature
    // the bridge does not know.
    bool constructible = false;
    struct Constant {
        std::string name;
        ScriptType (*type)();
    };
    std::vector<Constant> constants;
    struct RawFunction {
        std::string name;
        bool method;
    };
    std::vector<RawFunction> rawFunctions;
    // Hidden classes (host collections) have no name of their own in the globals.
    bool placed = true;
    // One-line texts for the generated reference: the class's, and each member's by name (an
    // overload set keeps one per overload, in the order of registration; empty when an
    // overload has none).
    std::string description;
    std::map<std::string, std::vector<std::string>> memberDescriptions;
    // The parameter names a registration gives, the same way (none: arg1, arg2, ...).
    std::map<std::string, std::vector<std::vector<std::string>>> parameterNames;

    // This class or one of its bases is `other`.
    bool IsA(const ClassInfo* other) const;
};

namespace lua_detail {

// The userdata of a host object. Engine objects (derived from Object) are
// held weakly unless the script owns them, and answer Alive() only while the
// object exists and is not destroyed.
struct HostBox {
    static constexpr uint64_t kMagic = 0x766c6d72626f7831ULL;
    uint64_t magic = kMagic;
    const ClassInfo* cls = nullptr;
    void* ptr = nullptr;
    Object* object = nullptr;
    std::shared_ptr<void> strong;
    std::weak_ptr<void> weak;

    bool Alive() const {
        if (!object)
            return true;
        if (!strong && weak.expired())
            return false;
        return !object->destroyed();
    }
};

// The host box at idx, or null when the value is anything else.
inline HostBox* ToBox(lua_State* L, int idx) {
    // Light userdata have no length, so the length test also rules them out. Boxes of
    // value types are longer: their value follows the box.
    auto* box = static_cast<HostBox*>(lua_touserdata(L, idx));
    if (!box || lua_rawlen(L, idx) < sizeof(HostBox))
        return nullptr;
    return box->magic == HostBox::kMagic ? box : nullptr;
}

// The box's pointer seen as `target` (its class or a base), or null.
void* CastBox(const HostBox& box, const ClassInfo* target);

void* CheckSelfSlow(lua_State* L, const ClassInfo* cls, const std::string& qualifiedName);
// The object a member was called on, as `cls`; raises "bad self for <Class>.<name>".
inline void* CheckSelf(lua_State* L, const ClassInfo* cls, const std::string& qualifiedName) {
    HostBox* box = ToBox(L, 1);
    if (box && box->cls == cls && box->Alive())
        return box->ptr;
    return CheckSelfSlow(L, cls, qualifiedName);
}

// How well the value at idx fits a host parameter of class cls: 3 exact class, 2 a derived class,
// 1 nil where null is allowed, 0 no fit.
int ScoreHost(lua_State* L, int idx, const ClassInfo* cls, bool nullable);
// The host pointer at idx as cls (null for nil when nullable); throws ConversionError.
void* CheckHost(lua_State* L, int idx, const ClassInfo* cls, bool nullable);
// The owning handle of the box at idx, pointing at `adjusted` (null when borrowed).
std::shared_ptr<void> ShareHost(lua_State* L, int idx, void* adjusted);

// Pushes a new box of a value type and returns where its value goes (uninitialised).
void* NewValueBox(lua_State* L, const ClassInfo* cls);

// Pushes a host object. `strong` makes Lua a co-owner; without it an engine
// object is held weakly and any other object is borrowed. Objects of value types
// are copied into the box.
void PushBox(lua_State* L, const ClassInfo* cls, void* ptr, std::shared_ptr<void> strong);
void PushObject(lua_State* L, Object* object, const ClassInfo* staticClass,
                std::shared_ptr<void> strong);
// Pushes a member object (a field) that lives as long as the object at ownerIndex.
void PushMember(lua_State* L, const ClassInfo* cls, void* member, int ownerIndex);
// Pushes an object that lives inside the engine object `owner` (held weakly through it).
void PushMemberOf(lua_State* L, const ClassInfo* cls, void* member, Object& owner);

// The registered class of a C++ type, or a LuaError naming the type.
const ClassInfo* RequireClass(lua_State* L, int typeId, const std::type_info& type);
const ClassInfo* FindClass(lua_State* L, int typeId);

// A table converted to an interface through its registered bridge factory (null if none).
std::shared_ptr<void> MakeBridge(lua_State* L, int idx, int interfaceTypeId);
bool HasBridge(lua_State* L, int interfaceTypeId);

// Global IsNull(v) and the IsNull() member of every host object: true for
// nil and for engine objects that are gone or destroyed.
int IsNull(lua_State* L);

// Implemented by the bridges that wrap a Lua table as a host interface, so
// that handing the interface back to Lua gives the table itself.
class BridgeBase {
  public:
    virtual ~BridgeBase() = default;
    virtual void PushTable(lua_State* L) const = 0;
};

// "integer expected, got string", with what the value at idx is.
[[noreturn]] void ThrowMismatch(lua_State* L, int idx, const std::string& expected);
std::string DescribeValue(lua_State* L, int idx);

}  // namespace lua_detail
}  // namespace velmor
