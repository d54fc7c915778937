/*
 * Checks how values cross between C++ and Lua: byte arrays, 64-bit integers, lists, maps,
 * callbacks and interfaces implemented by tables. The fixture registers small host types and
 * publishes one Downloader by pointer, so a script changes the same object that the test then
 * inspects. Tests usually run a script that leaves its results in Lua globals, then check both
 * those globals and the C++ fields. Failures are checked as exact messages, whether they start in
 * a script or in a Lua function called from C++.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "lua_test_fixture.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {
namespace {

struct Task {
    std::string title;
    // List elements are read as copies, so Contains(tasks:Get(1)) can succeed only by comparing
    // values, which this operator allows.
    bool operator==(const Task&) const = default;
};

struct Downloader {
    std::vector<Task> tasks;
    std::map<std::string, int64_t> sizes;
    std::unordered_map<int64_t, std::string> names;
    std::vector<std::string> configs{"Configs.Cards", "Configs.Items"};
    std::function<void(std::string, int64_t)> onDone;
    std::function<void()> onIdle;
    std::vector<uint8_t> lastBytes;

    // Keeps the argument as well as returning it, so that a test can check the conversion into C++
    // apart from the one back to Lua.
    std::vector<uint8_t> Echo(const std::vector<uint8_t>& bytes) {
        lastBytes = bytes;
        return bytes;
    }
};

// A host interface that scripts implement with a table.
class INode {
  public:
    virtual ~INode() = default;
    virtual void update() = 0;
    virtual std::string describe(int64_t level) = 0;
};

// Carries a script's table into C++ code that expects an INode. Each virtual call is forwarded to
// the table's function of the same name, looked up at the time of the call; a missing function or
// a Lua error comes out as a LuaError.
class NodeBridge : public INode, public LuaTableBridge {
  public:
    using LuaTableBridge::LuaTableBridge;
    void update() override { CallMethod("update"); }
    std::string describe(int64_t level) override {
        return CallMethod<std::string>("describe", level);
    }
};

struct NodeHolder {
    std::shared_ptr<INode> node;
};

class Values : public test::LuaFixture {
  protected:
    Downloader downloader;

    void SetUp() override {
        env->Class<Task>("Task").Constructor<>().Field("title", &Task::title);
        env->Class<Downloader>("Downloader")
            .Field("tasks", &Downloader::tasks)
            .Field("sizes", &Downloader::sizes)
            .Field("names", &Downloader::names)
            .Field("configs", &Downloader::configs)
            .Field("onDone", &Downloader::onDone)
            .Method("SetIdle",
                    [](Downloader& d, std::function<void()> f) { d.onIdle = std::move(f); })
            .Method("Echo", &Downloader::Echo)
            .StaticMethod("Identity", [](int64_t v) { return v; })
            .StaticMethod("Unsigned", [](uint64_t v) { return v; });
        // Tells the binding how to turn a table into an INode, which is what makes the assignment
        // to NodeHolder's node field work. The bridge takes over the table handle.
        env->Interface<INode>(
            [](LuaTable t) { return std::make_shared<NodeBridge>(std::move(t)); });
        env->Class<NodeHolder>("NodeHolder").Constructor<>().Field("node", &NodeHolder::node);
        // Passed by address: scripts act on the fixture's own member, not on a copy.
        env->Globals().Set("downloader", &downloader);
    }
};

TEST_F(Values, ByteArraysCrossAsStringsByteForByte) {
    // The explicit length keeps the leading NUL. Bytes 255 and 128 are not valid UTF-8, so any
    // text conversion on the way would show up here.
    std::string bytes("\0\x01\xff\x80zz", 6);
    EXPECT_EQ(Eval<std::string>("downloader:Echo('\\0\\1\\255\\128zz')"), bytes);
    EXPECT_EQ(downloader.lastBytes, std::vector<uint8_t>({0, 1, 255, 128, 'z', 'z'}));
    EXPECT_EQ(Eval<int>("#downloader:Echo('')"), 0);
}

TEST_F(Values, SixtyFourBitIntegersKeepEveryBit) {
    // The two extremes and a 19-digit number lie beyond 2^53, so passing them through a double
    // would round at least some of them.
    EXPECT_EQ(Eval<int64_t>("Downloader.Identity(math.maxinteger)"), INT64_MAX);
    EXPECT_EQ(Eval<int64_t>("Downloader.Identity(math.mininteger)"), INT64_MIN);
    EXPECT_EQ(Eval<int64_t>("Downloader.Identity(1234567890123456789)"), 1234567890123456789);
    // A negative number has no uint64 value; it is refused rather than wrapped to 2^64 - 1.
    EXPECT_EQ(
        ErrorOf("Downloader.Unsigned(-1)"),
        "bad argument #1 to 'Downloader.Unsigned' (integer expected, got out-of-range number)");
}

TEST_F(Values, ListsAreHostObjectsWithTheirOwnMethods) {
    // Positions count from 0. Adding a and b gives [a, b], Insert(1, c) gives [a, c, b] and
    // RemoveAt(2) drops b, leaving [a, c]. The title set on first changes only the copy that Get
    // returned.
    Run(R"(
        local tasks = downloader.tasks
        local t = Task(); t.title = 'a'; tasks:Add(t)
        t = Task(); t.title = 'b'; tasks:Add(t)
        t = Task(); t.title = 'c'; tasks:Insert(1, t)
        tasks:RemoveAt(2)
        seen = {}
        for i, task in pairs(tasks) do seen[#seen + 1] = i .. task.title end
        count, length, isTable = tasks.Count, #tasks, type(tasks) == 'table'
        local first = tasks:Get(0); first.title = 'copy'
        kept = tasks:Get(0).title
        hasC = tasks:Contains(tasks:Get(1))
    )");
    ASSERT_EQ(downloader.tasks.size(), 2u);
    EXPECT_EQ(downloader.tasks[1].title, "c");
    EXPECT_EQ(Eval<std::string>("table.concat(seen, ',')"), "0a,1c");
    EXPECT_EQ(Eval<int>("count + length"), 4);
    EXPECT_FALSE(Eval<bool>("isTable"));
    EXPECT_EQ(Eval<std::string>("kept"), "a") << "elements are read as copies";
    EXPECT_TRUE(Eval<bool>("hasC"));
    EXPECT_EQ(ErrorOf("downloader.tasks:Get(2)"), "index 2 out of range (count 2)");
    Run("downloader.tasks:Clear()");
    EXPECT_TRUE(downloader.tasks.empty());

    Run("downloader.configs = {}");
    EXPECT_TRUE(downloader.configs.empty()) << "a table replaces a list field";
    Run("downloader.configs = {'x', 'y'}");
    EXPECT_EQ(downloader.configs, (std::vector<std::string>{"x", "y"}));
    // The message numbers elements as Lua does, from 1, unlike the positions that Get takes.
    EXPECT_EQ(ErrorOf("downloader.configs = {1}"),
              "bad value for Downloader.configs (element 1: string expected, got number)");
}

TEST_F(Values, MapsAreHostObjectsWithTheirOwnMethods) {
    // Set overwrites where Add refuses: a.png goes from 10 to 11, so the loop sums 11 + 20 = 31
    // before b.png is removed.
    Run(R"(
        local sizes = downloader.sizes
        sizes:Add('a.png', 10)
        sizes:Set('b.png', 20)
        sizes:Set('a.png', 11)
        total = 0
        for name, size in pairs(sizes) do total = total + size end
        missing = sizes:Get('none')
        has = sizes:ContainsKey('b.png') and sizes:Contains('a.png')
        removed = sizes:Remove('b.png')
        downloader.names:Set(7, 'seven')
    )");
    EXPECT_EQ(downloader.sizes, (std::map<std::string, int64_t>{{"a.png", 11}}));
    EXPECT_EQ(downloader.names.at(7), "seven");
    EXPECT_EQ(Eval<int>("total"), 31);
    // A missing key reads as nil, so a script can tell it from a stored 0.
    EXPECT_TRUE(Eval<LuaRef>("missing").IsNil());
    EXPECT_TRUE(Eval<bool>("has and removed"));
    EXPECT_EQ(ErrorOf("downloader.sizes:Add('a.png', 1)"), "the key is already present");
    EXPECT_EQ(Eval<int>("#downloader.sizes"), 1);
}

TEST_F(Values, LuaFunctionsBecomeHostCallbacks) {
    Run("log = {}; downloader.onDone = function(name, size) log[#log + 1] = name .. '=' .. size "
        "end");
    ASSERT_TRUE(downloader.onDone);
    downloader.onDone("a.png", 12);
    // 2^40 does not fit in 32 bits, so a narrowed size argument would be noticed.
    downloader.onDone("b.png", 1LL << 40);
    EXPECT_EQ(Eval<std::string>("table.concat(log, ' ')"), "a.png=12 b.png=1099511627776");
    EXPECT_TRUE(Eval<bool>("downloader.onDone == downloader.onDone"))
        << "the same Lua function comes back";

    // Level 0 stops Lua from putting the chunk name and line in front of the message, which lets
    // the test compare it exactly.
    Run("downloader.onDone = function() error('callback failed', 0) end");
    try {
        downloader.onDone("x", 1);
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "callback failed");
    }
    Run("downloader.onDone = nil");
    EXPECT_FALSE(downloader.onDone);
}

TEST_F(Values, ReleasedCallbacksLetTheirFunctionBeCollected) {
    // The table has weak keys, so it does not keep f alive. Once the chunk ends its local is gone
    // and the host callback is the only thing holding the function; the entry disappears when the
    // function is collected.
    Run("watch = setmetatable({}, {__mode = 'k'}); local f = function() end; watch[f] = true; "
        "downloader:SetIdle(f)");
    auto alive = [&] { return Eval<bool>("next(watch) ~= nil"); };
    env->FullGc();
    EXPECT_TRUE(alive());
    // The copy shares the same Lua function. Disposing through the original must release it for
    // both, although the copy itself is still a non-empty std::function.
    auto copy = downloader.onIdle;
    DisposeLuaCallback(downloader.onIdle);
    EXPECT_FALSE(downloader.onIdle);
    EXPECT_THROW(copy(), LuaError) << "a disposed callback cannot be called";
    env->FullGc();
    EXPECT_FALSE(alive());

    // The first function must be gone by now, since alive() looks for any key and not for a
    // particular function.
    Run("local f = function() end; watch[f] = true; downloader:SetIdle(f)");
    downloader.onIdle = nullptr;
    env->FullGc();
    EXPECT_FALSE(alive()) << "destroying the callback releases the function";
}

TEST_F(Values, HostFunctionsCanBeHandedToScripts) {
    int calls = 0;
    downloader.onDone = [&](const std::string& name, int64_t size) {
        // The name adds 1 only when it is n: the calls give 2 + 1 and 3 + 0, together 6, so both
        // arguments are checked.
        calls += static_cast<int>(size) + (name == "n");
    };
    Run("local f = downloader.onDone; f('n', 2); f('m', 3)");
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(ErrorOf("downloader.onDone(1, 2)"),
              "bad argument #1 to 'host callback' (string expected, got number)");
}

TEST_F(Values, TablesBecomeInterfacesThroughTheirBridge) {
    // update sits on the table itself while describe comes from Base through __index, which covers
    // both ways of finding a method.
    Run(R"(
        Base = {describe = function(self, level) return self.name .. ':' .. level end}
        Base.__index = Base
        node = setmetatable({name = 'hero', updates = 0}, Base)
        function node:update() self.updates = self.updates + 1 end
        holder = NodeHolder(); holder.node = node
    )");
    auto holder = Eval<std::shared_ptr<NodeHolder>>("holder");
    ASSERT_TRUE(holder->node);
    holder->node->update();
    holder->node->update();
    EXPECT_EQ(Eval<int>("node.updates"), 2);
    EXPECT_EQ(holder->node->describe(3), "hero:3")
        << "functions inherited through metatables are found";
    EXPECT_TRUE(Eval<bool>("holder.node == node")) << "the bridge hands back its table";

    // The bridge is already made, so this shows that it does not remember the earlier function.
    Run("node.update = 5");
    try {
        holder->node->update();
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "no such function update");
    }
    Run("function node:update() error('update failed', 0) end");
    EXPECT_THROW(holder->node->update(), LuaError);
    // With describe absent from the table, the lookup itself raises an error. That error has to
    // reach the caller in place of a message about a missing function.
    Run("setmetatable(node, {__index = function() error('index failed', 0) end}); node.describe = "
        "nil");
    try {
        holder->node->describe(1);
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "index failed");
    }
    // Failed calls must also leave the Lua stack as they found it, or values would pile up with
    // each error.
    EXPECT_EQ(lua_gettop(env->state()), restingHeight);
    EXPECT_EQ(ErrorOf("holder.node = 5"),
              "bad value for NodeHolder.node (INode expected, got number)");
    // The script owns the holder, whose bridge refers back into the state: only Close() ends that
    // cycle.
    holder.reset();
    // The local shared_ptr is dropped first, so it cannot keep the holder and its bridge alive
    // past the state.
    env->Close();
}

}  // namespace
}  // namespace velmor
