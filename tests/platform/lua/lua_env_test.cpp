/*
 * Tests the Lua environment from the host side: running chunks, serving modules, typed access to
 * tables and functions, error reports, and the lifetime of references into a state. Most tests
 * take a fresh environment from the fixture, run script text through DoString and convert the
 * results to C++ types. Two measurements recur: the height of the main stack, which must return to
 * its resting value after failures too, and the number of registry slots in use, which shows
 * whether references were given back. Releases made on another thread take effect at Tick, so the
 * count is taken on both sides of it. The last test sets an initializer shared by new states and
 * has to clear it again.
 */
#include "platform/lua/lua_env.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/lua/lua_bindings.h"

namespace velmor {
namespace {

using ::testing::HasSubstr;

class LuaEnvTest : public ::testing::Test {
  protected:
    // Must stay declared ahead of the resting height: members are initialized in declaration
    // order, and the height is read from this state.
    std::shared_ptr<LuaEnv> env = LuaEnv::Create();
    // The height of the main thread's stack between calls; every call puts it back.
    const int restingHeight = lua_gettop(env->state());

    // The text must be an expression, since "return " is put in front of it, and just the first
    // result is converted.
    template <class T>
    T Eval(const std::string& code) {
        return env->DoString("return " + code, "eval").at(0).As<T>();
    }
    // Number of live registry slots, to see references released exactly once.
    int RegistrySize() {
        lua_State* L = env->state();
        lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
        lua_pop(L, 1);
        // Lua keeps its main thread and globals under integer keys as well, so the total is only
        // meaningful when compared with an earlier one.
        int count = 0;
        lua_pushnil(L);
        while (lua_next(L, LUA_REGISTRYINDEX)) {
            // luaL_unref leaves a released slot in the registry with a number in it, the link of
            // its free list, so entries with a number as value do not count as live.
            if (lua_type(L, -2) == LUA_TNUMBER && lua_type(L, -1) != LUA_TNUMBER)
                ++count;
            lua_pop(L, 1);
        }
        return count;
    }
};

TEST_F(LuaEnvTest, ChunkReturnsItsResultsAsAList) {
    auto results = env->DoString("return 1, 'two', true, nil, 2^53", "chunk");
    // The nil in fourth place must not shorten the list.
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].As<int>(), 1);
    EXPECT_EQ(results[1].As<std::string>(), "two");
    EXPECT_TRUE(results[2].As<bool>());
    EXPECT_TRUE(results[3].IsNil());
    // The ^ operator gives a float in Lua, and 2^53 = 9007199254740992 is held exactly by a
    // double.
    EXPECT_EQ(results[4].As<double>(), 9007199254740992.0);
    // The largest 64-bit integer has no exact double, so this fails if integers are converted by
    // way of floating point.
    EXPECT_EQ(Eval<int64_t>("math.maxinteger"), INT64_MAX);
    EXPECT_TRUE(env->DoString("local x = 1", "chunk").empty());
}

TEST_F(LuaEnvTest, ChunkWithEnvironmentKeepsItsGlobalsToItself) {
    LuaTable scriptEnv = env->NewTable();
    LuaTable meta = env->NewTable();
    // Names missing from the script's table are looked up in the globals, while assignments stay
    // in the table because no __newindex is set.
    meta.Set("__index", env->Globals());
    scriptEnv.SetMetatable(meta);
    // The table keeps its metatable alive inside Lua, so the host's reference can go before the
    // chunk runs.
    meta.Dispose();
    scriptEnv.Set("greeting", "hello");

    // greeting comes from the script's own table, while type and print are found through __index.
    env->DoString("answer = 42; seen = greeting .. ' ' .. type(print)", "Main", scriptEnv);

    EXPECT_EQ(scriptEnv.Get<int>("answer"), 42);
    EXPECT_EQ(scriptEnv.Get<std::string>("seen"), "hello function");
    // Read as a plain reference, so that an absent global shows up as nil instead of needing a
    // conversion to some type.
    EXPECT_TRUE(env->Globals().Get<LuaRef>("answer").IsNil());
    EXPECT_TRUE(env->Globals().Get<LuaRef>("greeting").IsNil());
}

