/*
 * Checks how C++ classes, enumerations and functions behave once they are bound into Lua. SetUp
 * registers small host types on the fixture's environment, and the tests run script text against
 * them: Run executes statements, Eval returns the value of an expression converted to a C++ type,
 * and ErrorOf gives the message of the error a script raises. The messages are compared word for
 * word, so rewording one in the binding code breaks tests here. Scripts keep globals between calls
 * within a test, as with c in several of them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "lua_test_fixture.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {
namespace {

struct Counter {
    struct Step {
        int64_t size = 1;
    };
    Counter() = default;
    explicit Counter(int64_t start) : value(start) {}
    Counter(const std::string& name, int64_t start) : value(start), label(name) {}

    int64_t Add(int64_t a, int64_t b) { return value += a + b; }
    int64_t get_value() const { return value; }
    void set_value(int64_t v) { value = v; }
    void Fail(const std::string& why) { throw std::runtime_error(why); }
    // Returns a reference into the Counter itself, so a script that holds the Step depends on the
    // Counter staying alive.
    Step& CurrentStep() { return step; }

    int64_t value = 0;
    std::string label = "none";
    int id = 7;
    Step step;
    // Belongs to the process and not to the fixture, so a value set in one test is still there in
    // the next; the test that reads it assigns it first.
    static inline int created = 0;
};

struct Other {
    int tag = 0;
};

struct Base {
    virtual ~Base() = default;
    std::string Name() const { return "base"; }
    int level = 1;
};
struct Derived : Base {
    std::string Own() const { return "derived"; }
};

enum class Color { Red = 1, Green = 2, Blue = 4 };

class NoCtor {
  public:
    static int Twice(int x) { return 2 * x; }
};

class Bindings : public test::LuaFixture {
  protected:
    void SetUp() override {
        env->Class<Counter>("Counter")
            .Constructor<>()
            .Constructor<int64_t>()
            .Constructor<const std::string&, int64_t>()
            .Method("Add", &Counter::Add)
            .Method("Fail", &Counter::Fail)
            .Method("CurrentStep", &Counter::CurrentStep)
            .Method(
                "Move",
                [](Counter& c, int64_t by, bool twice) { return c.value += twice ? 2 * by : by; },
                Defaults(false))
            // Declared number first: the integer overload must still win for integral values.
            .Method("Pick", [](Counter&, double) { return std::string("number"); })
            .Method("Pick", [](Counter&, int64_t) { return std::string("integer"); })
            .Method("Pick", [](Counter&, const std::string&) { return std::string("string"); })
            .Method("Pick", [](Counter&, bool) { return std::string("boolean"); })
            .Method("Pick", [](Counter&, LuaTable) { return std::string("table"); })
            .Method("Pick", [](Counter&, LuaFunction) { return std::string("function"); })
            .Method("Pick", [](Counter&, Counter&) { return std::string("Counter"); })
            .Method("Pick", [](Counter&, Other&) { return std::string("Other"); })
            .Method("Pick", [](Counter&, int64_t, int64_t) { return std::string("two integers"); })
            .Method(
                "Pick",
                [](Counter&, int64_t, const std::string&, bool) {
                    // The third parameter has a default, so this overload takes two or three
                    // arguments and competes with the one for two integers; the type of the second
                    // argument decides.
                    return std::string("with default");
                },
                Defaults(true))
            .Method(
                "Bump", [](Counter& c, int64_t by) { return c.value += by; }, Defaults(int64_t{1}))
            .Method("Bump",
                    [](Counter& c, const std::string& by) { return c.value += std::stoi(by); })
            .Property("value", &Counter::get_value, &Counter::set_value)
            .Property("doubled", [](const Counter& c) { return c.value * 2; })
            .Field("label", &Counter::label)
            .ReadOnlyField("id", &Counter::id)
            .StaticField("created", &Counter::created)
            .StaticProperty("answer", [] { return 42; })
            .StaticProperty(
                "limit", [] { return Counter::created * 10; },
                [](int v) { Counter::created = v / 10; })
            .StaticMethod("Sum", [](int64_t a, int64_t b) { return a + b; })
            .Constant("LIMIT", 100);
        env->Class<Counter::Step>("Counter.Step")
            .Constructor<>()
            .Field("size", &Counter::Step::size);
        env->Class<Other>("Other").Constructor<>().Field("tag", &Other::tag);
        env->Class<Base>("Base")
            .Constructor<>()
            .Method("Name", &Base::Name)
            .Field("level", &Base::level);
        // Name and level are not registered again: Base<Base>() lets a Derived use them and pass
        // where a Base is expected.
        env->Class<Derived>("Derived")
            .Base<Base>()
            .Constructor<>()
            .Method("Own", &Derived::Own)
            .StaticMethod("LevelOf", [](const Base& b) { return b.level; });
        env->Class<NoCtor>("NoCtor").StaticMethod("Twice", &NoCtor::Twice);
        env->Enum<Color>("Color")
            .Value("Red", Color::Red)
            .Value("Green", Color::Green)
            .Value("Blue", Color::Blue);
        env->Class<Other>("Other").StaticMethod(
            "Mix", [](Color a, Color b) { return static_cast<int>(a) | static_cast<int>(b); });
    }
};

// Calling the class and calling New both construct. A class without a registered constructor says
// so, while a wrong number of arguments gives the general message about invalid arguments.
TEST_F(Bindings, ConstructorsMethodsAndStatics) {
    EXPECT_EQ(Eval<int64_t>("Counter():Add(2, 3)"), 5);
    EXPECT_EQ(Eval<int64_t>("Counter.New(10):Add(1, 2)"), 13);
    EXPECT_EQ(Eval<std::string>("Counter('named', 1).label"), "named");
    EXPECT_EQ(Eval<int64_t>("Counter.Sum(40, 2)"), 42);
    EXPECT_EQ(Eval<int>("Counter.answer + Counter.LIMIT"), 142);
    EXPECT_EQ(Eval<int>("NoCtor.Twice(21)"), 42);
    EXPECT_EQ(ErrorOf("NoCtor()"), "NoCtor does not have a constructor!");
    EXPECT_EQ(ErrorOf("NoCtor.New()"), "NoCtor does not have a constructor!");
    EXPECT_EQ(ErrorOf("Counter(1, 2, 3)"), "invalid arguments to Counter.New!");
}

TEST_F(Bindings, PropertiesAndFields) {
    Run("c = Counter(5); c.value = c.value + 1; c.label = 'set'; Counter.created = 3");
    EXPECT_EQ(Eval<int64_t>("c.value"), 6);
    EXPECT_EQ(Eval<int64_t>("c.doubled"), 12);
    EXPECT_EQ(Eval<std::string>("c.label"), "set");
    EXPECT_EQ(Counter::created, 3);
    // The setter stores 70 / 10 = 7 in created, and the getter returns 7 * 10 = 70.
    Run("Counter.limit = 70");
    EXPECT_EQ(Eval<int>("Counter.limit"), 70);
    EXPECT_EQ(Counter::created, 7);
    EXPECT_EQ(Eval<int>("c.id"), 7);
    // Reading an unknown name gives nil, but writing one, below, is an error, so a mistyped
    // assignment does not pass unnoticed.
    EXPECT_TRUE(Eval<LuaRef>("c.nothing").IsNil());

    EXPECT_EQ(ErrorOf("c.id = 1"), "Counter.id is read-only");
    EXPECT_EQ(ErrorOf("c.doubled = 1"), "Counter.doubled is read-only");
    EXPECT_EQ(ErrorOf("Counter.answer = 1"), "Counter.answer is read-only");
    EXPECT_EQ(ErrorOf("c.unknown = 1"), "cannot set Counter.unknown: no such field or property");
    EXPECT_EQ(ErrorOf("c.Add = 1"), "cannot set Counter.Add: not a field or property");
    EXPECT_EQ(ErrorOf("Counter.LIMIT = 1"), "cannot set Counter.LIMIT: not a field or property");
    EXPECT_EQ(ErrorOf("c.value = 'x'"),
              "bad value for Counter.value (integer expected, got string)");
    EXPECT_EQ(Eval<int>("c.id"), 7);
}

TEST_F(Bindings, NestedClassesEnumerationsAndBases) {
    EXPECT_EQ(
        Eval<int64_t>("(function() local s = Counter.Step(); s.size = 4; return s.size end)()"), 4);
    EXPECT_EQ(Eval<int>("Color.Green"), 2);
    // Calling the enumeration converts a number or a name: 4 is Blue and 'Red' is 1, together 5.
    EXPECT_EQ(Eval<int>("Color(4) + Color('Red')"), 5);
    EXPECT_EQ(Eval<int>("Other.Mix('Red', Color.Blue)"), 5)
        << "a name converts where an enumeration is expected";
    // 3 would be Red and Green combined, but it is not a registered value, so it is refused.
    EXPECT_EQ(ErrorOf("Other.Mix(3, 1)"),
              "bad argument #1 to 'Other.Mix' (Color value expected, got number)");
    EXPECT_EQ(ErrorOf("return Color('Purple')"), "Color has no value Purple");
    EXPECT_EQ(ErrorOf("return Color.Purple"), "Color has no value 'Purple'");
    EXPECT_EQ(ErrorOf("Color.Red = 3"), "Color is read-only");
    EXPECT_EQ(Eval<int>("(function() local sum = 0; for _, v in pairs(Color) do sum = sum + v end; "
                        "return sum end)()"),
              7);

    EXPECT_EQ(Eval<std::string>("Derived():Name() .. '/' .. Derived():Own()"), "base/derived");
    EXPECT_EQ(
        Eval<int>("(function() local d = Derived(); d.level = 9; return Derived.LevelOf(d) end)()"),
        9);
    EXPECT_EQ(ErrorOf("Derived.LevelOf(Counter())"),
              "bad argument #1 to 'Derived.LevelOf' (Base expected, got Counter)");
    // Inheritance works one way: Own is looked up on a Base as nil, so this is Lua's own error,
    // with the chunk name and line in front.
    EXPECT_EQ(ErrorOf("Base():Own()"), "test:1: attempt to call a nil value (method 'Own')");
}

TEST_F(Bindings, OverloadsRouteByCountAndTypes) {
    Run("c = Counter(); other = Other()");
    // A float with an integral value counts as an integer; 3.5 has a fraction and 2^63 is one
    // above the largest int64_t, so both fall to the number overload. The string '3' is not turned
    // into a number.
    const std::pair<const char*, const char*> cases[] = {
        {"c:Pick(3)", "integer"},
        {"c:Pick(3.0)", "integer"},
        {"c:Pick(3.5)", "number"},
        {"c:Pick(2^63)", "number"},
        {"c:Pick('3')", "string"},
        {"c:Pick(false)", "boolean"},
        {"c:Pick({})", "table"},
        {"c:Pick(print)", "function"},
        {"c:Pick(c)", "Counter"},
        {"c:Pick(other)", "Other"},
        {"c:Pick(1, 2)", "two integers"},
        {"c:Pick(1, 'x')", "with default"},
        {"c:Pick(1, 'x', false)", "with default"},
    };
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(Eval<std::string>(call), expected) << call;
    EXPECT_EQ(ErrorOf("c:Pick(1, 2, 3, 4)"), "invalid arguments to Counter.Pick!");
    EXPECT_EQ(ErrorOf("c:Pick(1, true)"), "invalid arguments to Counter.Pick!");
    EXPECT_EQ(ErrorOf("c:Pick()"), "invalid arguments to Counter.Pick!");
    // Move adds 2, then 2 * 3 = 6, which makes 8. Bump below also ends at 8: the default 1, then 5
    // from the string, then 2.
    EXPECT_EQ(
        Eval<int64_t>(
            "(function() local c = Counter(); c:Move(2); c:Move(3, true); return c.value end)()"),
        8);
    EXPECT_EQ(Eval<int64_t>("(function() local c = Counter(); c:Bump(); c:Bump('5'); c:Bump(2) "
                            "return c.value end)()"),
              8)
        << "an overload whose parameters all have defaults takes a call without arguments";
}

TEST_F(Bindings, BadSelfAndBadArgumentsRaiseErrors) {
    Run("c = Counter()");
    // With a dot the first argument takes the place of self, so 1 is checked as a Counter and
    // fails. Argument numbers in the later messages do not count self.
    EXPECT_EQ(ErrorOf("c.Add(1, 2)"), "bad self for Counter.Add");
    EXPECT_EQ(ErrorOf("c.Add({}, 1, 2)"), "bad self for Counter.Add");
    EXPECT_EQ(ErrorOf("c.Add(Other(), 1, 2)"), "bad self for Counter.Add");
    EXPECT_EQ(ErrorOf("c.Pick(1)"), "bad self for Counter.Pick");
    EXPECT_EQ(ErrorOf("c:Add('1', 2)"),
              "bad argument #1 to 'Counter.Add' (integer expected, got string)");
    EXPECT_EQ(ErrorOf("c:Add(1)"), "bad argument #2 to 'Counter.Add' (integer expected, got nil)");
    EXPECT_EQ(ErrorOf("c:Add(1, 3.5)"),
              "bad argument #2 to 'Counter.Add' (integer expected, got non-integral number)");
    EXPECT_EQ(ErrorOf("c:Add(1, 2, 3)"), "invalid arguments to Counter.Add!");
    // 2^40 is integral but does not fit the int parameter, and it must be refused rather than cut
    // off.
    EXPECT_EQ(ErrorOf("NoCtor.Twice(2^40)"),
              "bad argument #1 to 'NoCtor.Twice' (integer expected, got out-of-range number)");
    EXPECT_EQ(Eval<int64_t>("c:Add(1.0, 2)"), 3) << "integral floats convert";
    // 3 is the sum of the one successful call, so none of the refused calls changed the counter.
    EXPECT_EQ(Eval<int64_t>("c.value"), 3);
}

TEST_F(Bindings, HostExceptionsBecomeCatchableLuaErrors) {
    EXPECT_EQ(ErrorOf("Counter():Fail('out of cards')"), "out of cards");
    // Fail is fetched from one object and called with another as self, through pcall, which must
    // catch the C++ exception as an ordinary Lua error.
    EXPECT_TRUE(Eval<bool>("pcall(Counter().Fail, Counter(), 'x') == false"));
    try {
        Run("Counter():Fail('uncaught')");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "uncaught");
    }
}

// lua_error must leave the host function by unwinding the C++ stack. Were it to jump out with
// longjmp, Guard's destructor would not run and unwound would stay false.
TEST_F(Bindings, LuaErrorsUnwindHostFramesWithTheirDestructors) {
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    bool unwound = false;
    env->Class<Other>("Other").StaticMethod("RaiseInLua", [&unwound](LuaFunction f) {
        Guard guard{&unwound};
        lua_State* L = f.state();
        lua_pushliteral(L, "raised by the Lua API");
        lua_error(L);
    });
    EXPECT_EQ(ErrorOf("Other.RaiseInLua(print)"), "raised by the Lua API");
    EXPECT_TRUE(unwound);
}

TEST_F(Bindings, MembersHandedOutKeepTheirOwnerAlive) {
    // The Counter is a temporary that no variable holds, so only step can keep it alive. The
    // second collection frees what the first one merely finalized.
    Run("step = Counter(3):CurrentStep(); collectgarbage(); collectgarbage(); step.size = 5");
    EXPECT_EQ(Eval<int64_t>("step.size"), 5);
    Run("local c = Counter(); c.label = 'x'; label = c.label; c = nil; collectgarbage()");
    EXPECT_EQ(Eval<std::string>("label"), "x");
}

TEST_F(Bindings, ObjectsCreatedByScriptsAreFreedWithThem) {
    auto weak = std::make_shared<std::weak_ptr<void>>();
    env->Class<Other>("Other").StaticMethod("Watch",
                                            [weak](std::shared_ptr<Other> o) { *weak = o; });
    // Watch's own shared_ptr is gone when it returns, and the local ends with the block, so the
    // object lives on only until the collector gets to it in FullGc.
    Run("do local o = Other(); Other.Watch(o) end");
    EXPECT_FALSE(weak->expired());
    env->FullGc();
    EXPECT_TRUE(weak->expired());
}

}  // namespace
}  // namespace velmor
