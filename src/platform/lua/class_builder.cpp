/*
 * Builds the Lua tables behind registered classes and enumerations and ties them to their C++
 * records. CreateClass comes first: it makes a members table, a statics table and two metatables,
 * whose registry references ClassInfo keeps; the later calls fill these tables and extend the same
 * ClassInfo. A property is stored as a light userdata among ordinary functions and values, which
 * is how the __index and __newindex handlers tell it apart. The closures hold raw pointers to the
 * records, so those must keep their address for as long as scripts can call them.
 */
#include "platform/lua/class_builder.h"

#include <cstdio>

namespace velmor::lua_detail {

namespace {

// Errors of the bridge carry no position: scripts see the message as the host words it.
[[noreturn]] int Raise(lua_State* L, const char* format, const char* a, const char* b = "") {
    lua_pushfstring(L, format, a, b);
    lua_error(L);
    // lua_error does not return; the throw only keeps the [[noreturn]] promise visible to the
    // compiler.
    throw LuaError("unreachable");
}

void PushRef(lua_State* L, int ref) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
}

int NewRefTable(lua_State* L) {
    lua_newtable(L);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// __index of instances with properties: methods come back as they are,
// properties run their getter.
int InstanceIndex(lua_State* L) {
    // Upvalue 1 is the members table. The lookup is not raw, so it follows the chain that SetBase
    // builds and finds inherited members; an unknown key comes back as nil.
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA)
        return 1;
    auto* property = static_cast<const PropertyInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return Protect(L, [&] { return property->Get(L); });
}

// lua_tostring would convert a number key in place, so only real strings are read. For obj[1] = x
// the message names the key "(number)".
std::string KeyText(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TSTRING)
        return lua_tostring(L, idx);
    return std::string("(") + luaL_typename(L, idx) + ")";
}

// Shared by both __newindex handlers; upvalue 2 is the class record used in the messages. Instance
// lookups follow the base classes, static ones are raw because SetBase links the members tables
// only.
int NewIndex(lua_State* L, int membersUpvalue, bool isStatic) {
    auto* cls = static_cast<const ClassInfo*>(lua_touserdata(L, lua_upvalueindex(2)));
    lua_pushvalue(L, 2);
    int found = isStatic ? lua_rawget(L, lua_upvalueindex(membersUpvalue))
                         : lua_gettable(L, lua_upvalueindex(membersUpvalue));
    return Protect(L, [&] {
        // A method or constant is found but is no light userdata, so assigning to it fails with a
        // different message than an unknown name does.
        if (found != LUA_TLIGHTUSERDATA)
            throw LuaError(
                "cannot set " + cls->name + "." + KeyText(L, 2) +
                (found == LUA_TNIL ? ": no such field or property" : ": not a field or property"));
        auto* property = static_cast<const PropertyInfo*>(lua_touserdata(L, -1));
        lua_pop(L, 1);
        if (property->readOnly)
            throw LuaError(property->qualifiedName + " is read-only");
        // The arguments of __newindex are object, key and value, so 3 is the value being assigned.
        property->Set(L, 3);
        return 0;
    });
}

int InstanceNewIndex(lua_State* L) {
    return NewIndex(L, 1, false);
}
int StaticNewIndex(lua_State* L) {
    return NewIndex(L, 1, true);
}

int StaticIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA)
        return 1;
    auto* property = static_cast<const PropertyInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return Protect(L, [&] { return property->Get(L); });
}

int CollectBox(lua_State* L) {
    HostCallScope scope(L);  // the object's destructor may call into Lua
    if (HostBox* box = ToBox(L, 1)) {
        // Lua owns and frees the userdata's memory, so only the destructor is run here, not
        // delete.
        box->~HostBox();
        box->magic = 0;
    }
    return 0;
}

// Handles on an engine object are equal whatever class they see it as; a member (a
// transform) is equal to handles on the same member only, not to its object's.
bool SameHost(const HostBox& a, const HostBox& b) {
    bool aIsObject = a.cls->toObject != nullptr;
    if (aIsObject != (b.cls->toObject != nullptr))
        return false;
    // One object can have different addresses when seen as different classes, so object handles
    // compare `object` and not `ptr`. Members have just their own address to go by.
    return aIsObject ? a.object == b.object : a.ptr == b.ptr;
}

