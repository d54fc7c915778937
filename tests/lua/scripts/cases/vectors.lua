-- Vector2, Vector3, Vector4, IntVector2 and IntVector3: arithmetic, functions, copies.
local t = require("testing")

return {
    {"operators give the expected vectors", function()
        local v3 = Vector3(1, 2, 3)
        t.each({
            {"3 +", v3 + Vector3(1, 1, 1), Vector3(2, 3, 4)},
            {"3 -", v3 - Vector3(1, 1, 1), Vector3(0, 1, 2)},
            {"3 * n", v3 * 2, Vector3(2, 4, 6)},
            {"n * 3", 2 * v3, Vector3(2, 4, 6)},
            {"3 /", v3 / 2, Vector3(0.5, 1, 1.5)},
            {"3 unary -", -v3, Vector3(-1, -2, -3)},
            {"2 +", Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6)},
            {"2 * n", Vector2(1, 2) * 3, Vector2(3, 6)},
            {"2 unary -", -Vector2(1, -2), Vector2(-1, 2)},
            {"4 +", Vector4(1, 2, 3, 4) + Vector4(1, 1, 1, 1), Vector4(2, 3, 4, 5)},
            {"4 /", Vector4(2, 4, 6, 8) / 2, Vector4(1, 2, 3, 4)},
            {"int 2 +", IntVector2(1, 2) + IntVector2(3, 4), IntVector2(4, 6)},
            {"int 2 * n", 3 * IntVector2(1, 2), IntVector2(3, 6)},
            {"int 3 -", IntVector3(1, 2, 3) - IntVector3(3, 2, 1), IntVector3(-2, 0, 2)},
            {"int 3 unary -", -IntVector3(1, 0, -1), IntVector3(-1, 0, 1)},
        }, function(row)
            t.equal(row[2], row[3])
        end)
    end},

    {"functions of vectors", function()
        t.each({
            {"dot", Vector3.Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32},
            {"distance", Vector3.Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5},
            {"angle", Vector3.Angle(Vector3.right, Vector3.up), 90},
            {"angle with zero", Vector3.Angle(Vector3.zero, Vector3.up), 0},
            {"magnitude", Vector3(2, 3, 6).magnitude, 7},
            {"sqrMagnitude", Vector2(3, 4).sqrMagnitude, 25},
            {"2 angle", Vector2.Angle(Vector2(1, 0), Vector2(-1, 0)), 180},
            {"4 dot", Vector4.Dot(Vector4(1, 1, 1, 1), Vector4(1, 2, 3, 4)), 10},
            {"int distance", IntVector2.Distance(IntVector2(0, 0), IntVector2(3, 4)), 5},
            {"int sqrMagnitude", IntVector3(1, 2, 2).sqrMagnitude, 9},
        }, function(row)
            t.near(row[2], row[3], 1e-4)
        end)
        t.equal(Vector3.Cross(Vector3.right, Vector3.up), Vector3.forward, "cross")
        t.near(Vector3(0, 3, 4).normalized, Vector3(0, 0.6, 0.8), 1e-6, "normalized")
        t.equal(Vector3.zero.normalized, Vector3.zero, "zero has no direction")
        t.equal(Vector3.Lerp(Vector3.zero, Vector3(2, 2, 2), 0.25), Vector3(0.5, 0.5, 0.5), "lerp")
        t.equal(Vector3.Lerp(Vector3.zero, Vector3.one, 2), Vector3.one, "lerp clamps")
        t.equal(Vector3.LerpUnclamped(Vector3.zero, Vector3.one, 2), Vector3(2, 2, 2))
        t.equal(Vector2.Lerp(Vector2.zero, Vector2(4, 8), -1), Vector2.zero, "2 lerp clamps")
        t.equal(Vector3.Scale(Vector3(1, 2, 3), Vector3(2, 2, 2)), Vector3(2, 4, 6), "scale")
        t.equal(Vector3.Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6), "max")
        t.equal(IntVector2.RoundToInt(Vector2(1.6, -1.6)), IntVector2(2, -2), "round")
        t.equal(IntVector3.FloorToInt(Vector3(1.6, -1.2, 0)), IntVector3(1, -2, 0), "floor")
        t.equal(IntVector2(2, 3):ToVector2(), Vector2(2, 3), "to float")
    end},

    {"values are copies: changing one leaves the other", function()
        local a = Vector3(1, 2, 3)
        local b = a
        local c = a + Vector3.zero
        c.x = 10
        t.equal(a.x, 1, "a copy made by arithmetic")
        b:Set(7, 8, 9)
        t.equal(a, Vector3(7, 8, 9), "the same Lua value is the same box")
        local n = Vector3(3, 0, 4)
        n:Normalize()
        t.near(n, Vector3(0.6, 0, 0.8), 1e-6, "Normalize changes the vector itself")
        local up = Vector3.up
        up.y = 5
        t.equal(Vector3.up, Vector3(0, 1, 0), "the named constants stay")
    end},

    {"equality and text", function()
        t.truthy(Vector3(1, 2, 3) == Vector3(1, 2, 3), "equal")
        t.truthy(Vector3(1, 2, 3) ~= Vector3(1, 2, 4), "different")
        t.truthy(Vector3(1, 2, 0) ~= Vector2(1, 2), "other types are never equal")
        t.equal(tostring(Vector3(1, 2.5, -3)), "(1, 2.5, -3)")
        t.equal(tostring(Vector2(0.125, 4)), "(0.125, 4)")
        t.equal(tostring(IntVector2(-1, 7)), "(-1, 7)")
        t.equal(tostring(Vector4(1, 2, 3, 4)), "(1, 2, 3, 4)")
    end},

    {"defaults, fields and errors", function()
        t.equal(Vector3(), Vector3(0, 0, 0), "no arguments")
        t.equal(Vector3(1, 2), Vector3(1, 2, 0), "z defaults to 0")
        local v = Vector2(1, 2)
        v.y = 5
        t.equal(v, Vector2(1, 5), "a field is writable")
        t.fails(function() return Vector3(1, 2, 3) + 1 end, "cannot apply + to Vector3 and number")
        t.fails(function() return Vector3(1, 2, 3) * "x" end, "cannot apply * to Vector3 and string")
        t.fails(function() return IntVector2(1, 2) * 1.5 end, "cannot apply * to IntVector2 and number")
        t.fails(function() return Vector3("a") end, "bad argument #1")
        t.fails(function() return IntVector2(1.5, 2) end, "integer expected")
        t.fails(function() v.w = 1 end, "no such field")
    end},
}
