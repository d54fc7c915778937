-- Quaternion: rotations of vectors, composition, Euler angles and interpolation.
local t = require("testing")

return {
    {"rotating vectors", function()
        t.each({
            {"90 about z", Quaternion.Euler(0, 0, 90) * Vector3.right, Vector3.up},
            {"90 about y", Quaternion.Euler(0, 90, 0) * Vector3.forward, Vector3.right},
            {"angle-axis", Quaternion.AngleAxis(180, Vector3.up) * Vector3.right, Vector3.left},
            {"identity", Quaternion.identity * Vector3(1, 2, 3), Vector3(1, 2, 3)},
            {"composition", (Quaternion.Euler(0, 0, 45) * Quaternion.Euler(0, 0, 45)) * Vector3.right,
             Vector3.up},
            {"inverse undoes", Quaternion.Inverse(Quaternion.Euler(10, 20, 30)) *
                (Quaternion.Euler(10, 20, 30) * Vector3(1, 2, 3)), Vector3(1, 2, 3)},
            {"from-to", Quaternion.FromToRotation(Vector3.right, Vector3.forward) * Vector3.right,
             Vector3.forward},
            {"from-to opposite", Quaternion.FromToRotation(Vector3.up, Vector3.down) * Vector3.up,
             Vector3.down},
            {"look", Quaternion.LookRotation(Vector3.right) * Vector3.forward, Vector3.right},
        }, function(row)
            t.near(row[2], row[3], 1e-5)
        end)
    end},

    {"Euler angles round trip", function()
        t.each({{10, 20, 30}, {0, 0, 0}, {45, 300, 5}, {80, 10, 350}}, function(angles)
            local q = Quaternion.Euler(angles[1], angles[2], angles[3])
            t.near(q.eulerAngles, Vector3(angles[1], angles[2], angles[3]), 1e-2)
        end)
        local q = Quaternion.identity
        q.eulerAngles = Vector3(0, 90, 0)
        t.near(q * Vector3.forward, Vector3.right, 1e-5, "eulerAngles is writable")
        t.near(Quaternion.Euler(Vector3(0, 0, 90)) * Vector3.right, Vector3.up, 1e-5, "from a vector")
    end},

    {"angles and interpolation", function()
        local a, b = Quaternion.identity, Quaternion.Euler(0, 90, 0)
        t.near(Quaternion.Angle(a, b), 90, 1e-3, "angle")
        t.near(Quaternion.Angle(Quaternion.Slerp(a, b, 0.5), a), 45, 1e-3, "slerp halfway")
        t.near(Quaternion.Angle(Quaternion.Lerp(a, b, 0.5), a), 45, 1e-2, "lerp halfway")
        t.near(Quaternion.Angle(Quaternion.Slerp(a, b, 3), b), 0, 1e-3, "slerp clamps")
        t.near(Quaternion.Dot(a, a), 1, 1e-6, "dot")
        t.near(Quaternion(0, 0, 0, 2).normalized, Quaternion.identity, 1e-6, "normalized")
    end},

    {"equality, text and errors", function()
        t.truthy(Quaternion.identity == Quaternion(0, 0, 0, 1), "equal")
        t.equal(tostring(Quaternion.identity), "(0, 0, 0, 1)")
        t.fails(function() return Quaternion.identity * 2 end, "cannot apply * to Quaternion and number")
        t.fails(function() return Vector3.one * Quaternion.identity end,
                "cannot apply * to Vector3 and Quaternion")
    end},
}
