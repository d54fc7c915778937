// A script moving 10,000 transforms a frame with vector arithmetic,
//     t.localPosition = t.localPosition + velocity * dt
// through the bridge (the script surface's Vector3, a Transform field as the surface binds
// it) against the same binding written on the raw Lua C API. Reported per transform moved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {
namespace {

// Times one Lua loop over two bindings of Vector3 and Transform: hand-written C functions and the
// bridge. Run creates the objects, sets up both bindings in one Lua state, fills a Lua table with
// the kind of userdata asked for and calls the compiled script on it, so the script text stays the
// same and the metatables behind its operators differ. MakeRawMetatables has to come before the
// table is filled, since the raw userdata take their metatable from the registry.
constexpr int kTransforms = 10'000;
constexpr int kFrames = 100;

// --- the raw C API baseline ---------------------------------------------
// Vectors are 12-byte userdata; every function finds the two metatables as upvalues 1
// (vectors) and 2 (transforms) and checks its operands against them.

bool Is(lua_State* L, int idx, int metatableUpvalue) {
    // Nothing is pushed when the value has no metatable, so this early return needs no pop.
    if (!lua_getmetatable(L, idx))
        return false;
    bool same = lua_rawequal(L, -1, lua_upvalueindex(metatableUpvalue));
    lua_pop(L, 1);
    return same;
}

// luaL_typeerror raises a Lua error and does not return, so the cast is reached with a checked
// vector. The pointer leads into memory owned by Lua: copy from it, don't keep it.
Vector3* CheckVector(lua_State* L, int idx) {
    if (!Is(L, idx, 1))
        luaL_typeerror(L, idx, "Vector3");
    return static_cast<Vector3*>(lua_touserdata(L, idx));
}

// Reads upvalue 1, so it needs a closure made by MakeRawMetatables around it; Run has to build its
// velocity by hand.
void PushVector(lua_State* L, Vector3 v) {
    new (lua_newuserdatauv(L, sizeof(Vector3), 0)) Vector3(v);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_setmetatable(L, -2);
}

int RawAdd(lua_State* L) {
    PushVector(L, *CheckVector(L, 1) + *CheckVector(L, 2));
    return 1;
}

int RawMultiply(lua_State* L) {
    // Lua passes operands in source order: velocity * dt has its number second and lands here, 2 *
    // v takes the path below.
    if (lua_type(L, 2) == LUA_TNUMBER) {
        PushVector(L, *CheckVector(L, 1) * static_cast<float>(lua_tonumber(L, 2)));
        return 1;
    }
    PushVector(L, *CheckVector(L, 2) * static_cast<float>(luaL_checknumber(L, 1)));
    return 1;
}

// The userdata holds a pointer, not the Transform itself, hence the double indirection; the
// objects vector in Run keeps the target alive.
Transform* CheckTransform(lua_State* L) {
    if (!Is(L, 1, 2))
        luaL_typeerror(L, 1, "Transform");
    return *static_cast<Transform**>(lua_touserdata(L, 1));
}

int RawTransformIndex(lua_State* L) {
    Transform* t = CheckTransform(L);
    if (std::strcmp(luaL_checkstring(L, 2), "localPosition") != 0)
        return luaL_error(L, "no member %s", lua_tostring(L, 2));
    // Pushes a copy, so a script moves the transform by assigning a whole vector back through
    // __newindex.
    PushVector(L, t->localPosition);
    return 1;
}

int RawTransformNewIndex(lua_State* L) {
    Transform* t = CheckTransform(L);
    if (std::strcmp(luaL_checkstring(L, 2), "localPosition") != 0)
        return luaL_error(L, "no member %s", lua_tostring(L, 2));
    t->localPosition = *CheckVector(L, 3);
    return 0;
}

// Leaves the two metatables in the registry under "raw.Vector3" and "raw.Transform".
void MakeRawMetatables(lua_State* L) {
    lua_newtable(L);  // vectors
    lua_newtable(L);  // transforms
    const std::pair<const char*, lua_CFunction> vectorFunctions[] = {{"__add", &RawAdd},
                                                                     {"__mul", &RawMultiply}};
    for (const auto& [name, fn] : vectorFunctions) {
        // Both calls copy index -2 yet pick different tables: the first copies vectors, which
        // shifts transforms to -2 for the second. This fixes the upvalue order that Is relies on.
        lua_pushvalue(L, -2);
        lua_pushvalue(L, -2);
        lua_pushcclosure(L, fn, 2);
        lua_setfield(L, -3, name);
    }
    const std::pair<const char*, lua_CFunction> transformFunctions[] = {
        {"__index", &RawTransformIndex}, {"__newindex", &RawTransformNewIndex}};
    for (const auto& [name, fn] : transformFunctions) {
        lua_pushvalue(L, -2);
        lua_pushvalue(L, -2);
        lua_pushcclosure(L, fn, 2);
        lua_setfield(L, -2, name);
    }
    lua_setfield(L, LUA_REGISTRYINDEX, "raw.Transform");
    lua_setfield(L, LUA_REGISTRYINDEX, "raw.Vector3");
}

// --- the run ------------------------------------------------------------

constexpr const char* kMove = R"(
return function(transforms, velocity, dt, frames)
    for _ = 1, frames do
        for i = 1, #transforms do
            local t = transforms[i]
            t.localPosition = t.localPosition + velocity * dt
        end
    end
end
)";

