/*
 * Builds a Lua state, runs script text in it and closes it in an order that callbacks and late
 * releases can survive. Create constructs the env, records it weakly for CloseAll and then runs
 * the initialiser; DoString compiles a chunk and leaves the call and the collecting of results to
 * RunLoaded. References freed on other threads wait in a list under releaseMutex_ until Tick
 * unreferences them on the main thread. The remaining methods keep the registries of classes,
 * enumerations and bridge factories, which own their entries and hand out plain pointers.
 */
#include "platform/lua/lua_env.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/lua/protobuf_module.h"

namespace velmor {

namespace {

// Lua has emptied the erring thread's stack; the main thread gets its message
// handler back before the error goes on as a LuaError.
int Panic(lua_State* L) {
    // Null when the error value is neither a string nor a number. The text is copied at once,
    // since clearing the stack below gives up the Lua string.
    const char* message = lua_tostring(L, -1);
    std::string text = std::string("unprotected Lua error: ") + (message ? message : "?");
    if (L == LuaEnv::From(L).state()) {
        lua_settop(L, 0);
        lua_pushcfunction(L, &lua_detail::MessageHandler);
    }
    throw LuaError(text);
}

// The searcher that asks the host loaders, in the order they were added.
int HostSearcher(lua_State* L) {
    std::string name = luaL_checkstring(L, 1);
    LuaEnv& env = LuaEnv::From(L);
    // Lets lua_error run after the catch block has ended, because it never returns and the caught
    // exception must be released first. Its message is already on the Lua stack by then.
    bool failed = false;
    try {
        lua_detail::HostCallScope scope(L);
        for (size_t i = 0; i < env.loaders().size(); ++i) {
            // A copy, and a loop by index, because a loader may itself call AddLoader and make the
            // vector reallocate while it runs.
            LuaEnv::ModuleLoader loader = env.loaders()[i];
            std::optional<std::string> code = loader(name);
            if (!code)
                continue;
            // The leading @ makes Lua treat the name as a file name in messages and tracebacks.
            std::string chunkName = "@" + name;
            if (luaL_loadbufferx(L, code->data(), code->size(), chunkName.c_str(), "t") != LUA_OK)
                return luaL_error(L, "error loading module '%s':\n\t%s", name.c_str(),
                                  lua_tostring(L, -1));
            // require passes this second value on to the module's chunk, after the module name.
            lua_pushstring(L, name.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
        failed = true;
    }
    if (failed)
        return lua_error(L);
    lua_pushfstring(L, "no host module '%s'", name.c_str());
    return 1;
}

}  // namespace

namespace {
// A static inside a function is built at first use, so it can be set while other static objects
// are still being initialised.
LuaEnv::StateInitializer& Initializer() {
    static LuaEnv::StateInitializer initializer;
    return initializer;
}
}  // namespace

void LuaEnv::SetStateInitializer(StateInitializer initializer) {
    Initializer() = std::move(initializer);
}

namespace {
// Weak entries, so that the list used by CloseAll does not itself keep a state open.
std::vector<std::weak_ptr<LuaEnv>>& CreatedEnvs() {
    static std::vector<std::weak_ptr<LuaEnv>> envs;
    return envs;
}
}  // namespace

std::shared_ptr<LuaEnv> LuaEnv::Create() {
    // The initialiser runs only after make_shared has finished, because handle() needs
    // shared_from_this, which has no owner to share while the constructor runs.
    auto env = std::make_shared<LuaEnv>(Token{});
    auto& created = CreatedEnvs();
    // Dropping dead entries here keeps the list from growing with every state ever made.
    std::erase_if(created, [](const std::weak_ptr<LuaEnv>& e) { return e.expired(); });
    created.push_back(env);
    if (Initializer())
        Initializer()(*env);
    return env;
}

LuaEnv::LuaEnv(Token) {
    // The extra space must point to this env before any callback runs, since LuaEnv::From reads
    // it. Lua copies the main thread's extra space into each new coroutine, so From works there
    // too.
    lua_State* L = luaL_newstate();
    if (!L)
        throw LuaError("cannot create a Lua state");
    *static_cast<LuaEnv**>(lua_getextraspace(L)) = this;
    handle_ = {L, this, std::this_thread::get_id()};
    try {
        lua_atpanic(L, &Panic);
        luaL_openlibs(L);
        // The object cache: a table with weak values, so being cached does not keep a host
        // object's userdata alive. luaL_ref pops it and stores it in the registry.
        lua_newtable(L);
        lua_newtable(L);
        lua_pushliteral(L, "v");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
        objectCacheRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_register(L, "IsNull", &lua_detail::IsNull);
        luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
        lua_pushcfunction(L, &OpenProtobufModule);
        lua_setfield(L, -2, "protobuf.c");
        lua_pop(L, 1);
        InstallSearcher();
        lua_settop(L, 0);
        // The handler becomes slot 1 of the main thread's stack and stays there; Panic puts it
        // back after clearing that stack.
        lua_pushcfunction(L, &lua_detail::MessageHandler);
    } catch (const std::exception&) {
        // The destructor does not run for an object whose constructor throws, so the state has to
        // be closed here.
        lua_close(L);
        throw;
    }
}

void LuaEnv::CloseAll() {
    // The list is taken out first, so a state created while others close goes into a fresh list
    // and cannot disturb this loop.
    for (const auto& weak : std::exchange(CreatedEnvs(), {}))
        if (auto env = weak.lock())
            env->Close();
}

LuaEnv::~LuaEnv() {
    Close();
}

// Can be called again, as the destructor does after an explicit Close: a null state pointer
// returns at once.
void LuaEnv::Close() {
    if (!handle_.L)
        return;
    {
        std::lock_guard lock(releaseMutex_);
        // Pending numbers can be dropped because lua_close frees the whole registry; from here on,
        // releases from other threads are ignored.
        acceptingReleases_ = false;
        pendingReleases_.clear();
    }
    // Set before lua_close, whose finalizers may destroy references: ReleaseRef then leaves the
    // registry alone while it is being torn down.
    closing_ = true;
    lua_close(handle_.L);
    handle_.L = nullptr;
}

void LuaEnv::InstallSearcher() {
    lua_State* L = handle_.L;
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "searchers");
    auto count = static_cast<lua_Integer>(lua_rawlen(L, -1));
    // Works downwards so that no entry is overwritten before it has moved: with 4 searchers, 4
    // goes to 5, 3 to 4 and 2 to 3, which frees slot 2 behind the preload searcher.
    for (lua_Integer i = count; i >= 2; --i) {
        lua_rawgeti(L, -1, i);
        lua_rawseti(L, -2, i + 1);
    }
    lua_pushcfunction(L, &HostSearcher);
    lua_rawseti(L, -2, 2);
    lua_pop(L, 2);
}

LuaTable LuaEnv::Globals() {
    lua_State* L = state();
    if (!L)
        lua_detail::ThrowClosed();
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    LuaTable globals(LuaRef::FromStack(L, -1));
    lua_pop(L, 1);
    return globals;
}

LuaTable LuaEnv::NewTable() {
    lua_State* L = state();
    if (!L)
        lua_detail::ThrowClosed();
    lua_newtable(L);
    LuaTable table(LuaRef::FromStack(L, -1));
    lua_pop(L, 1);
    return table;
}

std::vector<LuaRef> LuaEnv::DoString(std::string_view code, const std::string& chunkName) {
    // An empty LuaTable is nil, which leaves the chunk with the global environment.
    return DoString(code, chunkName, LuaTable());
}

std::vector<LuaRef> LuaEnv::DoString(std::string_view code, const std::string& chunkName,
                                     const LuaTable& env) {
    lua_State* L = state();
    if (!L)
        lua_detail::ThrowClosed();
    lua_detail::StackRestore restore(L);
    // RunLoaded counts on this layout: the handler at top + 1 and the compiled chunk right above
    // it.
    lua_pushcfunction(L, &lua_detail::MessageHandler);
    std::string name = "@" + chunkName;
    int status = luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), "t");
    if (status != LUA_OK)
        lua_detail::ThrowError(L, status);
    if (!env.IsNil()) {
        env.Push(L);
        // The first upvalue of a loaded chunk is its _ENV. On success the call pops the table;
        // otherwise the table is still there and must be popped.
        if (!lua_setupvalue(L, -2, 1))
            lua_pop(L, 1);
    }
    return RunLoaded(restore.top());
}

