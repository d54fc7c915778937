#include "platform/engine/ray.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterRay(LuaEnv& env) {
    env.Class<Ray>("Ray")
        .Doc("A half-line from an origin along a direction of length 1; scripts get copies.")
        .ValueType()
        .Constructor(
            [](const Vector3& origin, const Vector3& direction) { return Ray(origin, direction); })
        .Doc("A ray from the origin along the direction, which is normalised.")
        .Field("origin", &Ray::origin)
        .Doc("The point the ray starts from.")
        .Property(
            "direction", [](const Ray& r) { return r.direction; },
            [](Ray& r, const Vector3& direction) { r.direction = direction.normalized(); })
        .Doc("Where the ray points, length 1; an assigned direction is normalised.")
        .Method("GetPoint", &Ray::GetPoint)
        .Doc("The point at that distance along the ray.")
        .Operator("__eq", [](const Ray& a, const Ray& b) { return a == b; })
        .Doc("Whether origin and direction are exactly equal.")
        .Operator("__tostring",
                  [](const Ray& r) {
                      return "Origin: " + TupleText(r.origin.x, r.origin.y, r.origin.z) +
                             ", Dir: " + TupleText(r.direction.x, r.direction.y, r.direction.z);
                  })
        .Doc("The ray as text: \"Origin: (0, 0, 0), Dir: (0, 0, 1)\".");
}

}  // namespace velmor
