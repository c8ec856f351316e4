#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

namespace eng {
class Camera;
}

// The pointer as the play-scene components see it: the primary mouse button or first touch, turned into
// rays and world points by the camera that carries the "MainCamera" tag at that moment.
namespace play {

/// How far the tools' pointer rays reach from the camera (the scenes are 40-60 units deep).
inline constexpr float kToolRayLength = 100.0f;

/// The ray from the main camera through the pointer; false when no camera carries "MainCamera".
bool pointerRay(eng::Ray& out);
/// The nearest hit of the pointer ray within maxDistance on the layers of mask.
bool raycastPointer(eng::RaycastHit& hit, float maxDistance = eng::Physics::kInfinity,
                    std::uint32_t mask = eng::Physics::kDefaultRaycastLayers);
/// The pointer turned into a world point on the camera plane of cam.
eng::Vec3 pointerWorldPoint(const eng::Camera& cam);
/// The pointer turned into a world point by the main camera; zero when there is none.
eng::Vec3 pointerWorldPoint();
/// Distance between two points in x and y only.
float distanceXY(eng::Vec3 a, eng::Vec3 b);

} // namespace play
