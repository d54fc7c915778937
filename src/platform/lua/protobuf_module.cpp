/*
 * Gives Lua scripts protobuf encoding and decoding without generated classes. Scripts first
 * register serialized descriptor sets, which fill a descriptor pool; encode and decode then look a
 * message type up by name, build a dynamic message and copy between it and Lua tables through
 * reflection. FillMessage and PushMessage are the two recursive directions, one per message level,
 * with StoreValue and PushValue handling single values. The module's functions share one Codec
 * through an upvalue, so a type must be registered before it is used. Bad input is reported by
 * throwing LuaError.
 */
#include "platform/lua/protobuf_module.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/lua/lua_callable.h"
#include "platform/lua/lua_error.h"

namespace velmor {

namespace {

namespace pb = google::protobuf;

// Deeper tables are refused, which also stops a table that contains itself.
constexpr int kMaxDepth = 64;

// The descriptors and message prototypes of one opened module. The factory's prototypes refer to
// descriptors in the pool, so the factory is declared second and therefore destroyed first. The
// pool starts empty with no fallback: even the standard google/protobuf imports have to be
// registered.
struct Codec {
    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory{&pool};
};

// Works only inside functions that luaL_setfuncs gave the codec userdata as first upvalue. The
// userdata holds a pointer to the Codec, hence the double dereference.
Codec& CodecOf(lua_State* L) {
    return **static_cast<Codec**>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Gathers the pool's complaints about one file into a single line, so that they can go into the
// LuaError thrown by Register.
class CollectErrors : public pb::DescriptorPool::ErrorCollector {
  public:
    void AddError(const std::string& filename, const std::string& element, const pb::Message*,
                  ErrorLocation, const std::string& message) override {
        if (!text.empty())
            text += "; ";
        text += filename + ": " + (element.empty() ? "" : element + ": ") + message;
    }
    std::string text;
};

// Numbers are refused although Lua would convert them. The explicit length keeps zero bytes, which
// serialized messages often contain.
std::string StringArg(lua_State* L, int idx, const char* function) {
    if (lua_type(L, idx) != LUA_TSTRING)
        throw LuaError("bad argument #" + std::to_string(idx) + " to '" + function +
                       "' (string expected, got " + luaL_typename(L, idx) + ")");
    size_t len = 0;
    const char* s = lua_tolstring(L, idx, &len);
    return std::string(s, len);
}

// The name is the full one with its package, such as 'game.Player'. The returned descriptor
// belongs to the pool.
const pb::Descriptor& FindType(Codec& codec, const std::string& name) {
    const pb::Descriptor* d = codec.pool.FindMessageTypeByName(name);
    if (!d)
        throw LuaError("unknown message type '" + name + "'");
    return *d;
}

// For the key or value of a map this names the entry type protobuf generates: a bad key in map
// field tags of pkg.User reads "field 'key' of pkg.User.TagsEntry".
std::string FieldName(const pb::FieldDescriptor& f) {
    return "field '" + f.name() + "' of " + f.containing_type()->full_name();
}

[[noreturn]] void BadValue(lua_State* L, int idx, const pb::FieldDescriptor& f,
                           const char* expected) {
    throw LuaError(FieldName(f) + ": " + expected + " expected, got " + luaL_typename(L, idx));
}

// Accepts a float with an integral value, so 3.0 gives 3, while 3.5 and the string "3" are
// refused. Both bounds are inclusive; callers pick them so that their narrowing cast keeps the
// value.
lua_Integer ToInteger(lua_State* L, int idx, const pb::FieldDescriptor& f, lua_Integer min,
                      lua_Integer max) {
    int isInteger = 0;
    lua_Integer v = lua_type(L, idx) == LUA_TNUMBER ? lua_tointegerx(L, idx, &isInteger) : 0;
    if (!isInteger)
        BadValue(L, idx, f, "integer");
    if (v < min || v > max)
        throw LuaError(FieldName(f) + ": integer " + std::to_string(v) + " out of range");
    return v;
}

double ToNumber(lua_State* L, int idx, const pb::FieldDescriptor& f) {
    if (lua_type(L, idx) != LUA_TNUMBER)
        BadValue(L, idx, f, "number");
    return lua_tonumber(L, idx);
}

// Takes a value name or a number and returns the number.
int ToEnum(lua_State* L, int idx, const pb::FieldDescriptor& f) {
    const pb::EnumDescriptor& e = *f.enum_type();
    if (lua_type(L, idx) == LUA_TSTRING) {
        const pb::EnumValueDescriptor* v = e.FindValueByName(lua_tostring(L, idx));
        if (!v)
            throw LuaError(FieldName(f) + ": unknown value '" + lua_tostring(L, idx) +
                           "' of enum " + e.full_name());
        return v->number();
    }
    auto n = static_cast<int>(ToInteger(L, idx, f, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
    // A proto2 enum is closed, so a number it does not declare is refused; for other syntaxes the
    // number is stored as it is, and PushValue hands it back as an integer.
    bool closed = e.file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO2;
    if (closed && !e.FindValueByNumber(n))
        throw LuaError(FieldName(f) + ": unknown value " + std::to_string(n) + " of enum " +
                       e.full_name());
    return n;
}

std::string ToBytes(lua_State* L, int idx, const pb::FieldDescriptor& f) {
    if (lua_type(L, idx) != LUA_TSTRING)
        BadValue(L, idx, f, "string");
    size_t len = 0;
    const char* s = lua_tolstring(L, idx, &len);
    return std::string(s, len);
}

void FillMessage(lua_State* L, int idx, pb::Message& m, Codec& codec, int depth);

void CheckTable(lua_State* L, int idx, const pb::FieldDescriptor& f) {
    if (lua_type(L, idx) != LUA_TTABLE)
        BadValue(L, idx, f, "table");
}

// Stores one value of field f (set for a singular field, appended for a repeated one).
void StoreValue(lua_State* L, int idx, pb::Message& m, const pb::FieldDescriptor& f, Codec& codec,
                int depth) {
    const pb::Reflection& r = *m.GetReflection();
    // The key and value fields of a map entry are singular, so FillMap's calls take the Set
    // branch.
    const bool add = f.is_repeated();
    constexpr auto i32min = std::numeric_limits<int32_t>::min(),
                   i32max = std::numeric_limits<int32_t>::max();
    constexpr auto i64min = std::numeric_limits<lua_Integer>::min(),
                   i64max = std::numeric_limits<lua_Integer>::max();
    // cpp_type groups the wire variants: int32, sint32 and sfixed32 fields, for instance, share
    // one case.
    switch (f.cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: {
            auto v = static_cast<int32_t>(ToInteger(L, idx, f, i32min, i32max));
            add ? r.AddInt32(&m, &f, v) : r.SetInt32(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_INT64: {
            auto v = static_cast<int64_t>(ToInteger(L, idx, f, i64min, i64max));
            add ? r.AddInt64(&m, &f, v) : r.SetInt64(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_UINT32: {
            // The lower bound 0 refuses negative numbers here, unlike in the 64-bit unsigned case.
            auto v = static_cast<uint32_t>(
                ToInteger(L, idx, f, 0, std::numeric_limits<uint32_t>::max()));
            add ? r.AddUInt32(&m, &f, v) : r.SetUInt32(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_UINT64: {
            // Lua integers carry the 64 bits; values above 2^63-1 read back as negative integers.
            auto v = static_cast<uint64_t>(ToInteger(L, idx, f, i64min, i64max));
            add ? r.AddUInt64(&m, &f, v) : r.SetUInt64(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: {
            double v = ToNumber(L, idx, f);
            add ? r.AddDouble(&m, &f, v) : r.SetDouble(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_FLOAT: {
            // Narrowing rounds to the nearest float, so 0.1 does not read back as exactly the same
            // Lua number.
            auto v = static_cast<float>(ToNumber(L, idx, f));
            add ? r.AddFloat(&m, &f, v) : r.SetFloat(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_BOOL: {
            if (lua_type(L, idx) != LUA_TBOOLEAN)
                BadValue(L, idx, f, "boolean");
            bool v = lua_toboolean(L, idx);
            add ? r.AddBool(&m, &f, v) : r.SetBool(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_ENUM: {
            int v = ToEnum(L, idx, f);
            add ? r.AddEnumValue(&m, &f, v) : r.SetEnumValue(&m, &f, v);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_STRING: {
            // Covers both string and bytes fields, which share this C++ type.
            std::string v = ToBytes(L, idx, f);
            add ? r.AddString(&m, &f, std::move(v)) : r.SetString(&m, &f, std::move(v));
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
            CheckTable(L, idx, f);
            // Asking for the submessage already marks it present, so an empty table encodes as a
            // set but empty message. Passing the factory makes nested messages come from the same
            // prototypes as the outer one.
            pb::Message* sub = add ? r.AddMessage(&m, &f, &codec.factory)
                                   : r.MutableMessage(&m, &f, &codec.factory);
            FillMessage(L, idx, *sub, codec, depth + 1);
            break;
        }
    }
}

// Reflection shows a map as a repeated field of entry messages, so each Lua pair becomes one added
// entry with its key and value stored separately. The index must be absolute, because the loop
// pushes onto the stack.
void FillMap(lua_State* L, int idx, pb::Message& m, const pb::FieldDescriptor& f, Codec& codec,
             int depth) {
    CheckTable(L, idx, f);
    const pb::FieldDescriptor& key = *f.message_type()->map_key();
    const pb::FieldDescriptor& value = *f.message_type()->map_value();
    lua_pushnil(L);
    while (lua_next(L, idx)) {
        pb::Message* entry = m.GetReflection()->AddMessage(&m, &f, &codec.factory);
        // StoreValue reads the top of the stack, so the key is copied there. Popping the copy
        // brings the value back to the top and leaves the original key for lua_next.
        lua_pushvalue(L, -2);
        StoreValue(L, lua_gettop(L), *entry, key, codec, depth);
        lua_pop(L, 1);
        // A message inside a map counts as two levels: from depth 0 the value is stored at depth 1
        // and FillMessage runs it at depth 2.
        StoreValue(L, lua_gettop(L), *entry, value, codec, depth + 1);
        lua_pop(L, 1);
    }
}

// Copies a table's pairs into m, looking each key up as a field name. Fields missing from the
// table stay unset, and an unknown name is an error rather than being skipped.
void FillMessage(lua_State* L, int idx, pb::Message& m, Codec& codec, int depth) {
    const pb::Descriptor& d = *m.GetDescriptor();
    // The outermost message has depth 0, so depth 64 still passes and 65 is refused.
    if (depth > kMaxDepth)
        throw LuaError("message " + d.full_name() + " nested too deep");
    idx = lua_absindex(L, idx);
    // One level uses at most five slots: its key and value, then a map's key, value and key copy.
    // Nested messages reserve their own.
    luaL_checkstack(L, 6, "message nested too deep");
    lua_pushnil(L);
    while (lua_next(L, idx)) {
        // This check has to come before lua_tostring, which would turn a number key into a string
        // in place and break the lua_next traversal.
        if (lua_type(L, -2) != LUA_TSTRING)
            throw LuaError(std::string("field names of ") + d.full_name() +
                           " must be strings, got " + luaL_typename(L, -2));
        const pb::FieldDescriptor* f = d.FindFieldByName(lua_tostring(L, -2));
        if (!f)
            throw LuaError(std::string("unknown field '") + lua_tostring(L, -2) + "' in message " +
                           d.full_name());
        int value = lua_gettop(L);
        if (f->is_map()) {
            FillMap(L, value, m, *f, codec, depth);
        } else if (f->is_repeated()) {
            CheckTable(L, value, *f);
            // Elements are read from 1 to the raw length. A nil hole inside that range reaches
            // StoreValue and fails as a value of the wrong type; keys outside it are not looked
            // at.
            auto count = static_cast<lua_Integer>(lua_rawlen(L, value));
            for (lua_Integer i = 1; i <= count; ++i) {
                lua_rawgeti(L, value, i);
                StoreValue(L, lua_gettop(L), m, *f, codec, depth);
                lua_pop(L, 1);
            }
        } else {
            StoreValue(L, value, m, *f, codec, depth);
        }
        // Drops the value and keeps the key, from which lua_next continues.
        lua_pop(L, 1);
    }
}

void PushMessage(lua_State* L, const pb::Message& m);

// Pushes one value of field f: element i of a repeated field, or the singular value (i < 0).
void PushValue(lua_State* L, const pb::Message& m, const pb::FieldDescriptor& f, int i) {
    const pb::Reflection& r = *m.GetReflection();
    // Callers pass -1 for singular fields, map entry keys and map entry values.
    const bool rep = i >= 0;
    switch (f.cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
            lua_pushinteger(L, rep ? r.GetRepeatedInt32(m, &f, i) : r.GetInt32(m, &f));
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            lua_pushinteger(L, rep ? r.GetRepeatedInt64(m, &f, i) : r.GetInt64(m, &f));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            lua_pushinteger(L, rep ? r.GetRepeatedUInt32(m, &f, i) : r.GetUInt32(m, &f));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            // The reverse of the cast in StoreValue: -1 was stored as 2^64-1 and comes back as -1.
            lua_pushinteger(L, static_cast<lua_Integer>(rep ? r.GetRepeatedUInt64(m, &f, i)
                                                            : r.GetUInt64(m, &f)));
            break;
        case pb::FieldDescriptor::CPPTYPE_DOUBLE:
            lua_pushnumber(L, rep ? r.GetRepeatedDouble(m, &f, i) : r.GetDouble(m, &f));
            break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            lua_pushnumber(L, rep ? r.GetRepeatedFloat(m, &f, i) : r.GetFloat(m, &f));
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            lua_pushboolean(L, rep ? r.GetRepeatedBool(m, &f, i) : r.GetBool(m, &f));
            break;
        case pb::FieldDescriptor::CPPTYPE_ENUM: {
            // Read as a number because an open enum may hold one without a name. A known value
            // becomes its name, an unknown one stays an integer, and ToEnum takes both forms.
            int n = rep ? r.GetRepeatedEnumValue(m, &f, i) : r.GetEnumValue(m, &f);
            if (const pb::EnumValueDescriptor* v = f.enum_type()->FindValueByNumber(n))
                lua_pushstring(L, v->name().c_str());
            else
                lua_pushinteger(L, n);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_STRING: {
            // Reflection may build the string in scratch and return a reference to it, so scratch
            // has to live until lua_pushlstring has copied the bytes.
            std::string scratch;
            const std::string& s = rep ? r.GetRepeatedStringReference(m, &f, i, &scratch)
                                       : r.GetStringReference(m, &f, &scratch);
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            PushMessage(L, rep ? r.GetRepeatedMessage(m, &f, i) : r.GetMessage(m, &f));
            break;
    }
}

// Pushes a repeated field as a list and a map field as a keyed table. Without elements the result
// is an empty table, not nil.
void PushField(lua_State* L, const pb::Message& m, const pb::FieldDescriptor& f) {
    const pb::Reflection& r = *m.GetReflection();
    int count = r.FieldSize(m, &f);
    // The size hint goes to the part that will be filled: three list elements reserve array slots,
    // three map entries reserve hash slots.
    lua_createtable(L, f.is_map() ? 0 : count, f.is_map() ? count : 0);
    for (int i = 0; i < count; ++i) {
        if (f.is_map()) {
            const pb::Message& entry = r.GetRepeatedMessage(m, &f, i);
            PushValue(L, entry, *f.message_type()->map_key(), -1);
            PushValue(L, entry, *f.message_type()->map_value(), -1);
            lua_rawset(L, -3);
        } else {
            PushValue(L, m, f, i);
            // Protobuf counts elements from 0 and Lua from 1.
            lua_rawseti(L, -2, i + 1);
        }
    }
}

// Fields with presence appear only when set; the others always, with their value.
void PushMessage(lua_State* L, const pb::Message& m) {
    luaL_checkstack(L, 6, "message nested too deep");
    const pb::Descriptor& d = *m.GetDescriptor();
    const pb::Reflection& r = *m.GetReflection();
    lua_createtable(L, 0, d.field_count());
    for (int i = 0; i < d.field_count(); ++i) {
        const pb::FieldDescriptor& f = *d.field(i);
        if (f.is_repeated()) {
            PushField(L, m, f);
        } else {
            // An unset submessage or oneof member is left out, while a plain proto3 int32 without
            // the optional keyword has no presence and shows up as 0.
            if (f.has_presence() && !r.HasField(m, &f))
                continue;
            PushValue(L, m, f, -1);
        }
        lua_setfield(L, -2, f.name().c_str());
    }
}

// Adds the files of a serialized FileDescriptorSet to the pool. Files built before a failure stay
// registered even though the call throws.
int Register(lua_State* L) {
    return lua_detail::Protect(L, [L] {
        Codec& codec = CodecOf(L);
        std::string bytes = StringArg(L, 1, "register");
        pb::FileDescriptorSet set;
        if (!set.ParseFromString(bytes))
            throw LuaError("malformed FileDescriptorSet");
        // Files may come in any order: build those whose imports are there, until none is left.
        std::vector<const pb::FileDescriptorProto*> pending;
        // The pointers refer into set, which therefore has to outlive the loop below.
        for (const auto& file : set.file())
            pending.push_back(&file);
        std::string errors;
        // If a.proto imports b.proto and comes first, the first pass builds only b and the second
        // builds a.
        while (!pending.empty()) {
            std::vector<const pb::FileDescriptorProto*> failed;
            // Only the last pass counts: an import missing earlier may have been built since.
            errors.clear();
            for (const auto* file : pending) {
                bool importsReady = true;
                for (const auto& dep : file->dependency())
                    if (!codec.pool.FindFileByName(dep))
                        importsReady = false;
                CollectErrors collector;
                if (importsReady && codec.pool.BuildFileCollectingErrors(*file, &collector))
                    continue;
                failed.push_back(file);
                errors += (errors.empty() ? "" : "; ") +
                          (importsReady ? collector.text : file->name() + ": missing imports");
            }
            // A pass that built nothing cannot help the next one, so the loop stops here. Files
            // importing each other end up here too, each reported with missing imports.
            if (failed.size() == pending.size())
                throw LuaError("cannot register descriptors: " + errors);
            pending.swap(failed);
        }
        return 0;
    });
}

// Turns a type name and a table into the serialized bytes, returned as a Lua string.
int Encode(lua_State* L) {
    return lua_detail::Protect(L, [L] {
        Codec& codec = CodecOf(L);
        const pb::Descriptor& d = FindType(codec, StringArg(L, 1, "encode"));
        if (lua_type(L, 2) != LUA_TTABLE)
            throw LuaError(std::string("bad argument #2 to 'encode' (table expected, got ") +
                           luaL_typename(L, 2) + ")");
        // The factory keeps the prototype; the message made by New belongs to this call.
        std::unique_ptr<pb::Message> m(codec.factory.GetPrototype(&d)->New());
        FillMessage(L, 2, *m, codec, 0);
        // Catches unset proto2 required fields, in nested messages as well. With that settled, the
        // partial serializer below need not check again.
        if (!m->IsInitialized())
            throw LuaError("message " + d.full_name() +
                           " misses required fields: " + m->InitializationErrorString());
        std::string out;
        if (!m->SerializePartialToString(&out))
            throw LuaError("cannot encode message " + d.full_name());
        lua_pushlstring(L, out.data(), out.size());
        return 1;
    });
}

// The reverse of Encode. Fields in the bytes that the descriptor does not know never reach the
// table, since PushMessage walks the declared fields.
int Decode(lua_State* L) {
    return lua_detail::Protect(L, [L] {
        Codec& codec = CodecOf(L);
        const pb::Descriptor& d = FindType(codec, StringArg(L, 1, "decode"));
        std::string bytes = StringArg(L, 2, "decode");
        std::unique_ptr<pb::Message> m(codec.factory.GetPrototype(&d)->New());
        // Parsing partially keeps two failures apart: broken bytes are reported here, missing
        // required fields just below.
        if (!m->ParsePartialFromString(bytes))
            throw LuaError("malformed bytes for message " + d.full_name());
        if (!m->IsInitialized())
            throw LuaError("message " + d.full_name() +
                           " misses required fields: " + m->InitializationErrorString());
        PushMessage(L, *m);
        return 1;
    });
}

// The __gc handler of the codec userdata. The slot is still null if creating the Codec failed, and
// deleting null does nothing.
int CollectCodec(lua_State* L) {
    auto** slot = static_cast<Codec**>(lua_touserdata(L, 1));
    delete *slot;
    *slot = nullptr;
    return 0;
}

}  // namespace

// Leaves the module table on the stack. Each call creates its own Codec, so types registered
// through one opened module are unknown to another. The functions hold the userdata as upvalue,
// which keeps the Codec alive as long as one of them is reachable.
int OpenProtobufModule(lua_State* L) {
    auto** slot = static_cast<Codec**>(lua_newuserdatauv(L, sizeof(Codec*), 0));
    *slot = nullptr;
    // The metatable is attached while the slot is still null, so the Codec has its collector from
    // the moment it is stored.
    lua_newtable(L);
    lua_pushcfunction(L, &CollectCodec);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    *slot = new Codec();
    const luaL_Reg functions[] = {
        {"register", &Register}, {"encode", &Encode}, {"decode", &Decode}, {nullptr, nullptr}};
    lua_newtable(L);
    // luaL_setfuncs wants the upvalue above the table and pops it: the stack goes from userdata,
    // table to table, userdata, and ends with the table alone.
    lua_insert(L, -2);
    luaL_setfuncs(L, functions, 1);
    return 1;
}

}  // namespace velmor
