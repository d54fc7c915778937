/*
 * Wraps host objects in Lua userdata boxes and turns boxes back into typed C++ pointers. On the
 * way out, the push functions copy a value type into its box or store a pointer that is co-owned,
 * weakly held or borrowed; a registry table lets a live engine object come back as the box it
 * already has. On the way in, ToBox recognises a box, CastBox climbs to the wanted class, and
 * Alive() is asked before the pointer is returned. Failures are thrown as C++ exceptions.
 */
#include "platform/lua/class_info.h"

#include <atomic>
#include <cstring>
#include <new>

#include "platform/lua/lua_env.h"

namespace velmor {

bool ClassInfo::IsA(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == other)
            return true;
    return false;
}

namespace lua_detail {

// Counting starts at 1, so no type gets the 0 that a fresh ClassInfo carries.
int NextTypeId() {
    static std::atomic<int> next{1};
    return next++;
}

// Applies one toBase per step, since a base may sit at another address than the derived object:
// from C through B to A, C's cast runs first, then B's. A class without toBase still matches
// itself but ends the climb.
void* CastBox(const HostBox& box, const ClassInfo* target) {
    void* p = box.ptr;
    for (const ClassInfo* c = box.cls; c; c = c->base) {
        if (c == target)
            return p;
        if (!c->toBase)
            return nullptr;
        p = c->toBase(p);
    }
    return nullptr;
}

// Reached from CheckSelf when the box is not exactly of class cls or not alive, so inherited
// members called on derived objects pass through here as well.
void* CheckSelfSlow(lua_State* L, const ClassInfo* cls, const std::string& qualifiedName) {
    HostBox* box = ToBox(L, 1);
    void* self = box ? CastBox(*box, cls) : nullptr;
    if (!self)
        throw LuaError("bad self for " + qualifiedName);
    if (!box->Alive())
        throw LuaError("attempt to use " + qualifiedName + " of a destroyed " + box->cls->name);
    return self;
}

int ScoreHost(lua_State* L, int idx, const ClassInfo* cls, bool nullable) {
    if (lua_type(L, idx) <= LUA_TNIL)
        return nullable ? 1 : 0;
    HostBox* box = ToBox(L, idx);
    if (!box || !box->cls->IsA(cls))
        return 0;
    // A destroyed object scores like nil here, but CheckHost throws for it even when nullable is
    // set.
    if (!box->Alive())
        return nullable ? 1 : 0;
    return box->cls == cls ? 3 : 2;
}

void* CheckHost(lua_State* L, int idx, const ClassInfo* cls, bool nullable) {
    if (lua_type(L, idx) <= LUA_TNIL) {
        if (nullable)
            return nullptr;
        ThrowMismatch(L, idx, cls->name);
    }
    HostBox* box = ToBox(L, idx);
    void* p = box ? CastBox(*box, cls) : nullptr;
    if (!p)
        ThrowMismatch(L, idx, cls->name);
    if (!box->Alive())
        throw ConversionError(cls->name + " expected, got a destroyed " + box->cls->name);
    return p;
}

std::shared_ptr<void> ShareHost(lua_State* L, int idx, void* adjusted) {
    HostBox* box = ToBox(L, idx);
    if (!box)
        return nullptr;
    // The aliasing constructor shares the owner's reference count while pointing at `adjusted`, so
    // no second control block arises.
    if (box->strong)
        return std::shared_ptr<void>(box->strong, adjusted);
    if (auto locked = box->weak.lock())
        return std::shared_ptr<void>(locked, adjusted);
    return nullptr;
}

namespace {

HostBox* NewBox(lua_State* L, const ClassInfo* cls) {
    auto* box = new (lua_newuserdatauv(L, sizeof(HostBox), 0)) HostBox();
    box->cls = cls;
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls->metatableRef);
    lua_setmetatable(L, -2);
    return box;
}

}  // namespace

void* NewValueBox(lua_State* L, const ClassInfo* cls) {
    auto* box = new (lua_newuserdatauv(L, sizeof(HostBox) + cls->valueSize, 0)) HostBox();
    box->cls = cls;
    box->ptr = box + 1;
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls->metatableRef);
    lua_setmetatable(L, -2);
    return box->ptr;
}

void PushBox(lua_State* L, const ClassInfo* cls, void* ptr, std::shared_ptr<void> strong) {
    if (cls->toObject) {
        PushObject(L, cls->toObject(ptr), cls, std::move(strong));
        return;
    }
    // The bytes go over with memcpy, so a value type must be trivially copyable; `strong` is
    // dropped because the copy needs no owner.
    if (cls->valueSize) {
        std::memcpy(NewValueBox(L, cls), ptr, cls->valueSize);
        return;
    }
    HostBox* box = NewBox(L, cls);
    box->ptr = ptr;
    box->strong = std::move(strong);
}

