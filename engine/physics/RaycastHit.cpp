/*
 * Follows a hit's collider to its object, giving null without one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace eng {

Object* RaycastHit::object() const { return collider ? &collider->attachedObject() : nullptr; }

} // namespace eng
