/*
 * Converts Lua values to JSON text and back. ToJson runs a Reader over the Lua value, building an
 * ordered JSON tree by recursion, and dumps it; FromJson parses the text and then either pushes
 * plain Lua values or fills a new host object by assigning its fields through Lua. All steps
 * exchange values on the Lua stack, so each helper has to leave it at the height its caller
 * expects. Failed conversions travel as JsonConversionError, to which ToJson and the table branch
 * of FromJson give the form of a LuaError.
 */
#include "platform/lua/lua_json.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/lua/class_builder.h"
#include "platform/lua/lua_env.h"

namespace velmor {

namespace {

using Json = nlohmann::ordered_json;
// Bounds the C++ recursion in both directions. The outermost value has depth 0, so depth 200 still
// passes and 201 fails.
constexpr int kMaximumDepth = 200;

// A converted value names where it sits ("at items[2].name") when it fails.
class JsonConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An empty path is the outermost value, which has no location to report.
std::string At(const std::string& path) {
    return path.empty() ? "" : " at " + path;
}

// Holds the state of one conversion. Read dispatches on the Lua type, and the container methods
// call it again for each child with a longer path and depth + 1.
class Reader {
  public:
    explicit Reader(lua_State* L) : L_(L) {}

    Json Read(int idx, const std::string& path, int depth) {
        // The index is made absolute first, because children are read at -1 and the pushes below
        // would make a relative index point elsewhere.
        idx = lua_absindex(L_, idx);
        if (depth > kMaximumDepth)
            Fail("nested deeper than " + std::to_string(kMaximumDepth) + " levels", path);
        switch (lua_type(L_, idx)) {
            case LUA_TNONE:
            case LUA_TNIL:
                return nullptr;
            case LUA_TBOOLEAN:
                return lua_toboolean(L_, idx) != 0;
            case LUA_TNUMBER:
                return Number(idx, path);
            case LUA_TSTRING: {
                // Taking the length keeps zero bytes inside the string.
                size_t length = 0;
                const char* text = lua_tolstring(L_, idx, &length);
                return std::string(text, length);
            }
            case LUA_TTABLE:
                return Guarded(idx, path, [&] { return Table(idx, path, depth); });
            case LUA_TUSERDATA:
                // Userdata that is no host box falls through to the error.
                if (lua_detail::HostBox* box = lua_detail::ToBox(L_, idx))
                    return Guarded(idx, path, [&] { return Host(*box, idx, path, depth); });
                [[fallthrough]];
            default:
                Fail(std::string("a ") + luaL_typename(L_, idx) + " cannot become JSON", path);
        }
    }

  private:
    [[noreturn]] static void Fail(const std::string& what, const std::string& path) {
        throw JsonConversionError(what + At(path));
    }

    Json Number(int idx, const std::string& path) {
        // Integers and floats stay apart: 3 is written as 3, while 3.0 goes on as a double and is
        // written as 3.0.
        if (lua_isinteger(L_, idx))
            return static_cast<int64_t>(lua_tointeger(L_, idx));
        double value = lua_tonumber(L_, idx);
        if (!std::isfinite(value))
            Fail("JSON has no " + std::string(std::isnan(value) ? "NaN" : "infinity"), path);
        return value;
    }

    // A value met again inside itself would never end.
    template <class F>
    Json Guarded(int idx, const std::string& path, F&& convert) {
        // The set holds only the containers being converted right now. Erasing on the way out lets
        // one table appear twice side by side, while a table inside itself fails. After an
        // exception the entry stays, which does no harm because LuaJson::Read drops the whole
        // Reader.
        const void* identity = lua_topointer(L_, idx);
        if (!visiting_.insert(identity).second)
            Fail("a value that contains itself cannot become JSON", path);
        Json json = convert();
        visiting_.erase(identity);
        return json;
    }

