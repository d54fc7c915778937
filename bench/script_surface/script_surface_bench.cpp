// What registering the whole script surface costs each new Lua state: the shell pays it at
// start and at every return to the version check.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/script_surface.h"
#include "platform/lua/lua_env.h"

namespace velmor {
namespace {

void BM_RegisterScriptSurface(benchmark::State& state) {
    for (auto _ : state) {
        auto env = LuaEnv::Create();
        RegisterScriptSurface(*env);
        benchmark::DoNotOptimize(env->state());
        state.PauseTiming();
        env.reset();
        state.ResumeTiming();
    }
}

// The machine is shared: the figure is the fastest of several runs.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
BENCHMARK(BM_RegisterScriptSurface)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