void Run(benchmark::State& state, bool raw) {
    Engine engine;
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (int i = 0; i < kTransforms; ++i)
        objects.push_back(SceneObject::Create("t"));
    auto env = LuaEnv::Create();
    RegisterVector3(*env);
    env->Class<Transform>("Transform").Field("localPosition", &Transform::localPosition);
    lua_State* L = env->state();
    MakeRawMetatables(L);

    LuaTable transforms = env->NewTable();
    transforms.Push(L);
    for (int i = 0; i < kTransforms; ++i) {
        Transform* t = &objects[i]->transform();
        if (raw) {
            *static_cast<Transform**>(lua_newuserdatauv(L, sizeof(Transform*), 0)) = t;
            lua_getfield(L, LUA_REGISTRYINDEX, "raw.Transform");
            lua_setmetatable(L, -2);
        } else {
            Push(L, t);
        }
        lua_rawseti(L, -2, i + 1);
    }
    lua_pop(L, 1);
    LuaRef velocity;
    if (raw) {
        new (lua_newuserdatauv(L, sizeof(Vector3), 0)) Vector3(1, 2, 3);
        lua_getfield(L, LUA_REGISTRYINDEX, "raw.Vector3");
        lua_setmetatable(L, -2);
        velocity = LuaRef::FromStack(L, -1);
        lua_pop(L, 1);
    } else {
        velocity = env->DoString("return Vector3(1, 2, 3)", "velocity").at(0);
    }
    LuaFunction move = env->DoString(kMove, "move").at(0).As<LuaFunction>();
    for (auto _ : state)
        move.Call(transforms, velocity, 0.5, kFrames);
    // Reads the C++ side to prove the script's writes arrived: one iteration adds 1 * 0.5 * 100 =
    // 50 to x.
    if (objects.back()->transform().localPosition.x <= 0)
        state.SkipWithError("the transforms did not move");
    // The rate is billions of transforms a second, and its inverse is nanoseconds for one. A
    // single iteration of 0.1 s gives 0.001 / 0.1 = 0.01, inverted 100 ns.
    state.counters["ns/transform"] =
        benchmark::Counter(static_cast<double>(kTransforms) * kFrames * state.iterations() / 1e9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MoveTransforms_Raw(benchmark::State& state) {
    Run(state, true);
}
void BM_MoveTransforms_Bridge(benchmark::State& state) {
    Run(state, false);
}

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
// One iteration is enough, as it already moves 10,000 transforms 100 times.
#define VELMOR_BENCH(fn)                \
    BENCHMARK(fn)                       \
        ->Unit(benchmark::kMillisecond) \
        ->Iterations(1)                 \
        ->Repetitions(7)                \
        ->ComputeStatistics("min", Fastest)
VELMOR_BENCH(BM_MoveTransforms_Raw);
VELMOR_BENCH(BM_MoveTransforms_Bridge);

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Interleaving mixes the repetitions of both benchmarks, so a slow spell of the machine is
    // less likely to hit just one. The string must outlive Initialize, because args holds a
    // pointer into it.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