// The call replaces the chunk with its results, so they start where it stood. With top 1, the
// handler is at 2 and three results are at 3 to 5. They become references before DoString restores
// the stack.
std::vector<LuaRef> LuaEnv::RunLoaded(int top) {
    lua_State* L = handle_.L;
    lua_detail::ProtectedCall(L, 0, LUA_MULTRET, top + 1);
    std::vector<LuaRef> results;
    for (int i = top + 2; i <= lua_gettop(L); ++i)
        results.push_back(LuaRef::FromStack(L, i));
    return results;
}

void LuaEnv::AddLoader(ModuleLoader loader) {
    loaders_.push_back(std::move(loader));
}

// The registry may be touched only on the main thread, so other threads just queue the number for
// the next Tick, or drop it once the state is closing.
void LuaEnv::ReleaseRef(int ref) {
    if (std::this_thread::get_id() != handle_.mainThread) {
        std::lock_guard lock(releaseMutex_);
        if (acceptingReleases_)
            pendingReleases_.push_back(ref);
        return;
    }
    if (closing_ || !handle_.L)
        return;
    lua_checkstack(handle_.L, 2);
    luaL_unref(handle_.L, LUA_REGISTRYINDEX, ref);
}

void LuaEnv::Tick() {
    if (!handle_.L)
        return;
    DrainReleases();
    SweepObjectCache();
}