int EqualBoxes(lua_State* L) {
    HostBox* a = ToBox(L, 1);
    HostBox* b = ToBox(L, 2);
    // Lua may call __eq with a userdata of another library as one operand; ToBox then gives null
    // and the two are unequal.
    lua_pushboolean(L, a && b && SameHost(*a, *b));
    return 1;
}

int BoxToString(lua_State* L) {
    HostBox* box = ToBox(L, 1);
    if (!box)
        Raise(L, "bad self for %s%s", "__tostring");
    lua_pushfstring(L, "%s: %p%s", box->cls->name.c_str(), box->ptr,
                    box->Alive() ? "" : " (destroyed)");
    return 1;
}

int NoConstructor(lua_State* L) {
    Raise(L, "%s does not have a constructor!", lua_tostring(L, lua_upvalueindex(1)));
}

// Without instance properties __index is the members table itself, and Lua finds methods without
// calling into C++. With them it has to be the closure, or scripts would get the light userdata
// instead of the property's value. Call this again whenever hasInstanceProperties changes.
void SetInstanceIndex(lua_State* L, ClassInfo& info) {
    PushRef(L, info.metatableRef);
    if (info.hasInstanceProperties) {
        PushRef(L, info.membersRef);
        lua_pushcclosure(L, &InstanceIndex, 1);
    } else {
        PushRef(L, info.membersRef);
    }
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
}

void SetStaticIndex(lua_State* L, ClassInfo& info) {
    PushRef(L, info.classMetatableRef);
    PushRef(L, info.staticsRef);
    if (info.hasStaticProperties)
        lua_pushcclosure(L, &StaticIndex, 1);
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
}

// Classes whose members come from `info` switch to the property-aware __index too.
void MarkInstanceProperties(LuaEnv& env, ClassInfo& info) {
    // Stopping here relies on a rule: once a class is marked, its derived classes are marked too.
    // SetBase keeps it for classes that are linked later.
    if (info.hasInstanceProperties)
        return;
    info.hasInstanceProperties = true;
    SetInstanceIndex(env.state(), info);
    for (ClassInfo* derived : info.derived)
        MarkInstanceProperties(env, *derived);
}

// Covers both ways to construct, Class.New(...) and Class(...), with one closure that carries the
// class name for its message. AddConstructor later replaces both entries.
void SetNoConstructor(lua_State* L, ClassInfo& info) {
    PushRef(L, info.staticsRef);
    lua_pushstring(L, info.name.c_str());
    lua_pushcclosure(L, &NoConstructor, 1);
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, "New");
    PushRef(L, info.classMetatableRef);
    lua_insert(L, -2);
    lua_setfield(L, -2, "__call");
    lua_pop(L, 2);
}

}  // namespace

// Consumes the value on top of the stack, also when it throws. "A.B.C" goes into the statics of
// class "A.B" under "C", so an outer class has to be registered before anything nested in it.
void PlaceNamed(LuaEnv& env, const std::string& name) {
    lua_State* L = env.state();
    auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        lua_setglobal(L, name.c_str());
        return;
    }
    std::string outer = name.substr(0, dot);
    const ClassInfo* outerInfo = env.FindClassByName(outer);
    if (!outerInfo) {
        lua_pop(L, 1);
        throw LuaError("the outer class of " + name + " is not registered");
    }
    PushRef(L, outerInfo->staticsRef);
    lua_insert(L, -2);
    lua_setfield(L, -2, name.substr(dot + 1).c_str());
    lua_pop(L, 1);
}