void PushObject(lua_State* L, Object* object, const ClassInfo* staticClass,
                std::shared_ptr<void> strong) {
    LuaEnv& env = LuaEnv::From(L);
    // Looks up the dynamic type, so an object passed through a base pointer gets a box of its real
    // class when that is registered with a fromObject cast.
    const ClassInfo* cls = env.FindClass(typeid(*object));
    if (!cls || !cls->fromObject)
        cls = staticClass;
    lua_rawgeti(L, LUA_REGISTRYINDEX, env.objectCacheRef());
    int cache = lua_gettop(L);
    lua_rawgetp(L, cache, object);
    HostBox* cached = ToBox(L, -1);
    // The address alone proves little, since a new object can reuse that of a dead one; Alive() is
    // then false for the old box.
    if (cached && cached->object == object && cached->cls == cls && cached->Alive()) {
        if (strong && !cached->strong)
            cached->strong = std::move(strong);
        lua_remove(L, cache);
        return;
    }
    lua_pop(L, 1);
    std::weak_ptr<Object> weak = object->weak_from_this();
    // A weak box with no owner behind it would read as destroyed at once, hence the throw.
    if (!strong && weak.expired())
        throw LuaError("a " + cls->name +
                       " that no shared pointer owns cannot be handed to scripts");
    HostBox* box = NewBox(L, cls);
    box->ptr = cls->fromObject(object);
    box->object = object;
    box->strong = std::move(strong);
    box->weak = weak;
    lua_pushvalue(L, -1);
    lua_rawsetp(L, cache, object);
    lua_remove(L, cache);
}

void PushMember(lua_State* L, const ClassInfo* cls, void* member, int ownerIndex) {
    if (cls->valueSize) {
        std::memcpy(NewValueBox(L, cls), member, cls->valueSize);
        return;
    }
    HostBox* owner = ToBox(L, ownerIndex);
    std::shared_ptr<void> strong;
    std::weak_ptr<void> weak;
    // The member follows its owner's lifetime: a strong owner is kept alive by the new box, a weak
    // one is only watched, and copying `object` lets Alive() fail together with an engine owner.
    if (owner && owner->strong) {
        strong = std::shared_ptr<void>(owner->strong, member);
    } else if (owner) {
        if (auto locked = owner->weak.lock())
            weak = std::shared_ptr<void>(locked, member);
    }
    HostBox* box = NewBox(L, cls);
    box->ptr = member;
    box->object = owner ? owner->object : nullptr;
    box->strong = std::move(strong);
    box->weak = std::move(weak);
}

void PushMemberOf(lua_State* L, const ClassInfo* cls, void* member, Object& owner) {
    std::weak_ptr<void> weak;
    if (auto locked = owner.weak_from_this().lock())
        weak = std::shared_ptr<void>(locked, member);
    HostBox* box = NewBox(L, cls);
    box->ptr = member;
    box->object = &owner;
    box->weak = std::move(weak);
}

const ClassInfo* FindClass(lua_State* L, int typeId) {
    return LuaEnv::From(L).FindClass(typeId);
}

const ClassInfo* RequireClass(lua_State* L, int typeId, const std::type_info& type) {
    if (const ClassInfo* info = LuaEnv::From(L).FindClass(typeId))
        return info;
    throw LuaError("the type " + ShortTypeName(type) + " is not registered with the Lua bridge");
}

const EnumInfo* FindEnum(lua_State* L, int typeId) {
    return LuaEnv::From(L).FindEnum(typeId);
}

std::shared_ptr<void> MakeBridge(lua_State* L, int idx, int interfaceTypeId) {
    const LuaEnv::BridgeFactory* factory = LuaEnv::From(L).FindBridgeFactory(interfaceTypeId);
    if (!factory)
        return nullptr;
    return (*factory)(LuaTable(LuaRef::FromStack(L, idx)));
}

bool HasBridge(lua_State* L, int interfaceTypeId) {
    return LuaEnv::From(L).FindBridgeFactory(interfaceTypeId) != nullptr;
}

int IsNull(lua_State* L) {
    if (lua_type(L, 1) <= LUA_TNIL) {
        lua_pushboolean(L, 1);
        return 1;
    }
    HostBox* box = ToBox(L, 1);
    lua_pushboolean(L, box && !box->Alive());
    return 1;
}

std::string DescribeValue(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TNONE)
        return "no value";
    if (HostBox* box = ToBox(L, idx))
        return box->cls->name;
    return luaL_typename(L, idx);
}

// Inside Binding the ConversionError is caught and rethrown as a LuaError that names the argument
// position.
void ThrowMismatch(lua_State* L, int idx, const std::string& expected) {
    throw ConversionError(expected + " expected, got " + DescribeValue(L, idx));
}

}  // namespace lua_detail
}  // namespace velmor
