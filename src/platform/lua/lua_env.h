#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/lua/class_info.h"
#include "platform/lua/lua_error.h"
#include "platform/lua/lua_ref.h"
#include "platform/lua/lua_value.h"

namespace velmor {

template <class T>
class ClassBuilder;
template <class E>
class EnumBuilder;

// One Lua state with the standard libraries and the preloaded module
// "protobuf.c". Shared: every reference and callback into the state holds it,
// so it closes when the last of them and the owner are gone (or at Close()).
// All of it is used on the thread that created it; references may be
// destroyed on any thread, as long as the last holder of the state is on it.
class LuaEnv : public std::enable_shared_from_this<LuaEnv> {
  public:
    // Module name in, script text out; nothing lets `require` try its other searchers.
    using ModuleLoader = std::function<std::optional<std::string>(const std::string& name)>;
    using BridgeFactory = std::function<std::shared_ptr<void>(LuaTable table)>;

    using StateInitializer = std::function<void(LuaEnv&)>;

    // A new state, with the state initialiser (if any) run on it.
    static std::shared_ptr<LuaEnv> Create();
    // Runs on every state Create() makes from now on: the app installs the whole
    // script surface this way, so whoever creates a state gets every class.
    static void SetStateInitializer(StateInitializer initializer);
    // Closes every state Create() made that is still open. A state lives as long as its
    // references, and a script-owned host object that holds a reference into its own state
    // keeps it open: whoever ends the scripts' world (the shell, at its end) closes them.
    static void CloseAll();
    // The env of a state made by Create(), from any of its threads.
    static LuaEnv& From(lua_State* L) { return **static_cast<LuaEnv**>(lua_getextraspace(L)); }

    ~LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    LuaEnv& operator=(const LuaEnv&) = delete;

    // The main thread; null once closed.
    lua_State* state() const { return handle_.L; }
    bool closed() const { return handle_.L == nullptr; }

    LuaTable Globals();
    LuaTable NewTable();

    // Compiles and runs a chunk of script text (never bytecode). With an
    // environment table, the table is the chunk's _ENV. Returns its results;
    // a compile or run-time error throws LuaError.
    std::vector<LuaRef> DoString(std::string_view code, const std::string& chunkName);
    std::vector<LuaRef> DoString(std::string_view code, const std::string& chunkName,
                                 const LuaTable& env);

    // Adds a searcher for `require`, tried after the preloaded modules and
    // before the file searchers. Modules it loads run in the global environment.
    void AddLoader(ModuleLoader loader);

    // Maintenance: frees references released on other threads and forgets
    // handles of destroyed engine objects.
    void Tick();
    void FullGc();
    // Closes the state now: script-owned host objects are destroyed; references
    // that outlive it throw LuaError on use and release nothing.
    void Close();

    // Registration of the script surface (class_builder.h).
    template <class T>
    ClassBuilder<T> Class(const std::string& name);
    template <class E>
    EnumBuilder<E> Enum(const std::string& name);
    // A factory that wraps a Lua table as the host interface I.
    template <class I, class F>
    void Interface(F factory);

    // The registry of classes, for the conversions.
    ClassInfo* FindClass(int typeId) const {
        return typeId < static_cast<int>(classesById_.size()) ? classesById_[typeId] : nullptr;
    }
    ClassInfo* FindClass(const std::type_info& type) const;
    ClassInfo* FindClassByName(const std::string& name) const;
    ClassInfo& AddClass(std::unique_ptr<ClassInfo> info);
    // Every registered class and enumeration, in no particular order: for the generated reference.
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }
    std::vector<const lua_detail::EnumInfo*> Enums() const;
    const lua_detail::EnumInfo* FindEnum(int typeId) const;
    lua_detail::EnumInfo& AddEnum(int typeId, std::string name);
    void AddBridgeFactory(int interfaceTypeId, BridgeFactory factory);
    const BridgeFactory* FindBridgeFactory(int interfaceTypeId) const;

    // Internal: the handle that references share, the message handler's traceback.
    std::shared_ptr<const lua_detail::StateHandle> handle() {
        return std::shared_ptr<const lua_detail::StateHandle>(shared_from_this(), &handle_);
    }
    void ReleaseRef(int ref);
    int& hostCalls() { return handle_.hostCalls; }
    std::string TakeTraceback() { return std::move(traceback_); }
    void SetTraceback(std::string traceback) { traceback_ = std::move(traceback); }
    int objectCacheRef() const { return objectCacheRef_; }
    const std::vector<ModuleLoader>& loaders() const { return loaders_; }

  private:
    struct Token {};

  public:
    explicit LuaEnv(Token);

  private:
    void InstallSearcher();
    void DrainReleases();
    void SweepObjectCache();
    std::vector<LuaRef> RunLoaded(int top);

    lua_detail::StateHandle handle_;
    bool closing_ = false;
    std::mutex releaseMutex_;
    std::vector<int> pendingReleases_;  // guarded by releaseMutex_
    bool acceptingReleases_ = true;     // guarded by releaseMutex_
    std::vector<ModuleLoader> loaders_;
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::vector<ClassInfo*> classesById_;
    std::unordered_map<std::type_index, ClassInfo*> classesByType_;
    std::unordered_map<int, std::unique_ptr<lua_detail::EnumInfo>> enums_;
    std::unordered_map<int, BridgeFactory> bridges_;
    std::string traceback_;
    int objectCacheRef_ = LUA_NOREF;
};

namespace lua_detail {

// Marks host code that Lua called (a bound function, a finalizer, a module
// loader) for as long as it runs: a call into Lua made meanwhile cannot take
// the main thread's stack for empty. Every C function the bridge gives Lua
// that runs host code holds one (Protect does).
class HostCallScope {
  public:
    explicit HostCallScope(lua_State* L) : calls_(LuaEnv::From(L).hostCalls()) { ++calls_; }
    ~HostCallScope() { --calls_; }
    HostCallScope(const HostCallScope&) = delete;
    HostCallScope& operator=(const HostCallScope&) = delete;

  private:
    int& calls_;
};

}  // namespace lua_detail

}  // namespace velmor
