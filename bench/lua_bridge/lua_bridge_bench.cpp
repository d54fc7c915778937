// Calls through the bridge against the same calls written on the raw Lua C
// API, 10 million per run. The raw versions check self and argument types
// as the bridge does, so the ratios measure the bridge itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/lua/lua_bindings.h"

namespace velmor {
namespace {

// Times calls from Lua into C++ and from C++ into Lua, through the bridge and by hand. For the
// first kind, RunLoop makes a new environment and object, then calls one Lua function that loops
// kCalls times, so the cost of entering Lua is spread over all the steps. The second kind loops in
// C++, because there the entry itself is measured. RatioReporter collects the fastest time of each
// benchmark as results arrive, and main prints the ratios once all have run.
constexpr int64_t kCalls = 10'000'000;

// Both sides work on this type, so the C++ work behind a call is the same. The total stays far
// from overflow: kCalls steps of Add(i, 2) from zero reach 50,000,025,000,000.
struct Calc {
    int64_t Add(int64_t a, int64_t b) { return total += a + b; }
    int64_t total = 0;
    int64_t value = 0;
};

// --- the raw C API baseline ---------------------------------------------

constexpr const char* kRawMeta = "RawCalc";

// Self must be a userdata whose metatable is the class's (kept as upvalue 1 of every function).
Calc* CheckRaw(lua_State* L) {
    // lua_touserdata gives null for a value that is no userdata, and lua_getmetatable pushes
    // nothing when there is no metatable. The metatables are compared by identity, without a
    // lookup by name. luaL_error does not return, so the failing path leaves its stack as it is.
    void* p = lua_touserdata(L, 1);
    if (!p || !lua_getmetatable(L, 1) || !lua_rawequal(L, -1, lua_upvalueindex(1)))
        luaL_error(L, "bad self for RawCalc");
    lua_pop(L, 1);
    return static_cast<Calc*>(p);
}

// The type test comes first because lua_tointegerx would also convert a string such as "5". A
// float with a whole value passes, so 3.0 gives 3, while 3.5 raises the type error.
int64_t CheckRawInteger(lua_State* L, int idx) {
    int isInteger = 0;
    lua_Integer v = lua_type(L, idx) == LUA_TNUMBER ? lua_tointegerx(L, idx, &isInteger) : 0;
    if (!isInteger)
        luaL_typeerror(L, idx, "integer");
    return v;
}

int RawAdd(lua_State* L) {
    Calc* c = CheckRaw(L);
    int64_t a = CheckRawInteger(L, 2);
    int64_t b = CheckRawInteger(L, 3);
    lua_pushinteger(L, c->Add(a, b));
    return 1;
}

// One name, three behaviours picked by the argument's type.
int RawPick(lua_State* L) {
    Calc* c = CheckRaw(L);
    if (lua_type(L, 2) == LUA_TNUMBER) {
        int isInteger = 0;
        lua_Integer v = lua_tointegerx(L, 2, &isInteger);
        // Whole values, 3.0 included, add to the total and return it. Other numbers return a float
        // sum and leave the total unchanged.
        if (isInteger) {
            lua_pushinteger(L, c->total += v);
            return 1;
        }
        lua_pushnumber(L, static_cast<double>(c->total) + lua_tonumber(L, 2));
        return 1;
    }
    if (lua_type(L, 2) == LUA_TSTRING) {
        // For a string, lua_rawlen is its length in bytes.
        lua_pushinteger(L, static_cast<lua_Integer>(lua_rawlen(L, 2)));
        return 1;
    }
    return luaL_error(L, "invalid arguments to RawCalc.Pick!");
}

// Upvalue 2: the methods table.
int RawIndex(lua_State* L) {
    Calc* c = CheckRaw(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") == 0) {
        lua_pushinteger(L, c->value);
        return 1;
    }
    // Any key other than "value" is looked up in the methods table, and an unknown one gives nil.
    // With properties, o:Add therefore passes through this function on each call, which is the
    // extra cost the RawWithProperties benchmark includes.
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(2));
    return 1;
}

int RawNewIndex(lua_State* L) {
    Calc* c = CheckRaw(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") != 0)
        return luaL_error(L, "no field %s", key);
    c->value = CheckRawInteger(L, 3);
    return 0;
}

// Leaves the new object on top of the stack. The userdata needs no __gc, because Calc has nothing
// to destroy.
void PushRawCalc(lua_State* L, bool withProperties) {
    new (lua_newuserdatauv(L, sizeof(Calc), 0)) Calc();
    // The metatable is pushed in either case, but the result is true only the first time in a Lua
    // state, so the methods are created once.
    if (luaL_newmetatable(L, kRawMeta)) {
        lua_newtable(L);
        // The stack is now object, metatable, methods, so -2 is the metatable. It becomes upvalue
        // 1 of the closure, where CheckRaw expects it.
        lua_pushvalue(L, -2);
        lua_pushcclosure(L, &RawAdd, 1);
        lua_setfield(L, -2, "Add");
        lua_pushvalue(L, -2);
        lua_pushcclosure(L, &RawPick, 1);
        lua_setfield(L, -2, "Pick");
        // The methods table is stored twice: under "methods", where the branch below finds it, and
        // as __index, which lets Lua look up a method without calling a C function.
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, "methods");
        lua_setfield(L, -2, "__index");
        lua_pushvalue(L, -1);
        lua_pushcclosure(L, &RawNewIndex, 1);
        lua_setfield(L, -2, "__newindex");
    }
    if (withProperties) {
        // Replaces the __index table with RawIndex, whose upvalues are the metatable and then the
        // methods, in that order. The metatable is shared by all raw objects in a Lua state, so
        // this would change the others too; RunLoop makes only one per environment.
        lua_pushvalue(L, -1);
        lua_getfield(L, -1, "methods");
        lua_pushcclosure(L, &RawIndex, 2);
        lua_setfield(L, -2, "__index");
    }
    lua_setmetatable(L, -2);
}

// --- the bridge ---------------------------------------------------------

struct Plain : Calc {};
// A type of its own, so that the same Calc can be registered a second time with a field while
// Plain has none.
struct WithProperties : Calc {};

// The Pick overloads mirror the branches of RawPick: integer, other number and string.
void RegisterBridge(LuaEnv& env) {
    env.Class<Plain>("Plain")
        .Constructor<>()
        .Method("Add", [](Plain& c, int64_t a, int64_t b) { return c.Add(a, b); })
        .Method("Pick", [](Plain& c, double v) { return static_cast<double>(c.total) + v; })
        .Method("Pick", [](Plain& c, int64_t v) { return c.total += v; })
        .Method("Pick",
                [](Plain&, const std::string& s) { return static_cast<int64_t>(s.size()); });
    env.Class<WithProperties>("WithProperties")
        .Constructor<>()
        .Method("Add", [](WithProperties& c, int64_t a, int64_t b) { return c.Add(a, b); })
        .Method("Pick",
                [](WithProperties& c, double v) { return static_cast<double>(c.total) + v; })
        .Method("Pick", [](WithProperties& c, int64_t v) { return c.total += v; })
        .Method("Pick", [](WithProperties&,
                           const std::string& s) { return static_cast<int64_t>(s.size()); })
        .Field("value", &WithProperties::value);
}

// The body sees the object as o and the step as i. The chunk is compiled here, before any timing,
// and returns the loop function as its first result.
LuaFunction Loop(LuaEnv& env, const std::string& body) {
    return env.DoString("return function(o, n) for i = 1, n do " + body + " end end", "bench")
        .at(0)
        .As<LuaFunction>();
}

// Calls are counted in units of 1e9, so the inverted rate comes out in nanoseconds. If 10 million
// calls take 0.5 s, the rate is 0.01 / 0.5 = 0.02, and its inverse is 50 ns per call.
void Report(benchmark::State& state) {
    state.counters["ns/call"] =
        benchmark::Counter(static_cast<double>(kCalls) * state.iterations() / 1e9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Besides the two raw names, make is the name of a registered class: "Plain" runs the chunk
// "return Plain()".
void RunLoop(benchmark::State& state, const char* make, const std::string& body) {
    auto env = LuaEnv::Create();
    RegisterBridge(*env);
    lua_State* L = env->state();
    // Declared after env, and so destroyed before it, as is the loop function below: references
    // into a Lua state have to go before the state does.
    LuaRef object;
    if (std::string(make) == "raw") {
        PushRawCalc(L, false);
        // The reference is taken before the pop, while the stack still holds the object.
        object = LuaRef::FromStack(L, -1);
        lua_pop(L, 1);
    } else if (std::string(make) == "raw+properties") {
        PushRawCalc(L, true);
        object = LuaRef::FromStack(L, -1);
        lua_pop(L, 1);
    } else {
        object = env->DoString(std::string("return ") + make + "()", "make").at(0);
    }
    LuaFunction loop = Loop(*env, body);
    for (auto _ : state)
        loop.Call(object, kCalls);
    Report(state);
}

void BM_MemberCall_Raw(benchmark::State& s) {
    RunLoop(s, "raw", "o:Add(i, 2)");
}
void BM_MemberCall_Bridge(benchmark::State& s) {
    RunLoop(s, "Plain", "o:Add(i, 2)");
}
void BM_MemberCall_RawWithProperties(benchmark::State& s) {
    RunLoop(s, "raw+properties", "o:Add(i, 2)");
}
void BM_MemberCall_BridgeWithProperties(benchmark::State& s) {
    RunLoop(s, "WithProperties", "o:Add(i, 2)");
}
void BM_PropertyGetSet_Raw(benchmark::State& s) {
    // One step is a read and a write, so the ns/call of the property benchmarks covers both.
    RunLoop(s, "raw+properties", "o.value = o.value + 1");
}
void BM_PropertyGetSet_Bridge(benchmark::State& s) {
    RunLoop(s, "WithProperties", "o.value = o.value + 1");
}
void BM_OverloadedCall_Raw(benchmark::State& s) {
    RunLoop(s, "raw", "o:Pick(i)");
}
void BM_OverloadedCall_Bridge(benchmark::State& s) {
    RunLoop(s, "Plain", "o:Pick(i)");
}

constexpr const char* kIncrement = "return function(x) return x + 1 end";

void BM_FunctionCall_RawPcall(benchmark::State& state) {
    auto env = LuaEnv::Create();
    lua_State* L = env->state();
    env->DoString(kIncrement, "f").at(0).Push(L);
    // luaL_ref pops the function and keeps it in the registry, where the collector cannot take it.
    // The loop fetches it again by this number.
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    int64_t sum = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < kCalls; ++i) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
            lua_pushinteger(L, i);
            if (lua_pcall(L, 1, 1, 0) != LUA_OK)
                throw LuaError(lua_tostring(L, -1));
            sum += lua_tointeger(L, -1);
            // Removes the result, so the stack does not grow over 10 million calls.
            lua_pop(L, 1);
        }
    }
    benchmark::DoNotOptimize(sum);
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
    Report(state);
}

