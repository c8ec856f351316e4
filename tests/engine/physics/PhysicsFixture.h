#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace physics_test {

using namespace eng;

inline constexpr float kTol = 1e-4f;

/// Asserts two vectors agree within a tolerance, naming the context on failure.
inline void expectNear(Vec3 actual, Vec3 expected, float tol = kTol, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
    EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

inline void expectNear(Vec2 actual, Vec2 expected, float tol = kTol, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
}

/// A ribbon laid out as the strand renderer lays it out: 2 vertices per point (minus side, plus side),
/// uv (k / (n - 1), 0) and (k / (n - 1), 1), triangles (j, j+1, j+2) and (j+1, j+3, j+2).
inline Mesh ribbon(Vec3 start, Vec3 along, Vec3 side, int points, float width) {
    Mesh m;
    for (int k = 0; k < points; ++k) {
        Vec3 p = start + along * (static_cast<float>(k) / static_cast<float>(points - 1));
        float u = static_cast<float>(k) / static_cast<float>(points - 1);
        m.vertices.push_back(p - side * (width * 0.5f));
        m.vertices.push_back(p + side * (width * 0.5f));
        m.uv.push_back({u, 0});
        m.uv.push_back({u, 1});
    }
    for (int k = 0; k + 1 < points; ++k) {
        auto j = static_cast<std::uint32_t>(2 * k);
        m.triangles.insert(m.triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    }
    m.markChanged();
    return m;
}

/// A world with helpers to place objects.
class PhysicsTest : public ::testing::Test {
  protected:
    World world;

    static Object& place(const std::string& name, Vec3 position, Object* parent = nullptr) {
        Object& o = Object::create(name, parent);
        o.setLocalPosition(position);
        return o;
    }

    static Ray forward(Vec3 origin) { return Ray(origin, {0, 0, 1}); }

    static PhysicsSystem& registry() { return World::current().ensureSystem<PhysicsSystem>(); }
};

} // namespace physics_test
