#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider;
class Object;

/// One result of a physics query.
struct RaycastHit {
    Vec3 point;                   ///< contact point in world space
    Vec3 normal;                  ///< unit surface normal at the contact, facing the caster
    float distance = 0;           ///< distance travelled along the ray to the contact
    Collider* collider = nullptr; ///< collider hit; valid within the current frame only
    Vec2 textureCoord;            ///< mesh colliders: uv interpolated at the contact; (0, 0) otherwise
    int triangleIndex = -1;       ///< mesh colliders: index of the triangle hit; -1 otherwise

    /// The scene object carrying the collider, or null for an empty hit.
    Object* object() const;
};

} // namespace eng
