/*
 * Registers one set of small host types with the Lua environment and checks the reference written
 * from them in two formats. SetUp makes the registrations and turns them into an ApiReference with
 * DescribeApi; the tests then look at that model directly, or pass it to the Markdown or the LuaLS
 * writer and search the text for fragments. The expected fragments follow from the registrations
 * in SetUp, so a change there has to be matched in them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "lua_test_fixture.h"
#include "platform/lua/api_luals.h"
#include "platform/lua/api_markdown.h"
#include "platform/lua/api_reference.h"

namespace velmor {
namespace {

struct Shape {
    virtual ~Shape() = default;
    double area = 0;
};

enum class Colour { Red = 1, Green = 2 };
enum class Fill { None, Solid };

struct Canvas : Shape {
    struct Brush {
        int width = 1;
    };
    Canvas() = default;
    explicit Canvas(std::string t) : title(std::move(t)) {}
    int Add(int n) { return n; }
    std::string title;
};

// Follows the plain Lua C function protocol: the result is pushed and the return value counts the
// results. It has no C++ parameter list to read, so the references can only show it as Raw(...).
int RawCount(lua_State* L) {
    lua_pushinteger(L, lua_gettop(L));
    return 1;
}

// One of each kind of registration; Brush is registered after a member that returns it.
class ApiReferenceTest : public test::LuaFixture {
  protected:
    void SetUp() override {
        env->Class<Shape>("Shape")
            .Doc("Something with an area.")
            .Field("area", &Shape::area)
            .Doc("Its area.");
        // Green is registered before Red, although its value is higher, so the expected order Red,
        // Green can only come from sorting by value. Doc applies to the registration just before
        // it, here Red.
        env->Enum<Colour>("Colour")
            .Doc("Paint colours.")
            .Value("Green", Colour::Green)
            .Value("Red", Colour::Red)
            .Doc("Warm.");
        // Of the two Scale overloads only the second is described, as Doc covers just the one
        // before it. Defaults(1) is what makes n optional, shown as n?, and end is a Lua keyword,
        // which the LuaLS writer has to quote.
        env->Class<Canvas>("Canvas")
            .Base<Shape>()
            .Doc("Where things are drawn.")
            .Constructor<>()
            .Doc("An empty canvas.")
            .Constructor<std::string>()
            .Doc("A canvas with a title.")
            .Method("Add", &Canvas::Add, Defaults(1))
            .Doc("Adds n.", {"n"})
            .Method("Scale", [](Canvas&, int) {})
            .Method("Scale", [](Canvas&, double) {})
            .Doc("Scales by a factor.")
            .Method("Paint",
                    [](Canvas&, Colour, std::function<void(bool)>) {
                        return std::make_shared<Canvas::Brush>();
                    })
            .Method("Points", [](Canvas&, std::vector<int> v) { return v; })
            .Method("end", [](Canvas&) {})
            .Property("size", [](const Canvas&) { return 3; })
            .Doc("How many things.")
            .Field("title", &Canvas::title)
            .StaticMethod("Count", [] { return std::make_tuple(1, std::string("x")); })
            .Doc("Counts.")
            .Constant("MAX", 8)
            .Doc("At most.")
            .Constant("UNIT", "px")
            .RawStaticMethod("Raw", &RawCount)
            .Operator("__add", [](const Canvas&, int) { return Canvas(); });
        env->Class<Canvas::Brush>("Canvas.Brush").Field("width", &Canvas::Brush::width);
        env->Enum<Fill>("Canvas.Fill").Value("None", Fill::None).Value("Solid", Fill::Solid);
        // Taken last, so that the model holds Brush and Fill too and Paint's result can be named
        // Canvas.Brush.
        api = DescribeApi(*env);
    }

    ApiReference api;
};

// Registered as Shape, Canvas, Canvas.Brush and as Colour, Canvas.Fill, so both lists must have
// been put in order by name.
TEST_F(ApiReferenceTest, ModelSortsClassesWithNestedOnesUnderTheirOuterClass) {
    std::vector<std::string> names;
    for (const ApiClass& cls : api.classes)
        names.push_back(cls.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Canvas.Brush", "Shape"}));
    ASSERT_EQ(api.enums.size(), 2u);
    EXPECT_EQ(api.enums[0].name, "Canvas.Fill");
    ASSERT_EQ(api.enums[1].values.size(), 2u);
    EXPECT_EQ(api.enums[1].values[0].name, "Red");  // by value
}

TEST_F(ApiReferenceTest, MarkdownShowsTypesDescriptionsAndStructure) {
    const std::string md = WriteMarkdownReference(api);
    // The newlines at the start and end of a fragment tie it to whole lines; without them an
    // unexpected description after a member would go unnoticed.
    const std::string lines[] = {
        "[`Canvas.Brush`](#canvasbrush)",
        "\n### `Canvas`\n\nWhere things are drawn.\n\nDerives from [`Shape`](#shape).\n",
        "\n#### `Canvas.Brush`\n",
        "- `Canvas()` — An empty canvas.\n",
        "- `Canvas(arg1: string)` — A canvas with a title.\n",
        "- `obj:Add(n?: integer): integer` — Adds n.\n",
        // the first overload has no description and keeps its place
        "- `obj:Scale(arg1: integer)`\n- `obj:Scale(arg1: number)` — Scales by a factor.\n",
        "- `obj:Paint(arg1: Colour, arg2: fun(arg1: boolean)): Canvas.Brush?`\n",
        "- `obj:Points(arg1: integer[]): List<integer>`\n",
        "- `obj.size: integer` (read-only) — How many things.\n",
        "- `obj.title: string`\n",
        "- `Canvas.Count(): integer, string` — Counts.\n",
        "- `Canvas.MAX: integer = 8` (constant) — At most.\n",
        "- `Canvas.UNIT: string = \"px\"` (constant)\n",
        "- `Canvas.Raw(...)`\n",
        "- `Canvas + integer`: Canvas\n",
        "- `obj.area: number` — Its area.\n",
        "\n### `Colour`\n\nPaint colours.\n\n- `Colour.Red = 1` — Warm.\n- `Colour.Green = 2`\n",
    };
    for (const std::string& line : lines)
        EXPECT_NE(md.find(line), std::string::npos) << line;
    // Compares offsets of first occurrences. The closing backtick belongs to the search text, or
    // Canvas would also match inside the heading of Canvas.Brush.
    const auto section = [&](const std::string& heading) { return md.find(heading); };
    EXPECT_LT(section("### `Canvas`"), section("#### `Canvas.Brush`"));
    EXPECT_LT(section("#### `Canvas.Brush`"), section("### `Shape`"));
    EXPECT_LT(section("#### `Canvas.Brush`"), section("#### `Canvas.Fill`"));
    EXPECT_LT(section("#### `Canvas.Fill`"), section("### `Shape`"));
    EXPECT_LT(section("### `Shape`"), section("## Enumerations"));
    EXPECT_LT(section("## Enumerations"), section("### `Colour`"));
    EXPECT_NE(md.find("[`Canvas.Fill`](#canvasfill)"), std::string::npos);
}

// A keyword and a name with a space could not stand in a generated function header, so Doc throws
// LuaError. Names are refused for a class as well, which has no parameters.
TEST_F(ApiReferenceTest, ParameterNamesMustBeLuaNames) {
    auto canvas = env->Class<Canvas>("Canvas").Method("Sub", &Canvas::Add);
    EXPECT_THROW(canvas.Doc("Subtracts.", {"end"}), LuaError);
    EXPECT_THROW(canvas.Doc("Subtracts.", {"n m"}), LuaError);
    EXPECT_THROW(env->Class<Shape>("Shape").Doc("Shapes.", {"n"}), LuaError);
}

TEST_F(ApiReferenceTest, LualsAnnotatesEveryMemberAndLoadsAsLua) {
    const std::string luals = WriteLualsReference(api);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(luals.rfind("---@meta\n", 0), 0u);
    const std::string parts[] = {
        "---Where things are drawn.\n---@class Canvas : Shape\n",
        "---@field MAX integer (constant 8) At most.\n",
        "---@field size integer (read-only) How many things.\n",
        "---@field title string\n",
        "---@overload fun(): Canvas\n---@overload fun(arg1: string): Canvas\nCanvas = {}\n",
        "---Adds n.\n---@param n? integer\n---@return integer\nfunction Canvas:Add(n) end\n",
        "---Scales by a factor.\n---@param arg1 integer\n---@overload fun(self: Canvas, arg1: "
        "number)\nfunction Canvas:Scale(arg1) end\n",
        "---@return integer\n---@return string\nfunction Canvas.Count() end\n",
        "---@param ... any\n---@return any ...\nfunction Canvas.Raw(...) end\n",
        "Canvas[\"end\"] = function(self) end\n",
        "Canvas.Brush = {}\n",
        "---@enum Canvas.Fill\nCanvas.Fill = {\n    None = 0,\n    Solid = 1,\n}\n",
        "---Paint colours.\n---@enum Colour\nColour = {\n    ---Warm.\n    Red = 1,\n    Green = "
        "2,\n}\n",
    };
    for (const std::string& part : parts)
        EXPECT_NE(luals.find(part), std::string::npos) << part;

    // Plain Lua, no host classes: the file only builds tables.
    std::unique_ptr<lua_State, decltype(&lua_close)> L(luaL_newstate(), &lua_close);
    luaL_openlibs(L.get());
    // Running the text proves the syntax and the order: Canvas must be a table before Canvas.Brush
    // can be assigned to it.
    ASSERT_EQ(luaL_dostring(L.get(), luals.c_str()), LUA_OK) << lua_tostring(L.get(), -1);
    // Green is 2 and Canvas.Brush is an empty table of length 0, so the sum is 2; a missing table
    // would raise an error instead.
    ASSERT_EQ(luaL_dostring(L.get(), "return Colour.Green + #Canvas.Brush"), LUA_OK);
    EXPECT_EQ(lua_tointeger(L.get(), -1), 2);
}

}  // namespace
}  // namespace velmor
