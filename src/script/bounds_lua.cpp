#include "platform/engine/bounds.h"

#include <tuple>

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterBounds(LuaEnv& env) {
    env.Class<Bounds>("Bounds")
        .ValueType()
        .Constructor(
            [](Vector3 center, Vector3 size) {
                return Bounds{center, size};
            },
            Defaults(Vector3{}, Vector3{}))
        .Field("center", &Bounds::center)
        .Field("size", &Bounds::size)
        .Property("extents", &Bounds::extents,
                  [](Bounds& b, const Vector3& extents) { b.size = extents * 2; })
        .Property("min", &Bounds::min,
                  [](Bounds& b, const Vector3& lo) { b.SetMinMax(lo, b.max()); })
        .Property("max", &Bounds::max,
                  [](Bounds& b, const Vector3& hi) { b.SetMinMax(b.min(), hi); })
        .Method("SetMinMax", &Bounds::SetMinMax)
        .Method("Contains", &Bounds::Contains)
        .Method("Encapsulate", [](Bounds& b, const Vector3& p) { b.Encapsulate(p); })
        .Method("Encapsulate", [](Bounds& b, const Bounds& o) { b.Encapsulate(o); })
        .Method("Expand", &Bounds::Expand)
        .Method("Intersects", &Bounds::Intersects)
        .Method("ClosestPoint", &Bounds::ClosestPoint)
        // true and the distance to the entry point, or false.
        .Method("IntersectRay",
                [](const Bounds& b, const Ray& ray) -> std::tuple<bool, std::optional<float>> {
                    auto distance = b.IntersectRay(ray);
                    return {distance.has_value(), distance};
                })
        .Operator("__eq", [](const Bounds& a, const Bounds& b) { return a == b; })
        .Operator("__tostring", [](const Bounds& b) {
            Vector3 e = b.extents();
            return "Center: " + TupleText(b.center.x, b.center.y, b.center.z) +
                   ", Extents: " + TupleText(e.x, e.y, e.z);
        });
}

}  // namespace velmor
