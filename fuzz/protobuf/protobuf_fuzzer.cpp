// The "protobuf.c" module: bytes decode to a table or raise a Lua error; a decoded table
// encodes again, and for messages without maps to the same bytes each time; a descriptor
// set of any bytes registers or raises.
#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <lua.hpp>
#include <memory>
#include <string>

#include "platform/lua/lua_env.h"
#include "platform/lua/protobuf_module.h"

namespace {

using namespace velmor;

void Require(bool holds) {
    if (!holds)
        std::abort();
}

// Runs the chunk with the string as its argument `input`; false when it raised.
bool Run(lua_State* L, const char* chunk, const std::string& input) {
    // The bridge keeps its own values at the bottom of the stack; they stay.
    const int top = lua_gettop(L);
    if (luaL_loadstring(L, chunk) != LUA_OK)
        std::abort();
    lua_pushlstring(L, input.data(), input.size());
    bool ok = lua_pcall(L, 1, 0, 0) == LUA_OK;
    lua_settop(L, top);
    return ok;
}

// A state as the shell makes them: the module's host code finds its bridge through it.
std::shared_ptr<LuaEnv> NewState() {
    std::shared_ptr<LuaEnv> env = LuaEnv::Create();
    lua_State* L = env->state();
    luaL_requiref(L, "protobuf.c", OpenProtobufModule, 0);
    lua_setglobal(L, "pb");
    return env;
}

std::shared_ptr<LuaEnv> codec;

constexpr const char* kDecodeEncode = R"(
    local bytes = ...
    local ok, message = pcall(pb.decode, "fuzz.Everything", bytes)
    if ok then
        local again = pb.decode("fuzz.Everything", pb.encode("fuzz.Everything", message))
        pb.encode("fuzz.Everything", again)
    end
    ok, message = pcall(pb.decode, "fuzz.Plain", bytes)
    if ok then
        local once = pb.encode("fuzz.Plain", message)
        local twice = pb.encode("fuzz.Plain", pb.decode("fuzz.Plain", once))
        if once ~= twice then error("round trip changed the bytes") end
    end
)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The library logs every malformed string it meets; the harness only wants crashes.
    google::protobuf::SetLogHandler(nullptr);
    std::ifstream file(VELMOR_FUZZ_DESCRIPTORS, std::ios::binary);
    std::string descriptors{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    codec = NewState();
    Require(!descriptors.empty() && Run(codec->state(), "pb.register(...)", descriptors));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    bool registering = input.ConsumeBool();
    std::string bytes = input.ConsumeRemainingBytesAsString();
    if (registering) {
        std::shared_ptr<LuaEnv> env = NewState();
        Run(env->state(), "pcall(pb.register, ...)", bytes);
        env->Close();
        return 0;
    }
    // The decodes may raise; what follows a successful decode may not.
    Require(Run(codec->state(), kDecodeEncode, bytes));
    // Whatever the run allocated is freed within it, so libFuzzer's leak check, which runs
    // after every input that leaves memory allocated, stays quiet and the fuzzing fast.
    lua_gc(codec->state(), LUA_GCCOLLECT);
    return 0;
}