    static std::string Key(lua_State* L, int idx, const std::string& path) {
        if (lua_type(L, idx) == LUA_TSTRING)
            return lua_tostring(L, idx);
        if (lua_type(L, idx) == LUA_TNUMBER) {
            // lua_tostring turns a number into a string in place, which would confuse lua_next if
            // done to the key itself, so a copy is converted.
            lua_pushvalue(L, idx);
            std::string text = lua_tostring(L, -1);
            lua_pop(L, 1);
            return text;
        }
        Fail(std::string("a key must be a string or a number, not a ") + luaL_typename(L, idx),
             path);
    }

    // Collects all entries before choosing between array and object, since lua_next gives no order
    // and the choice depends on the whole key set.
    Json Table(int idx, const std::string& path, int depth) {
        luaL_checkstack(L_, 4, "JSON nesting");
        struct Entry {
            std::string key;
            lua_Integer position;  // 1 to n in a sequence, else 0
            Json value;
        };
        std::vector<Entry> entries;
        // A nil key starts the walk. Each round must leave only the key on the stack, which is why
        // the value is popped at the end of the loop body.
        lua_pushnil(L_);
        while (lua_next(L_, idx)) {
            // Zero and negative integer keys end up with position 0, which rules out a sequence.
            lua_Integer position = lua_isinteger(L_, -2) ? lua_tointeger(L_, -2) : 0;
            std::string key = Key(L_, -2, path);
            std::string at =
                position ? path + "[" + key + "]" : (path.empty() ? key : path + "." + key);
            entries.push_back({key, position > 0 ? position : 0, Read(-1, at, depth + 1)});
            lua_pop(L_, 1);
        }
        const auto count = static_cast<lua_Integer>(entries.size());
        // Table keys are distinct, so n positions that all lie in 1 to n cover the range without
        // gaps. Keys 1, 2, 3 make an array; keys 1 and 3 have a count of 2, so 3 is out of range
        // and the result is an object with "1" and "3". An empty table fails count > 0 and becomes
        // an object.
        bool sequence =
            count > 0 && std::all_of(entries.begin(), entries.end(), [&](const Entry& e) {
                return e.position >= 1 && e.position <= count;
            });
        if (sequence) {
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return a.position < b.position; });
            Json array = Json::array();
            for (auto& entry : entries)
                array.push_back(std::move(entry.value));
            return array;
        }
        // Sorting makes the output independent of the table's internal order. Keys compare as
        // text, so "10" comes before "2".
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        Json object = Json::object();
        for (auto& entry : entries) {
            // A table with both 1 and "1" is no sequence, and both keys have the text "1"; without
            // this check one value would silently replace the other.
            if (object.contains(entry.key))
                Fail("the key \"" + entry.key + "\" is there twice (as a number and as text)",
                     path);
            object[entry.key] = std::move(entry.value);
        }
        return object;
    }

    // Boxes that refer to an engine object are refused, collections are walked, and the rest are
    // written field by field.
    Json Host(const lua_detail::HostBox& box, int idx, const std::string& path, int depth) {
        if (box.object)
            Fail("the engine object " + box.cls->name + " cannot become JSON", path);
        if (box.cls->collection != ClassInfo::Collection::None)
            return Collection(*box.cls, idx, path, depth);
        // Each base is inserted at the front, so the fields of the root class come first in the
        // output.
        std::vector<const ClassInfo*> chain;
        for (const ClassInfo* c = box.cls; c; c = c->base)
            chain.insert(chain.begin(), c);
        Json object = Json::object();
        for (const ClassInfo* c : chain) {
            for (const auto& property : c->properties) {
                if (!property->isField || property->isStatic)
                    continue;
                // Keeps what follows the last dot. Without a dot, rfind gives npos, and npos + 1
                // wraps to 0, which keeps the whole name.
                std::string name =
                    property->qualifiedName.substr(property->qualifiedName.rfind('.') + 1);
                // The value is read as a script would read it, so it arrives as a Lua value that
                // Read can convert.
                lua_getfield(L_, idx, name.c_str());
                object[name] = Read(-1, path.empty() ? name : path + "." + name, depth + 1);
                lua_pop(L_, 1);
            }
        }
        return object;
    }