// The same raw call with a traceback handler, which LuaFunction always has.
void BM_FunctionCall_RawPcallWithHandler(benchmark::State& state) {
    auto env = LuaEnv::Create();
    lua_State* L = env->state();
    env->DoString(kIncrement, "f").at(0).Push(L);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    auto handler = [](lua_State* S) {
        // Level 1 starts the trace at the function that raised the error and leaves out this
        // handler. It runs only when a call fails; a successful call pays just for having it on
        // the stack.
        luaL_traceback(S, S, lua_tostring(S, 1), 1);
        return 1;
    };
    int64_t sum = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < kCalls; ++i) {
            lua_pushcfunction(L, handler);
            lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
            lua_pushinteger(L, i);
            // The handler lies below the function and its one argument, which puts it at -3. It
            // has to be pushed first.
            if (lua_pcall(L, 1, 1, -3) != LUA_OK)
                throw LuaError(lua_tostring(L, -1));
            sum += lua_tointeger(L, -1);
            // Two values go: the result and the handler, which lua_pcall leaves in place.
            lua_pop(L, 2);
        }
    }
    benchmark::DoNotOptimize(sum);
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
    Report(state);
}

void BM_FunctionCall_LuaFunction(benchmark::State& state) {
    auto env = LuaEnv::Create();
    auto f = env->DoString(kIncrement, "f").at(0).As<LuaFunction>();
    int64_t sum = 0;
    for (auto _ : state)
        for (int64_t i = 0; i < kCalls; ++i)
            sum += f.Call<int64_t>(i);
    benchmark::DoNotOptimize(sum);
    Report(state);
}