TEST_F(LuaEnvTest, ErrorsCarryTheLuaMessageAndATraceback) {
    try {
        env->DoString("local function inner() error('broken ' .. 7) end\ninner()", "Main");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "Main:1: broken 7");
        EXPECT_THAT(e.traceback(), HasSubstr("stack traceback"));
        EXPECT_THAT(e.traceback(), HasSubstr("inner"));
    }
    try {
        env->DoString("x = = 1", "Broken");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Broken:1:"));
    }
    // The error value here is a table, not a string, and must still reach the host as a LuaError.
    EXPECT_THROW(env->DoString("error({})", "Main"), LuaError);
    // Escape followed by "Lua" is the signature that opens a precompiled chunk.
    EXPECT_THROW(env->DoString("\x1bLua", "Binary"), LuaError) << "bytecode is refused";
    EXPECT_EQ(lua_gettop(env->state()), restingHeight);
}

TEST_F(LuaEnvTest, LoaderServesRequireInTheGlobalEnvironment) {
    std::vector<std::string> asked;
    // An empty optional means that this loader does not know the module; a string is taken as the
    // module's source.
    env->AddLoader([&](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        if (name == "Configs.Cards")
            return "local m = {count = 3}; leaked = true; return m";
        return std::nullopt;
    });
    LuaTable scriptEnv = env->NewTable();
    LuaTable meta = env->NewTable();
    meta.Set("__index", env->Globals());
    scriptEnv.SetMetatable(meta);

    env->DoString("cards = require('Configs.Cards')", "Main", scriptEnv);

    EXPECT_EQ(asked, std::vector<std::string>{"Configs.Cards"});
    // The chunk's own assignment to cards lands in its table, while the assignment to leaked
    // inside the module lands in the globals, although the chunk that required it runs in a
    // separate environment.
    EXPECT_EQ(scriptEnv.Get<LuaTable>("cards").Get<int>("count"), 3);
    EXPECT_TRUE(env->Globals().Get<bool>("leaked")) << "modules run in the global environment";
    // The standard libraries are already registered as loaded, so require returns the very same
    // table.
    EXPECT_EQ(Eval<std::string>("require('string') == string and 'std' or 'other'"), "std");
}

TEST_F(LuaEnvTest, LoaderThatReturnsNothingLetsTheOtherSearchersAnswer) {
    env->AddLoader([](const std::string&) { return std::nullopt; });
    // A preload entry is a function that require calls to obtain the module, so the chunk returns
    // a function and not the text itself.
    env->Globals().Get<LuaTable>("package").Get<LuaTable>("preload").Set(
        "fromPreload",
        LuaFunction(env->DoString("return function() return 'preloaded' end", "p").at(0)));

    EXPECT_EQ(Eval<std::string>("require('fromPreload')"), "preloaded");
    try {
        env->DoString("require('Missing.Module')", "Main");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        // require joins the reports of its searchers into one message, so the host loader's line
        // and the file searchers' lines must both be in it.
        EXPECT_THAT(e.what(), HasSubstr("module 'Missing.Module' not found"));
        EXPECT_THAT(e.what(), HasSubstr("no host module 'Missing.Module'"));
        EXPECT_THAT(e.what(), HasSubstr("no file")) << "the file searchers ran too";
    }
}

TEST_F(LuaEnvTest, LoaderFailuresBecomeErrorsOfRequire) {
    // Two ways to fail: source that does not compile, and a C++ exception, whose text must become
    // the Lua error message.
    env->AddLoader([](const std::string& name) -> std::optional<std::string> {
        if (name == "bad")
            return "return +";
        throw std::runtime_error("cannot decipher " + name);
    });
    // The inner handler checks the text and rethrows, so that the outer macro can still confirm
    // that an error was thrown at all.
    EXPECT_THROW(
        {
            try {
                env->DoString("require('bad')", "Main");
            } catch (const LuaError& e) {
                EXPECT_THAT(e.what(), HasSubstr("error loading module 'bad'"));
                throw;
            }
        },
        LuaError);
    // pcall returns false and then the message; select(2, ...) keeps the message.
    EXPECT_EQ(Eval<std::string>("select(2, pcall(require, 'other'))"), "cannot decipher other");
}