void LuaEnv::DrainReleases() {
    std::vector<int> released;
    {
        std::lock_guard lock(releaseMutex_);
        // Swapping keeps the lock short: other threads can queue more releases while luaL_unref
        // runs.
        released.swap(pendingReleases_);
    }
    for (int ref : released)
        luaL_unref(handle_.L, LUA_REGISTRYINDEX, ref);
}

// Removes cache entries whose host object is gone. Keys are pointers and values are the boxes;
// dead keys are gathered first and cleared after the walk.
void LuaEnv::SweepObjectCache() {
    lua_State* L = handle_.L;
    lua_detail::StackRestore restore(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, objectCacheRef_);
    std::vector<void*> dead;
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        lua_detail::HostBox* box = lua_detail::ToBox(L, -1);
        if (!box || !box->Alive()) {
            dead.push_back(lua_touserdata(L, -2));
            // The script may still hold this userdata, so its weak handle is let go here without
            // waiting for the garbage collector.
            if (box && !box->strong)
                box->weak.reset();
        }
        // Only the value is popped, because lua_next needs the key to find the following entry.
        lua_pop(L, 1);
    }
    for (void* key : dead) {
        lua_pushnil(L);
        lua_rawsetp(L, -2, key);
    }
}

void LuaEnv::FullGc() {
    if (handle_.L)
        lua_gc(handle_.L, LUA_GCCOLLECT);
}

ClassInfo* LuaEnv::FindClass(const std::type_info& type) const {
    auto it = classesByType_.find(std::type_index(type));
    return it == classesByType_.end() ? nullptr : it->second;
}

// A linear search in order of registration: when several classes share a name, the first one added
// is found.
ClassInfo* LuaEnv::FindClassByName(const std::string& name) const {
    for (const auto& info : classes_)
        if (info->name == name)
            return info.get();
    return nullptr;
}

// Takes ownership and enters the class in both lookups. The lookup pointers stay valid when
// classes_ grows, because the vector moves unique_ptrs and not the objects.
ClassInfo& LuaEnv::AddClass(std::unique_ptr<ClassInfo> info) {
    ClassInfo& added = *info;
    // Ids index the vector directly and must not be negative. With size 2 and id 5 it grows to 6,
    // and ids not yet registered stay null.
    if (static_cast<int>(classesById_.size()) <= added.typeId)
        classesById_.resize(added.typeId + 1);
    classesById_[added.typeId] = &added;
    classesByType_[std::type_index(*added.type)] = &added;
    classes_.push_back(std::move(info));
    return added;
}

const lua_detail::EnumInfo* LuaEnv::FindEnum(int typeId) const {
    auto it = enums_.find(typeId);
    return it == enums_.end() ? nullptr : it->second.get();
}

std::vector<const lua_detail::EnumInfo*> LuaEnv::Enums() const {
    std::vector<const lua_detail::EnumInfo*> all;
    for (const auto& [id, info] : enums_)
        all.push_back(info.get());
    return all;
}

// Calling it again with the same id renames the existing EnumInfo and keeps its contents, so
// pointers from FindEnum remain valid.
lua_detail::EnumInfo& LuaEnv::AddEnum(int typeId, std::string name) {
    auto& slot = enums_[typeId];
    if (!slot)
        slot = std::make_unique<lua_detail::EnumInfo>();
    slot->name = std::move(name);
    return *slot;
}

// A later factory for the same interface replaces the earlier one.
void LuaEnv::AddBridgeFactory(int interfaceTypeId, BridgeFactory factory) {
    bridges_[interfaceTypeId] = std::move(factory);
}

const LuaEnv::BridgeFactory* LuaEnv::FindBridgeFactory(int interfaceTypeId) const {
    auto it = bridges_.find(interfaceTypeId);
    return it == bridges_.end() ? nullptr : &it->second;
}

}  // namespace velmor