    // Host lists and maps, walked with their own pairs.
    Json Collection(const ClassInfo& cls, int idx, const std::string& path, int depth) {
        bool list = cls.collection == ClassInfo::Collection::List;
        Json json = list ? Json::array() : Json::object();
        // Room for the iterator, state and control value plus their three copies for a call.
        luaL_checkstack(L_, 6, "JSON nesting");
        if (!luaL_getmetafield(L_, idx, "__pairs"))
            Fail("the collection " + cls.name + " cannot be walked", path);
        lua_pushvalue(L_, idx);
        lua_call(L_, 1, 3);
        for (;;) {
            // Each push shifts the stack by one, so the same index -3 copies the iterator, then
            // the state, then the control value.
            lua_pushvalue(L_, -3);
            lua_pushvalue(L_, -3);
            lua_pushvalue(L_, -3);
            lua_call(L_, 2, 2);
            if (lua_isnil(L_, -2)) {
                // Five values go: the three of the loop, the nil key and the value beside it.
                lua_pop(L_, 5);
                return json;
            }
            std::string key = Key(L_, -2, path);
            std::string at =
                list ? path + "[" + key + "]" : (path.empty() ? key : path + "." + key);
            // List elements are appended in the order of the walk; their keys serve only the error
            // path.
            if (list)
                json.push_back(Read(-1, at, depth + 1));
            else
                json[key] = Read(-1, at, depth + 1);
            lua_pop(L_, 1);
            lua_replace(L_, -2);  // the key is the control value of the next step
        }
    }

    lua_State* L_;
    std::unordered_set<const void*> visiting_;
};

// Leaves exactly one new value on the stack when it returns, which the array and object cases rely
// on to find their table at -2.
void PushValue(lua_State* L, const Json& json, int depth) {
    if (depth > kMaximumDepth)
        throw JsonConversionError("the JSON text is nested deeper than " +
                                  std::to_string(kMaximumDepth) + " levels");
    luaL_checkstack(L, 3, "JSON nesting");
    switch (json.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            // Storing nil in a table leaves the key absent, so [1,null,3] gives a table with keys
            // 1 and 3 only.
            lua_pushnil(L);
            return;
        case Json::value_t::boolean:
            lua_pushboolean(L, json.get<bool>());
            return;
        case Json::value_t::number_integer:
            lua_pushinteger(L, json.get<int64_t>());
            return;
        case Json::value_t::number_unsigned:
            // Values above LUA_MAXINTEGER would turn negative as a Lua integer, so they become
            // floats: 9223372036854775807 stays exact, 9223372036854775808 becomes a float.
            if (json.get<uint64_t>() <= static_cast<uint64_t>(LUA_MAXINTEGER))
                lua_pushinteger(L, static_cast<lua_Integer>(json.get<uint64_t>()));
            else
                lua_pushnumber(L, static_cast<lua_Number>(json.get<uint64_t>()));
            return;
        case Json::value_t::number_float:
            lua_pushnumber(L, json.get<double>());
            return;
        case Json::value_t::string: {
            const auto& text = json.get_ref<const std::string&>();
            lua_pushlstring(L, text.data(), text.size());
            return;
        }
        case Json::value_t::array: {
            lua_createtable(L, static_cast<int>(json.size()), 0);
            lua_Integer i = 0;
            for (const auto& element : json) {
                PushValue(L, element, depth + 1);
                lua_rawseti(L, -2, ++i);
            }
            return;
        }
        case Json::value_t::object:
            lua_createtable(L, 0, static_cast<int>(json.size()));
            for (const auto& [key, value] : json.items()) {
                PushValue(L, value, depth + 1);
                lua_setfield(L, -2, key.c_str());
            }
            return;
        case Json::value_t::binary:
            throw JsonConversionError("binary JSON values are not supported");
    }
}

