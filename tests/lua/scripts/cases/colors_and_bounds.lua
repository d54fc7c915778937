-- Color, Bounds and Ray.
local t = require("testing")

return {
    {"colour arithmetic and names", function()
        t.each({
            {"+", Color(0.5, 0, 0, 1) + Color(0.25, 0.5, 0, 0), Color(0.75, 0.5, 0, 1)},
            {"* colour", Color(1, 0.5, 1, 1) * Color(0.5, 0.5, 0, 1), Color(0.5, 0.25, 0, 1)},
            {"* n", Color(1, 0.5, 0, 1) * 0.5, Color(0.5, 0.25, 0, 0.5)},
            {"/ n", Color(1, 1, 1, 1) / 4, Color(0.25, 0.25, 0.25, 0.25)},
            {"lerp", Color.Lerp(Color.black, Color.white, 0.5), Color(0.5, 0.5, 0.5, 1)},
            {"lerp clamps", Color.Lerp(Color.black, Color.white, 5), Color.white},
            {"red", Color.red, Color(1, 0, 0, 1)},
            {"clear", Color.clear, Color(0, 0, 0, 0)},
            {"alpha default", Color(1, 1, 1), Color.white},
        }, function(row)
            t.equal(row[2], row[3])
        end)
        t.near(Color.white.grayscale, 1, 1e-5, "grayscale")
        t.equal(tostring(Color(1, 0.5, 0, 1)), "RGBA(1, 0.5, 0, 1)")
    end},

    {"bounds", function()
        local b = Bounds(Vector3(0, 0, 0), Vector3(2, 4, 6))
        t.equal(b.extents, Vector3(1, 2, 3), "extents")
        t.equal(b.min, Vector3(-1, -2, -3), "min")
        t.equal(b.max, Vector3(1, 2, 3), "max")
        t.each({
            {"inside", Vector3(0.5, 1, 2), true},
            {"on the face", Vector3(1, 0, 0), true},
            {"outside", Vector3(1.5, 0, 0), false},
        }, function(row)
            t.equal(b:Contains(row[2]), row[3])
        end)
        b:Encapsulate(Vector3(3, 0, 0))
        t.equal(b.max, Vector3(3, 2, 3), "grown to a point")
        t.equal(b.center, Vector3(1, 0, 0), "centre moved")
        local box = Bounds(Vector3.zero, Vector3.one)
        box:Encapsulate(Bounds(Vector3(2, 0, 0), Vector3.one))
        t.equal(box.size, Vector3(3, 1, 1), "grown to a box")
        box:Expand(1)
        t.equal(box.size, Vector3(4, 2, 2), "expanded")
        t.truthy(box:Intersects(Bounds(Vector3(4, 0, 0), Vector3(2, 2, 2))), "touching boxes")
        t.truthy(not box:Intersects(Bounds(Vector3(10, 0, 0), Vector3.one)), "apart")
        t.equal(box:ClosestPoint(Vector3(10, 0, 0)), Vector3(3, 0, 0), "closest point")
        local copy = b
        local moved = Bounds(b.center, b.size)
        moved.center = Vector3(9, 9, 9)
        t.equal(copy.center, Vector3(1, 0, 0), "bounds are values")
    end},

    {"rays", function()
        local ray = Ray(Vector3(0, 0, -5), Vector3(0, 0, 10))
        t.equal(ray.direction, Vector3.forward, "the direction is normalised")
        t.equal(ray:GetPoint(2), Vector3(0, 0, -3), "a point along it")
        local box = Bounds(Vector3.zero, Vector3(2, 2, 2))
        t.each({
            {"hits the face", ray, true, 4},
            {"from inside", Ray(Vector3.zero, Vector3.up), true, 0},
            {"misses", Ray(Vector3(5, 0, -5), Vector3.forward), false, nil},
            {"points away", Ray(Vector3(0, 0, -5), Vector3.back), false, nil},
        }, function(row)
            local hit, distance = box:IntersectRay(row[2])
            t.equal(hit, row[3], "hit")
            if row[4] then
                t.near(distance, row[4], 1e-5, "distance")
            end
        end)
        t.equal(tostring(ray), "Origin: (0, 0, -5), Dir: (0, 0, 1)")
    end},
}