ClassInfo& CreateClass(LuaEnv& env, std::unique_ptr<ClassInfo> created, bool placed) {
    lua_State* L = env.state();
    if (!L)
        ThrowClosed();
    // Reserves room before the first push; Lua does not check the stack limit in its push
    // functions.
    if (!lua_checkstack(L, 8))
        throw LuaError("Lua stack overflow");
    StackRestore restore(L);
    created->placed = placed;
    // From here on env holds the record. The metatables below capture its address, so they can be
    // built only after this call.
    ClassInfo& info = env.AddClass(std::move(created));
    info.membersRef = NewRefTable(L);
    info.staticsRef = NewRefTable(L);

    PushRef(L, info.membersRef);
    lua_pushcfunction(L, &IsNull);
    lua_setfield(L, -2, "IsNull");
    lua_pop(L, 1);

    lua_newtable(L);
    lua_pushstring(L, info.name.c_str());
    lua_setfield(L, -2, "__name");
    lua_pushcfunction(L, &CollectBox);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, &EqualBoxes);
    lua_setfield(L, -2, "__eq");
    lua_pushcfunction(L, &BoxToString);
    lua_setfield(L, -2, "__tostring");
    // The upvalue order is fixed by NewIndex: first the table to search, then the class record.
    PushRef(L, info.membersRef);
    lua_pushlightuserdata(L, &info);
    lua_pushcclosure(L, &InstanceNewIndex, 2);
    lua_setfield(L, -2, "__newindex");
    info.metatableRef = luaL_ref(L, LUA_REGISTRYINDEX);
    SetInstanceIndex(L, info);

    lua_newtable(L);
    // ClassOfTable reads this entry to get from a class table back to its record.
    lua_pushlightuserdata(L, &info);
    lua_setfield(L, -2, "__class");
    PushRef(L, info.staticsRef);
    lua_pushlightuserdata(L, &info);
    lua_pushcclosure(L, &StaticNewIndex, 2);
    lua_setfield(L, -2, "__newindex");
    info.classMetatableRef = luaL_ref(L, LUA_REGISTRYINDEX);
    SetStaticIndex(L, info);
    SetNoConstructor(L, info);

    // The class table itself stays empty, so each read and write of a static member reaches the
    // metatable. An unplaced class leaves this table on the stack for restore to drop.
    lua_newtable(L);
    PushRef(L, info.classMetatableRef);
    lua_setmetatable(L, -2);
    if (placed)
        PlaceNamed(env, info.name);
    return info;
}