// The caller must have checked that idx holds a string, as the pointer and length are used
// unchecked.
Json Parse(lua_State* L, int idx) {
    size_t length = 0;
    const char* text = lua_tolstring(L, idx, &length);
    try {
        return Json::parse(text, text + length);
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its tag.
        std::string what = e.what();
        auto tagEnd = what.find("] ");
        throw LuaError("invalid JSON text: " +
                       (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
    }
}

}  // namespace

// A new Reader per call starts with an empty set of visited containers. Failures leave as
// JsonConversionError, which the caller has to translate.
Json LuaJson::Read(lua_State* L, int idx) {
    return Reader(L).Read(idx, "", 0);
}

void LuaJson::Push(lua_State* L, const Json& json) {
    PushValue(L, json, 0);
}

// Looks each key up from the object's own class towards its bases and takes the first writable
// instance field. Assignment goes through lua_setfield, so the host object's own setter handles
// the value.
void LuaJson::Fill(lua_State* L, int idx, const Json& json) {
    // FromJson and the nested call pass -1, which would move with the first push.
    idx = lua_absindex(L, idx);
    lua_detail::HostBox* box = lua_detail::ToBox(L, idx);
    if (!box)
        throw LuaError("a host object to fill expected, got " + lua_detail::DescribeValue(L, idx));
    if (!json.is_object())
        throw LuaError("a JSON object expected for " + box->cls->name + ", got " +
                       std::string(json.type_name()));
    for (const auto& [key, value] : json.items()) {
        const PropertyInfo* field = nullptr;
        for (const ClassInfo* c = box->cls; c && !field; c = c->base)
            for (const auto& property : c->properties)
                if (property->isField && !property->isStatic && !property->readOnly &&
                    property->qualifiedName == c->name + "." + key)
                    field = property.get();
        if (!field)
            continue;
        // Both branches below must leave one value on top for lua_setfield to pop: the nested
        // record after filling, or the freshly pushed value. With {"pos":{"x":5}}, a record in pos
        // keeps its other fields.
        lua_getfield(L, idx, key.c_str());
        lua_detail::HostBox* current = lua_detail::ToBox(L, -1);
        if (current && value.is_object() &&
            current->cls->collection == ClassInfo::Collection::None && !current->object) {
            // A nested record is filled in place of a copy, then stored back.
            Fill(L, -1, value);
        } else {
            lua_pop(L, 1);
            Push(L, value);
        }
        lua_setfield(L, idx, key.c_str());
    }
}

int LuaJson::ToJson(lua_State* L) {
    return lua_detail::Protect(L, [L] {
        bool pretty = lua_toboolean(L, 2);
        Json json;
        try {
            json = Read(L, 1);
        } catch (const JsonConversionError& e) {
            throw LuaError(std::string("cannot convert to JSON: ") + e.what());
        }
        // Lua strings may hold any bytes; the replace handler substitutes invalid UTF-8 where the
        // default one would throw. An indent of -1 writes a single line.
        std::string text = json.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    });
}

int LuaJson::FromJson(lua_State* L) {
    return lua_detail::Protect(L, [L] {
        // Tests the exact type, because lua_isstring would accept numbers too.
        if (lua_type(L, 1) != LUA_TSTRING)
            throw LuaError("bad argument #1 to 'Json.FromJson' (string expected, got " +
                           lua_detail::DescribeValue(L, 1) + ")");
        const ClassInfo* cls = nullptr;
        if (!lua_isnoneornil(L, 2) && !(cls = lua_detail::ClassOfTable(L, 2)))
            throw LuaError("bad argument #2 to 'Json.FromJson' (class expected, got " +
                           lua_detail::DescribeValue(L, 2) + ")");
        // Parsing comes before the class is called, so invalid text fails without creating an
        // object.
        Json json = Parse(L, 1);
        if (!cls) {
            try {
                Push(L, json);
            } catch (const JsonConversionError& e) {
                throw LuaError(e.what());
            }
            return 1;
        }
        // Calling the class without arguments creates the object; Fill then works on it at the top
        // of the stack, where it remains as the return value.
        lua_pushvalue(L, 2);
        lua_call(L, 0, 1);
        Fill(L, -1, json);
        return 1;
    });
}

}  // namespace velmor
