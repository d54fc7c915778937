/*
 * Exposes an axis-aligned box to scripts as a value type. Only the centre and the full size are
 * stored; extents, min and max are worked out from them, and their setters turn the new value back
 * into centre and size. The queries and the two ways of growing a box are passed on to Bounds,
 * with small lambdas where an overload must be picked or a result reshaped.
 */
#include "platform/engine/bounds.h"

#include <tuple>

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterBounds(LuaEnv& env) {
    // Setting extents changes the size alone: extents of (1, 2, 3) give a size of (2, 4, 6) about
    // the same centre. Setting min or max holds the opposite corner still, so both centre and size
    // move. A box at the origin of size (2, 2, 2) whose min becomes (-3, -1, -1) keeps max (1, 1,
    // 1) and ends with centre (-1, 0, 0) and size (4, 2, 2).
    env.Class<Bounds>("Bounds")
        .Doc("A box aligned with the world axes, given by its centre and full size.")
        .ValueType()
        .Constructor(
            [](Vector3 center, Vector3 size) {
                return Bounds{center, size};
            },
            Defaults(Vector3{}, Vector3{}))
        .Doc("A box of the centre and full size (zero unless told).")
        .Field("center", &Bounds::center)
        .Doc("The centre of the box.")
        .Field("size", &Bounds::size)
        .Doc("The full size of the box along each axis.")
        .Property("extents", &Bounds::extents,
                  [](Bounds& b, const Vector3& extents) { b.size = extents * 2; })
        .Doc("Half the size along each axis.")
        .Property("min", &Bounds::min,
                  [](Bounds& b, const Vector3& lo) { b.SetMinMax(lo, b.max()); })
        .Doc("The corner of the smallest coordinates; setting it keeps max.")
        .Property("max", &Bounds::max,
                  [](Bounds& b, const Vector3& hi) { b.SetMinMax(b.min(), hi); })
        .Doc("The corner of the largest coordinates; setting it keeps min.")
        .Method("SetMinMax", &Bounds::SetMinMax)
        .Doc("Makes the box span from the min corner to the max corner.")
        .Method("Contains", &Bounds::Contains)
        .Doc("Whether the point is inside the box or on its surface.")
        .Method("Encapsulate", [](Bounds& b, const Vector3& p) { b.Encapsulate(p); })
        .Doc("Grows the box just enough to hold the point.")
        .Method("Encapsulate", [](Bounds& b, const Bounds& o) { b.Encapsulate(o); })
        .Doc("Grows the box just enough to hold the other box.")
        .Method("Expand", &Bounds::Expand)
        .Doc("Adds the amount to the size along every axis.")
        .Method("Intersects", &Bounds::Intersects)
        .Doc("Whether the two boxes overlap; boxes that touch do.")
        .Method("ClosestPoint", &Bounds::ClosestPoint)
        .Doc("The point of the box nearest to the point (the point itself when inside).")
        // true and the distance to the entry point, or false.
        .Method("IntersectRay",
                [](const Bounds& b, const Ray& ray) -> std::tuple<bool, std::optional<float>> {
                    auto distance = b.IntersectRay(ray);
                    // The hit flag comes from whether a distance is present, not from its value,
                    // because a ray that starts inside hits at distance 0.
                    return {distance.has_value(), distance};
                })
        .Doc("True and the distance along the ray to where it enters (0 from inside), or false.")
        .Operator("__eq", [](const Bounds& a, const Bounds& b) { return a == b; })
        .Doc("Whether two boxes have exactly the same centre and size.")
        .Operator("__tostring",
                  [](const Bounds& b) {
                      // The text shows half sizes, not the stored size: a box of size (2, 4, 6)
                      // reports extents of 1, 2 and 3.
                      Vector3 e = b.extents();
                      return "Center: " + TupleText(b.center.x, b.center.y, b.center.z) +
                             ", Extents: " + TupleText(e.x, e.y, e.z);
                  })
        .Doc("The box as text: \"Center: (x, y, z), Extents: (x, y, z)\".");
}

}  // namespace velmor
