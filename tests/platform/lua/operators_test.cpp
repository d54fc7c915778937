/*
 * Checks how bound C++ classes behave in scripts: operator overloads, value types that cross as
 * copies, enumerators over collections, JSON output and caught errors. The fixture binds small
 * types defined here and gives scripts the address of its own holder as a global. Tests can
 * therefore change something on the Lua side and read it back from the C++ member, or compare text
 * built by the bound __tostring.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lua_test_fixture.h"
#include "platform/lua/caught_error.h"
#include "platform/lua/lua_bindings.h"
#include "platform/lua/lua_json.h"

namespace velmor {
namespace {

struct Pair {
    float a = 0, b = 0;
    Pair operator+(Pair o) const { return {a + o.a, b + o.b}; }
    Pair operator*(float s) const { return {a * s, b * s}; }
    bool operator==(const Pair&) const = default;
};

// Bound without operators, to serve as the operand that fits no overload.
struct Other {
    int tag = 0;
};

// A host object holding a value type, a list and a map.
struct Holder {
    Pair pair{1, 2};
    std::vector<int> list{3, 4};
    // Listed out of order on purpose of the checks below: std::map sorts by key, so enumeration
    // and JSON both give a before b.
    std::map<std::string, int> map{{"b", 2}, {"a", 1}};
    Pair Get() const { return pair; }
    const Pair& Ref() const { return pair; }
};

class Operators : public test::LuaFixture {
  protected:
    Holder holder;

    void SetUp() override {
        env->Class<Other>("Other").Constructor<>();
        // The two __mul overloads differ in the order of their operands, and the one with the
        // number first multiplies by ten more. Pair(1, 2) * 2 thus gives <2,4> but 2 * Pair(1, 2)
        // gives <20,40>, which shows which overload ran.
        env->Class<Pair>("Pair")
            .ValueType()
            .Constructor([](float a, float b) {
                return Pair{a, b};
            })
            .Field("a", &Pair::a)
            .Field("b", &Pair::b)
            .Operator("__add", [](const Pair& x, const Pair& y) { return x + y; })
            .Operator("__mul", [](const Pair& p, float s) { return p * s; })
            .Operator("__mul", [](float s, const Pair& p) { return p * (s * 10); })
            .Operator("__unm", [](const Pair& p) { return p * -1; })
            .Operator("__eq", [](const Pair& x, const Pair& y) { return x == y; })
            .Operator("__tostring", [](const Pair& p) {
                // The casts cut off fractions, so Pair(1, 2) * 2.5, which is 2.5 and 5, prints as
                // <2,5>.
                return "<" + std::to_string(int(p.a)) + "," + std::to_string(int(p.b)) + ">";
            });
        env->Class<Holder>("Holder")
            .Field("pair", &Holder::pair)
            .Field("list", &Holder::list)
            .Field("map", &Holder::map)
            .Method("Get", &Holder::Get)
            .Method("Ref", &Holder::Ref);
        env->Class<LuaJson>("Json").RawStaticMethod("ToJson", &LuaJson::ToJson);
        env->Class<CaughtError>("Exception")
            .ReadOnlyField("Message", &CaughtError::message)
            .ReadOnlyField("StackTrace", &CaughtError::stackTrace)
            .RawStaticMethod("Try", &CaughtError::Try);
        // Passes a pointer, so scripts work on this very object and their writes show in the C++
        // member.
        env->Globals().Set("holder", &holder);
    }
};

TEST_F(Operators, RouteByTheOperandsOnEitherSide) {
    struct Case {
        const char* expression;
        const char* text;
    };
    const Case cases[] = {
        {"Pair(1, 2) + Pair(3, 4)", "<4,6>"}, {"Pair(1, 2) * 2", "<2,4>"},
        {"2 * Pair(1, 2)", "<20,40>"},        {"-Pair(1, 2)", "<-1,-2>"},
        {"Pair(1, 2) * 2.5", "<2,5>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval<std::string>(std::string("tostring(") + c.expression + ")"), c.text)
            << c.expression;
    EXPECT_TRUE(Eval<bool>("Pair(1, 2) == Pair(1, 2)"));
    EXPECT_FALSE(Eval<bool>("Pair(1, 2) == Pair(1, 3)"));
    // Lua also consults __eq when just one side has it, so Pair's operator is asked about an Other
    // and must answer false instead of raising.
    EXPECT_FALSE(Eval<bool>("Pair(1, 2) == Other()")) << "other classes are never equal";
}

TEST_F(Operators, OperandsThatFitNoOverloadAreErrorsNamingBothSides) {
    EXPECT_EQ(ErrorOf("return Pair(1, 2) + 1"), "cannot apply + to Pair and number");
    EXPECT_EQ(ErrorOf("return Pair(1, 2) * Other()"), "cannot apply * to Pair and Other");
    EXPECT_EQ(ErrorOf("return 'x' * Pair(1, 2)"), "cannot apply * to string and Pair");
    EXPECT_NE(ErrorOf("return Pair(1, 2) - Pair(1, 2)").find("arithmetic"), std::string::npos)
        << "an operator the class has not bound stays Lua's own error";
    // A metamethod name that Operator does not accept is refused when the class is bound, not when
    // a script uses it.
    EXPECT_THROW(env->Class<Pair>("Pair").Operator("__call", [](const Pair&) { return 0; }),
                 LuaError);
}

TEST_F(Operators, ValueTypesCrossAsCopies) {
    // copy is a global, so the changed pair lasts until the later Run that stores it.
    Run("local p = holder.pair; p.a = 9; copy = p");
    EXPECT_EQ(holder.pair.a, 1) << "a field hands out a copy";
    Run("local p = holder:Ref(); p.a = 8");
    EXPECT_EQ(holder.pair.a, 1) << "so does a reference result";
    Run("holder.pair = copy");
    EXPECT_EQ(holder.pair, (Pair{9, 2})) << "storing a value writes the host";
    // Both comparison operators have the same precedence and group from the left, so the second
    // half means (a ~= b) == false: two separate copies with equal fields compare equal.
    EXPECT_TRUE(
        Eval<bool>("holder:Get() == holder.pair and holder:Get() ~= holder:Get() == false"));
    // Many temporaries are collected without finalizers holding anything.
    Run("for i = 1, 100000 do local p = Pair(i, i) + Pair(1, 1) end collectgarbage()");
    // Lua reports this figure in kilobytes, so the limit is 1 MiB, after a loop that made 300000
    // pairs.
    EXPECT_LT(Eval<double>("collectgarbage('count')"), 1024);
}

TEST_F(Operators, HostCollectionsHandOutEnumerators) {
    // Key is the map's key for a map and a position counted from 0 for a list. Reading Current
    // once MoveNext has returned false raises an error, which is kept for the check below.
    Run(R"(
        seen = {}
        local e = holder.map:GetEnumerator()
        while e:MoveNext() do seen[#seen + 1] = e.Key .. "=" .. e.Current end
        local l = holder.list:GetEnumerator()
        while l:MoveNext() do seen[#seen + 1] = l.Key .. ":" .. l.Current end
        afterEnd = select(2, pcall(function() return l.Current end))
    )");
    EXPECT_EQ(Eval<std::string>("table.concat(seen, ' ')"), "a=1 b=2 0:3 1:4");
    EXPECT_NE(Eval<std::string>("afterEnd").find("after the end"), std::string::npos);
    // The enumerator is made while the list still has two elements, so MoveNext has to look at the
    // current size and not at one remembered from the start.
    Run("e = holder.list:GetEnumerator(); holder.list:Clear()");
    EXPECT_FALSE(Eval<bool>("e:MoveNext()")) << "a list emptied meanwhile has nothing left";
}

TEST_F(Operators, JsonWalksHostObjectsByTheirFields) {
    // Fields appear in the order they were bound, and floats keep a decimal part (1.0) where
    // integers have none.
    EXPECT_EQ(Eval<std::string>("Json.ToJson(holder)"),
              R"({"pair":{"a":1.0,"b":2.0},"list":[3,4],"map":{"a":1,"b":2}})");
}

TEST_F(Operators, ExceptionTryGivesTheErrorWithWhereItWasRaised) {
    // Try returns false and the error object in place of raising; level 0 keeps the position out
    // of Message, so it can be compared exactly.
    Run(R"(
        local function deep() error("deep trouble", 0) end
        ok, e = Exception.Try(function() deep() end)
    )");
    EXPECT_FALSE(Eval<bool>("ok"));
    EXPECT_EQ(Eval<std::string>("e.Message"), "deep trouble");
    EXPECT_NE(Eval<std::string>("e.StackTrace").find("deep"), std::string::npos)
        << "the traceback starts where the error was raised";
}

}  // namespace
}  // namespace velmor
