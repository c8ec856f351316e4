/*
 * Forwards each static query to the physics system of the current world, looked up anew on every
 * call. Without a world or a system, queries return false or an empty list, and a caller's hit
 * record is left untouched.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace eng {

namespace {
// Queries never create the registry: with no collider ever enabled there is nothing to hit.
PhysicsSystem* registry() {
    World* w = World::currentOrNull();
    return w ? w->system<PhysicsSystem>() : nullptr;
}
} // namespace

bool Physics::raycast(const Ray& ray, RaycastHit& out, float maxDistance, std::uint32_t layerMask) {
    PhysicsSystem* s = registry();
    return s && s->raycast(ray, out, maxDistance, layerMask);
}

// Runs the full nearest-hit search and discards the record, so it costs as much as the other
// overload.
bool Physics::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    RaycastHit ignored;
    return raycast(ray, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    PhysicsSystem* s = registry();
    return s ? s->raycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& out, float maxDistance, std::uint32_t layerMask) {
    PhysicsSystem* s = registry();
    return s && s->sphereCast(ray, radius, out, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               std::uint32_t layerMask) {
    PhysicsSystem* s = registry();
    return s ? s->sphereCastAll(ray, radius, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

// The result points at the registered colliders themselves, in registration order, so a pointer
// must not be used after its collider is freed.
std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, std::uint32_t layerMask) {
    PhysicsSystem* s = registry();
    return s ? s->overlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

} // namespace eng
