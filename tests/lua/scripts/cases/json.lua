-- Json: tables and host records to JSON text and back.
local t = require("testing")

return {
    {"values become JSON text", function()
        t.each({
            {"array", {1, 2, 3}, "[1,2,3]"},
            {"object, keys sorted", {b = 1, a = "x"}, '{"a":"x","b":1}'},
            {"nested", {list = {true, false}, n = 2.5}, '{"list":[true,false],"n":2.5}'},
            {"empty table", {}, "{}"},
            {"sparse keys", {[1] = "a", [3] = "c"}, '{"1":"a","3":"c"}'},
            {"number keys", {[10] = true}, '{"10":true}'},
            {"string", "a \"quoted\"\n", '"a \\"quoted\\"\\n"'},
            {"integer", 7, "7"},
            {"nil", nil, "null"},
            {"vector", Vector3(1, 2, 3), '{"x":1.0,"y":2.0,"z":3.0}'},
            {"host list", IntList({4, 5}), "[4,5]"},
        }, function(row)
            t.equal(Json.ToJson(row[2]), row[3])
        end)
        t.equal(Json.ToJson({a = {1}}, true), '{\n  "a": [\n    1\n  ]\n}', "pretty")
    end},

    {"JSON text becomes tables", function()
        local v = Json.FromJson('{"name":"hero","level":3,"tags":["a","b"],"rate":0.5,"none":null}')
        t.equal(v.name, "hero")
        t.equal(v.level, 3)
        t.equal(math.type(v.level), "integer", "integers stay integers")
        t.equal(v.tags[2], "b", "arrays from 1")
        t.equal(v.rate, 0.5)
        t.equal(v.none, nil, "null is nil")
        local again = Json.FromJson(Json.ToJson(v))
        t.equal(Json.ToJson(again), Json.ToJson(v), "a round trip")
        t.equal(Json.FromJson("[]")[1], nil, "an empty array")
        t.equal(Json.FromJson(" 12 "), 12, "a bare number")
    end},

    {"host records to and from JSON", function()
        local record = Json.FromJson('{"LuaHotfix":"print(1)","Unknown":5}', GameHotfixConfig)
        t.equal(record.LuaHotfix, "print(1)", "a field from the text")
        t.equal(record.CSharpHotfix, "", "an absent key keeps its default")
        t.equal(Json.ToJson(record), '{"CSharpHotfix":"","LuaHotfix":"print(1)"}', "fields in order")
        local task = Json.FromJson('{"title":"t","fileName":"f.png"}', ImageDownloader.LoadTask)
        t.equal(task.fileName, "f.png")
        local v = Json.FromJson('{"x":1,"y":2}', Vector2)
        t.equal(v, Vector2(1, 2), "a value type")
    end},

    {"errors say what is wrong", function()
        local loop = {}
        loop.self = loop
        t.each({
            {"bad text", function() Json.FromJson("{\"a\": tru}") end, "invalid JSON text: parse error at line 1, column"},
            {"trailing text", function() Json.FromJson("[1] x") end, "invalid JSON text"},
            {"empty text", function() Json.FromJson("") end, "invalid JSON text"},
            {"not text", function() Json.FromJson(5) end, "string expected"},
            {"not a class", function() Json.FromJson("{}", 5) end, "class expected"},
            {"a record from an array", function() Json.FromJson("[1]", GameHotfixConfig) end,
             "a JSON object expected for GameHotfixConfig"},
            {"a field of the wrong type", function() Json.FromJson('{"LuaHotfix":1}', GameHotfixConfig) end,
             "bad value for GameHotfixConfig.LuaHotfix"},
            {"a function", function() Json.ToJson({f = print}) end, "a function cannot become JSON at f"},
            {"a cycle", function() Json.ToJson(loop) end, "contains itself"},
            {"not a number", function() Json.ToJson({0 / 0}) end, "JSON has no NaN"},
            {"an engine object", function() Json.ToJson(SceneObject("json")) end,
             "the engine object SceneObject cannot become JSON"},
            {"a table key", function() Json.ToJson({[{}] = 1}) end, "a key must be a string or a number"},
        }, function(row)
            t.fails(row[2], row[3])
        end)
    end},
}