// The machine is shared: each figure is the fastest of several runs, and the
// runs of all benchmarks are interleaved so that load falls on each alike.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
// One iteration is already kCalls calls, so the library need not search for a count. RatioReporter
// looks for the statistic by its name "min"; with another name here it would find nothing and
// print no ratios.
#define VELMOR_BENCH(fn)                \
    BENCHMARK(fn)                       \
        ->Unit(benchmark::kMillisecond) \
        ->Iterations(1)                 \
        ->Repetitions(7)                \
        ->ComputeStatistics("min", Fastest)
VELMOR_BENCH(BM_MemberCall_Raw);
VELMOR_BENCH(BM_MemberCall_Bridge);
VELMOR_BENCH(BM_MemberCall_RawWithProperties);
VELMOR_BENCH(BM_MemberCall_BridgeWithProperties);
VELMOR_BENCH(BM_PropertyGetSet_Raw);
VELMOR_BENCH(BM_PropertyGetSet_Bridge);
VELMOR_BENCH(BM_OverloadedCall_Raw);
VELMOR_BENCH(BM_OverloadedCall_Bridge);
VELMOR_BENCH(BM_FunctionCall_RawPcall);
VELMOR_BENCH(BM_FunctionCall_RawPcallWithHandler);
VELMOR_BENCH(BM_FunctionCall_LuaFunction);

