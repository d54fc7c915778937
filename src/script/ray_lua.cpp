#include "platform/engine/ray.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterRay(LuaEnv& env) {
    env.Class<Ray>("Ray")
        .ValueType()
        .Constructor(
            [](const Vector3& origin, const Vector3& direction) { return Ray(origin, direction); })
        .Field("origin", &Ray::origin)
        .Property(
            "direction", [](const Ray& r) { return r.direction; },
            [](Ray& r, const Vector3& direction) { r.direction = direction.normalized(); })
        .Method("GetPoint", &Ray::GetPoint)
        .Operator("__eq", [](const Ray& a, const Ray& b) { return a == b; })
        .Operator("__tostring", [](const Ray& r) {
            return "Origin: " + TupleText(r.origin.x, r.origin.y, r.origin.z) +
                   ", Dir: " + TupleText(r.direction.x, r.direction.y, r.direction.z);
        });
}

}  // namespace velmor