void SetMetamethod(LuaEnv& env, ClassInfo& info, const char* name, lua_CFunction fn) {
    lua_State* L = env.state();
    PushRef(L, info.metatableRef);
    lua_pushcfunction(L, fn);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void AddFunction(LuaEnv& env, ClassInfo& info, const std::string& name, bool method,
                 std::unique_ptr<Callable> callable) {
    lua_State* L = env.state();
    StackRestore restore(L);
    auto& functions = method ? info.instanceFunctions : info.staticFunctions;
    // Creates the entry for the first overload and finds it again for later ones, so registering a
    // name twice adds an overload instead of replacing the function.
    FunctionEntry& entry = functions[name];
    entry.owner = &info;
    entry.qualifiedName = info.name + "." + name;
    entry.method = method;
    entry.overloads.push_back(std::move(callable));
    PushRef(L, method ? info.membersRef : info.staticsRef);
    // A single overload is bound straight to its callable, with no choice to make at call time.
    // The second registration rebinds the name to CallOverloads with the whole entry. The callable
    // is held by pointer, so growth of the vector does not move it.
    if (entry.overloads.size() == 1) {
        lua_pushlightuserdata(L, entry.overloads.front().get());
        lua_pushcclosure(L, method ? &CallMethod : &CallStatic, 1);
    } else {
        lua_pushlightuserdata(L, &entry);
        lua_pushcclosure(L, &CallOverloads, 1);
    }
    lua_setfield(L, -2, name.c_str());
}

void AddConstructor(LuaEnv& env, ClassInfo& info, std::unique_ptr<Callable> callable) {
    // Must come first: it creates the "New" entry whose address __call captures below. As __call
    // holds the entry and not one callable, it also covers constructors added later.
    AddFunction(env, info, "New", false, std::move(callable));
    info.constructible = true;
    lua_State* L = env.state();
    StackRestore restore(L);
    PushRef(L, info.classMetatableRef);
    lua_pushlightuserdata(L, &info.staticFunctions["New"]);
    lua_pushcclosure(L, &CallConstructor, 1);
    lua_setfield(L, -2, "__call");
}

namespace {

// Lua passes the operand of a unary minus twice, so the number of arguments on the stack does not
// tell unary from binary; the count is stated here. The symbol is what the reference prints.
struct OperatorShape {
    const char* name;
    const char* symbol;
    int operands;
};
constexpr OperatorShape kOperators[] = {
    {"__add", "+", 2},
    {"__sub", "-", 2},
    {"__mul", "*", 2},
    {"__div", "/", 2},
    {"__unm", "-", 1},
    {"__eq", "==", 2},
    {"__tostring", "tostring", 1},
};

}  // namespace

void AddOperator(LuaEnv& env, ClassInfo& info, const std::string& name,
                 std::unique_ptr<Callable> callable) {
    const OperatorShape* shape = nullptr;
    for (const auto& known : kOperators)
        if (name == known.name)
            shape = &known;
    // Thrown before info.operators is touched, so an unknown name leaves no empty entry behind.
    if (!shape)
        throw LuaError("not an operator the bridge binds: " + name);
    lua_State* L = env.state();
    StackRestore restore(L);
    OperatorEntry& entry = info.operators[name];
    entry.owner = &info;
    entry.qualifiedName = info.name + "." + name;
    entry.operands = shape->operands;
    entry.symbol = shape->symbol;
    entry.overloads.push_back(std::move(callable));
    // Binding __eq or __tostring replaces the default that CreateClass installed. The entry goes
    // into this class's metatable only; SetBase does not pass it on to derived classes.
    PushRef(L, info.metatableRef);
    lua_pushlightuserdata(L, &entry);
    lua_pushcclosure(L, &CallOperator, 1);
    lua_setfield(L, -2, name.c_str());
}

void AddRawFunction(LuaEnv& env, ClassInfo& info, const std::string& name, bool method,
                    lua_CFunction fn) {
    lua_State* L = env.state();
    StackRestore restore(L);
    PushRef(L, method ? info.membersRef : info.staticsRef);
    lua_pushcfunction(L, fn);
    lua_setfield(L, -2, name.c_str());
    info.rawFunctions.push_back({name, method});
}

void MakeValueType(LuaEnv& env, ClassInfo& info, size_t size) {
    info.valueSize = size;
    lua_State* L = env.state();
    StackRestore restore(L);
    PushRef(L, info.metatableRef);
    // Without __gc Lua frees these userdata without running CollectBox, so the values stored in
    // them must not depend on a destructor call.
    lua_pushnil(L);
    lua_setfield(L, -2, "__gc");
}

void AddProperty(LuaEnv& env, ClassInfo& info, const std::string& name, bool isStatic,
                 std::unique_ptr<PropertyInfo> property) {
    lua_State* L = env.state();
    StackRestore restore(L);
    PushRef(L, isStatic ? info.staticsRef : info.membersRef);
    // The pointer has to be taken before the move below empties `property`. It stays valid when
    // info.properties grows, since the vector holds owning pointers and not the objects.
    lua_pushlightuserdata(L, property.get());
    lua_setfield(L, -2, name.c_str());
    info.properties.push_back(std::move(property));
    // The static handler needs switching once and for this class alone, while an instance property
    // also affects each derived class.
    if (isStatic && !info.hasStaticProperties) {
        info.hasStaticProperties = true;
        SetStaticIndex(L, info);
    }
    if (!isStatic)
        MarkInstanceProperties(env, info);
}

// Expects the value on top of the stack and consumes it. It is stored as it is, so reads return it
// directly and assignments fail in NewIndex.
void AddConstant(LuaEnv& env, ClassInfo& info, const std::string& name) {
    lua_State* L = env.state();
    PushRef(L, info.staticsRef);
    lua_insert(L, -2);
    lua_setfield(L, -2, name.c_str());
    lua_pop(L, 1);
}

void SetBase(LuaEnv& env, ClassInfo& info, ClassInfo& base, void* (*toBase)(void*)) {
    lua_State* L = env.state();
    StackRestore restore(L);
    info.base = &base;
    base.derived.push_back(&info);
    info.toBase = toBase;
    PushRef(L, info.membersRef);
    // Members are not copied: a key missing in this class's table is looked up in the base's
    // table, which goes on to its own base in the same way. Members added to the base later are
    // therefore found too.
    lua_newtable(L);
    PushRef(L, base.membersRef);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    // Properties the base classes already have require the closure form of __index now; those
    // added afterwards reach this class through base.derived.
    for (const ClassInfo* c = &base; c; c = c->base) {
        if (c->hasInstanceProperties) {
            MarkInstanceProperties(env, info);
            break;
        }
    }
}

const ClassInfo* ClassOfTable(lua_State* L, int idx) {
    // lua_getmetatable pushes nothing when there is no metatable, so this return leaves the stack
    // balanced.
    if (lua_type(L, idx) != LUA_TTABLE || !lua_getmetatable(L, idx))
        return nullptr;
    lua_getfield(L, -1, "__class");
    // A script's own metatable may have a __class field of another type; it is ignored and the
    // result is null.
    auto* info = lua_type(L, -1) == LUA_TLIGHTUSERDATA
                     ? static_cast<const ClassInfo*>(lua_touserdata(L, -1))
                     : nullptr;
    lua_pop(L, 2);
    return info;
}

namespace {

// Runs only for keys absent from the values table, so a misspelt name raises an error instead of
// yielding nil. luaL_tolstring lets the message show keys that are not strings.
int EnumUnknown(lua_State* L) {
    auto* info = static_cast<const EnumInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    Raise(L, "%s has no value '%s'", info->name.c_str(), luaL_tolstring(L, 2, nullptr));
}

int EnumReadOnly(lua_State* L) {
    auto* info = static_cast<const EnumInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    Raise(L, "%s is read-only", info->name.c_str());
}

// SDKSystem(3) or SDKSystem("Quick"): the value, checked.
int EnumConvert(lua_State* L) {
    auto* info = static_cast<const EnumInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    // __call receives the enumeration table as argument 1, so the value is at 2. The exact type
    // decides: the string "3" is looked up as a name and never converted to a number.
    if (lua_type(L, 2) == LUA_TSTRING) {
        auto it = info->byName.find(std::string_view(lua_tostring(L, 2)));
        if (it != info->byName.end()) {
            lua_pushinteger(L, it->second);
            return 1;
        }
    } else if (lua_type(L, 2) == LUA_TNUMBER) {
        int isInteger = 0;
        // 3.0 is accepted as 3, while 3.5 leaves isInteger at 0 and ends in the error below.
        lua_Integer v = lua_tointegerx(L, 2, &isInteger);
        if (isInteger && info->byValue.count(v)) {
            lua_pushinteger(L, v);
            return 1;
        }
    }
    Raise(L, "%s has no value %s", info->name.c_str(), luaL_tolstring(L, 2, nullptr));
}

int EnumPairs(lua_State* L) {
    auto* info = static_cast<const EnumInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    lua_getglobal(L, "next");
    // The enumeration table is empty, so iteration has to run over the values table behind it.
    PushRef(L, info->valuesRef);
    lua_pushnil(L);
    return 3;
}

}  // namespace

// Uses two tables: one holds the values, the other is an empty front that scripts see. Because the
// front has no keys, __newindex fires even for names that exist, which keeps them from being
// overwritten.
void CreateEnumTable(LuaEnv& env, EnumInfo& info) {
    lua_State* L = env.state();
    StackRestore restore(L);
    lua_newtable(L);
    lua_newtable(L);
    lua_pushlightuserdata(L, &info);
    lua_pushcclosure(L, &EnumUnknown, 1);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    info.valuesRef = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    lua_newtable(L);
    PushRef(L, info.valuesRef);
    lua_setfield(L, -2, "__index");
    const std::pair<const char*, lua_CFunction> metamethods[] = {
        {"__newindex", &EnumReadOnly}, {"__call", &EnumConvert}, {"__pairs", &EnumPairs}};
    for (const auto& [name, fn] : metamethods) {
        lua_pushlightuserdata(L, &info);
        lua_pushcclosure(L, fn, 1);
        lua_setfield(L, -2, name);
    }
    lua_setmetatable(L, -2);
    PlaceNamed(env, info.name);
}

void AddEnumValue(LuaEnv& env, EnumInfo& info, const std::string& name, lua_Integer value) {
    info.byName[name] = value;
    // emplace does not overwrite, unlike the assignment above. With A = 1 and then B = 1, both
    // names give 1, and the entry for 1 keeps the name A.
    info.byValue.emplace(value, name);
    lua_State* L = env.state();
    PushRef(L, info.valuesRef);
    lua_pushinteger(L, value);
    lua_setfield(L, -2, name.c_str());
    lua_pop(L, 1);
}

}  // namespace velmor::lua_detail