// Prints the figures, then each bridge figure as a ratio to its raw one, from the fastest runs.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keyed by the bare function name, without the suffixes the library adds for iterations and
    // repetitions, so that PrintRatios can look it up.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "min")
                fastest_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void PrintRatios() const {
        // The names have to match the benchmark functions exactly, since BENCHMARK registers each
        // under its identifier.
        const struct {
            const char* what;
            const char* bridge;
            const char* raw;
        } pairs[] = {
            {"member call", "BM_MemberCall_Bridge", "BM_MemberCall_Raw"},
            {"member call, class with properties", "BM_MemberCall_BridgeWithProperties",
             "BM_MemberCall_RawWithProperties"},
            {"property read and write", "BM_PropertyGetSet_Bridge", "BM_PropertyGetSet_Raw"},
            {"overloaded call", "BM_OverloadedCall_Bridge", "BM_OverloadedCall_Raw"},
            {"LuaFunction::Call / bare lua_pcall", "BM_FunctionCall_LuaFunction",
             "BM_FunctionCall_RawPcall"},
            {"LuaFunction::Call / lua_pcall with a handler", "BM_FunctionCall_LuaFunction",
             "BM_FunctionCall_RawPcallWithHandler"},
        };
        for (const auto& pair : pairs) {
            auto bridge = fastest_.find(pair.bridge), raw = fastest_.find(pair.raw);
            // A pair is left out when either side did not run, as with --benchmark_filter.
            if (bridge != fastest_.end() && raw != fastest_.end())
                std::printf("%-46s %.2fx\n", pair.what, bridge->second / raw->second);
        }
    }

  private:
    std::map<std::string, double> fastest_;
};

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name and before the user's arguments, so the same flag given
    // on the command line is read later and wins. The string has to outlive args, which holds only
    // a pointer to it.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    velmor::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
}