TEST_F(LuaEnvTest, TableReadsAndWritesHonourMetatables) {
    LuaTable t = env->DoString(R"(
        local base = {inherited = function() return 'from base' end}
        local t = setmetatable({}, {__index = base, __newindex = function(t, k, v) rawset(t, k, v * 2) end})
        return t)",
                               "t")
                     .at(0)
                     .As<LuaTable>();
    EXPECT_EQ(t.Get<LuaFunction>("inherited").Call<std::string>(), "from base");
    // The key is absent, so the write goes through __newindex, which stores 21 * 2 = 42; a raw
    // write would leave 21.
    t.Set("doubled", 21);
    EXPECT_EQ(t.Get<int>("doubled"), 42);
    EXPECT_TRUE(t.Get<LuaFunction>("absent").IsNil()) << "an absent function reads as nil";

    // Stored as 10 by the same doubling, though only its type matters to the failing read below.
    t.Set("number", 5);
    try {
        t.Get<LuaFunction>("number");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "field 'number': function expected, got number");
    }
    // The read itself runs script code that raises, and that error has to surface as a LuaError
    // with the stack put back.
    LuaTable throwing =
        Eval<LuaTable>("setmetatable({}, {__index = function() error('no reading') end})");
    EXPECT_THROW(throwing.Get<int>("x"), LuaError);
    EXPECT_EQ(lua_gettop(env->state()), restingHeight);
}

TEST_F(LuaEnvTest, FunctionCallsTakeArgumentsAndRestoreTheStack) {
    auto concat = Eval<LuaFunction>("function(a, b) return a .. b end");
    EXPECT_EQ(concat.Call<std::string>(std::string("ab"), "cd"), "abcd");
    // Level 0 keeps Lua from adding a position, so the message can be compared as a whole.
    auto fails = Eval<LuaFunction>("function(x) error('bad ' .. x, 0) end");
    try {
        fails.Call(std::string("input"));
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "bad input");
    }
    // The call itself succeeds and returns "ab"; it is the conversion to int that fails.
    EXPECT_THROW(concat.Call<int>(std::string("a"), "b"), LuaError) << "result of the wrong type";
    EXPECT_EQ(lua_gettop(env->state()), restingHeight);
}

// A host object that scripts own, calling a hook when its finalizer destroys it.
struct DestroyProbe {
    // Shared by all probes, since scripts construct them without arguments and have no way to pass
    // a hook.
    static inline std::function<void()> onDestroy;
    ~DestroyProbe() {
        if (onDestroy)
            onDestroy();
    }
};

// Calls a hook when destroyed, held by a host function handed to scripts.
struct ReleaseProbe {
    std::function<void()> onRelease;
    ~ReleaseProbe() {
        if (onRelease)
            onRelease();
    }
};

TEST_F(LuaEnvTest, FunctionsCalledFromHostCodeThatLuaRunsReportTheirOwnErrors) {
    env->DoString("function inner() error('inner failed', 0) end", "inner");
    auto inner = env->Globals().Get<LuaFunction>("inner");
    std::vector<LuaError> errors;
    // Catches the error on the host side and records it, so the Lua code that led here carries on
    // and sees no failure.
    auto callInner = [&] {
        try {
            inner.Call(std::string("from the host"));
        } catch (const LuaError& e) {
            errors.push_back(e);
        }
    };
    env->Globals().Set("callInner", std::function<void()>(callInner));
    // Calls back into Lua while require is still running, then hands over a module that loads
    // without trouble.
    env->AddLoader([&](const std::string&) -> std::optional<std::string> {
        callInner();
        return "return true";
    });
    env->Class<DestroyProbe>("DestroyProbe").Constructor<>();
    DestroyProbe::onDestroy = callInner;
    // The bound function holds the last owner of the probe once this lambda returns, so collecting
    // the function is what destroys the probe and runs the hook.
    auto releaseProbe = [&] {
        auto probe = std::make_shared<ReleaseProbe>();
        probe->onRelease = callInner;
        env->Globals().Set("probe", std::function<void()>([probe] {}));
    };

    const struct {
        const char* where;
        std::function<void()> setUp;
        const char* script;
    } cases[] = {
        {"a host function", nullptr, "callInner()"},
        {"a host function in a coroutine", nullptr, "coroutine.wrap(function() callInner() end)()"},
        {"a module loader", nullptr, "require('probe.module')"},
        {"the finalizer of a host object", nullptr,
         "do local p = DestroyProbe() end "
         "collectgarbage()"},
        {"the finalizer of a host function", releaseProbe, "probe = nil collectgarbage()"},
        {"a host function under a failing pcall", nullptr,
         "pcall(function() callInner() error('outer') end)"},
    };
    // Each case reaches inner by another route through Lua, including a coroutine and the
    // collector. Whatever the route, exactly one error must be recorded, with the message and
    // traceback of inner and not those of the surrounding script.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        errors.clear();
        if (c.setUp)
            c.setUp();
        env->DoString(c.script, "outer");
        // An assertion that ends the test, because the lines below index the first error.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_STREQ(errors[0].what(), "inner failed");
        EXPECT_THAT(errors[0].traceback(), HasSubstr("in function 'inner'"));
        EXPECT_EQ(lua_gettop(env->state()), restingHeight);
    }
    // The hook refers to locals of this test, so it is emptied before they go out of scope; a
    // probe finalized later would call through dangling references.
    DestroyProbe::onDestroy = nullptr;
}

// Lets the state allocate nothing of 1 MiB or more while it lives.
class RefusedLargeAllocations {
  public:
    explicit RefusedLargeAllocations(lua_State* L) : L_(L) {
        allocate_ = lua_getallocf(L, &allocatorData_);
        // Lua now holds the address of this object, so it must stay in place and be destroyed
        // before the state is.
        lua_setallocf(L, &Allocate, this);
    }
    ~RefusedLargeAllocations() { lua_setallocf(L_, allocate_, allocatorData_); }

  private:
    // Returning null is how an allocator tells Lua that memory has run out. Smaller requests and
    // frees, which ask for size 0, pass to the original allocator with its own data pointer.
    static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
        auto* refused = static_cast<RefusedLargeAllocations*>(self);
        if (newSize >= (1u << 20))
            return nullptr;
        return refused->allocate_(refused->allocatorData_, block, oldSize, newSize);
    }

    lua_State* L_;
    lua_Alloc allocate_;
    void* allocatorData_ = nullptr;
};

TEST_F(LuaEnvTest, UnprotectedErrorsLeaveLaterCallsTheirTraceback) {
    lua_State* L = env->state();
    // Both functions are fetched before anything is raised, so the later call tests the state as
    // the error left it.
    auto length = Eval<LuaFunction>("function(s) return #s end");
    auto fails = Eval<LuaFunction>("function() error('later failure', 0) end");
    const struct {
        const char* what;
        std::function<void()> raise;
    } cases[] = {
        {"an error raised outside any protected call",
         [&] {
             // The extra integer under the message would raise the measured height if the stack
             // were not emptied.
             lua_pushinteger(L, 1);
             lua_pushliteral(L, "raised outside any protected call");
             lua_error(L);
         }},
        {"memory running out while an argument is pushed",
         [&] {
             // Refuses large blocks for this one call: the destructor restores the allocator as
             // the error unwinds, so the later call runs with normal memory.
             RefusedLargeAllocations refused(L);
             // The text has 1048576 characters, so Lua's copy of it reaches the limit, while the
             // std::string itself is allocated by C++ and is unaffected.
             length.Call<int>(std::string(1u << 20, 'x'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.raise(), LuaError) << "Lua empties the stack and the error goes on";
        EXPECT_EQ(lua_gettop(L), restingHeight);
        try {
            fails.Call();
            FAIL() << "no error";
        } catch (const LuaError& e) {
            EXPECT_STREQ(e.what(), "later failure");
            EXPECT_THAT(e.traceback(), HasSubstr("stack traceback"));
        }
    }
}

TEST_F(LuaEnvTest, ReferencesAreReleasedExactlyOnce) {
    int before = RegistrySize();
    {
        auto t = env->NewTable();
        LuaTable copy = t;
        LuaTable moved = std::move(copy);
        // Three variables but two slots: the copy takes a slot of its own, and the move passes
        // that slot on without a new one.
        EXPECT_EQ(RegistrySize(), before + 2);
        t.Dispose();
        // Disposing again must do nothing; a second release could free a slot that has since been
        // given to another reference.
        t.Dispose();
        EXPECT_EQ(RegistrySize(), before + 1);
        EXPECT_FALSE(moved.IsNil());
    }
    EXPECT_EQ(RegistrySize(), before);
}

TEST_F(LuaEnvTest, ReferenceOutlivesTheOwnerOfTheEnv) {
    auto add = Eval<LuaFunction>("function(a, b) return a + b end");
    LuaTable table = Eval<LuaTable>("{name = 'kept'}");
    // Drops the fixture's pointer, after which env is null and must not be used here; the
    // references alone keep the state usable.
    env.reset();
    EXPECT_EQ(add.Call<int>(2, 3), 5);
    EXPECT_EQ(table.Get<std::string>("name"), "kept");
}

TEST_F(LuaEnvTest, ReferencesThatOutliveCloseFailCleanly) {
    auto f = Eval<LuaFunction>("function() return 1 end");
    // Unlike dropping the pointer, Close ends the state at once, even with references outstanding.
    env->Close();
    EXPECT_THROW(f.Call<int>(), LuaError);
    EXPECT_THROW(env->DoString("return 1", "x"), LuaError);
    // Giving up a reference after Close must go through without an error, since there is no
    // registry left to release it in.
    f.Dispose();
}

TEST_F(LuaEnvTest, ReferenceMadeInACoroutineOutlivesIt) {
    std::vector<LuaFunction> stored;
    lua_State* L = env->state();
    // A Lua C function cannot capture, so the address of the vector travels as an upvalue; it is
    // valid only while this test runs.
    lua_pushlightuserdata(L, &stored);
    lua_pushcclosure(
        L,
        [](lua_State* S) {
            auto* out =
                static_cast<std::vector<LuaFunction>*>(lua_touserdata(S, lua_upvalueindex(1)));
            // S is the coroutine's own thread, not the main one, so a reference that went on using
            // S would break once the coroutine is collected.
            out->push_back(LuaFunction(LuaRef::FromStack(S, 1)));
            return 0;
        },
        1);
    lua_setglobal(L, "store");
    env->DoString(R"(
        local co = coroutine.create(function() store(function() return 'alive' end) coroutine.yield() end)
        coroutine.resume(co)
        co = nil
        collectgarbage()
        collectgarbage())",
                  "co");
    env->FullGc();
    ASSERT_EQ(stored.size(), 1u);
    // By now the coroutine is unreachable and collected, so the call has to run on another thread
    // of the state.
    EXPECT_EQ(stored[0].Call<std::string>(), "alive");
    stored.clear();
}

TEST_F(LuaEnvTest, ReleasesFromOtherThreadsWaitForTheTick) {
    int before = RegistrySize();
    auto t = env->NewTable();
    std::thread worker([moved = std::move(t)]() mutable { moved.Dispose(); });
    worker.join();
    // The worker has finished, yet the slot is still taken: the registry may not be touched from a
    // foreign thread, so the release waits for the tick.
    EXPECT_EQ(RegistrySize(), before + 1);
    env->Tick();
    EXPECT_EQ(RegistrySize(), before);
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

TEST(LuaStateInitializer, RunsOnEveryNewStateUntilItIsCleared) {
    LuaEnv::SetStateInitializer(
        [](LuaEnv& env) { env.DoString("SURFACE = 'installed'", "initializer"); });
    auto first = LuaEnv::Create(), second = LuaEnv::Create();
    // Cleared before plain is created, and before the checks, so that neither this state nor those
    // of later tests receive the initializer.
    LuaEnv::SetStateInitializer(nullptr);
    auto plain = LuaEnv::Create();
    EXPECT_EQ(first->DoString("return SURFACE", "t").at(0).As<std::string>(), "installed");
    EXPECT_EQ(second->DoString("return SURFACE", "t").at(0).As<std::string>(), "installed");
    EXPECT_TRUE(plain->DoString("return SURFACE == nil", "t").at(0).As<bool>());
}

}  // namespace
}  // namespace velmor
