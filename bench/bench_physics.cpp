// Physics queries in the shape the cutting tools use them: a sphere of radius 0.4 swept along a
// camera ray against the hair layer, where 40 strands carry mesh colliders of 40 triangles each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

constexpr int kHairLayer = 8;
constexpr int kToolLayer = 9;
constexpr int kStrands = 40;
constexpr int kPointsPerStrand = 21; // 20 segments, 40 triangles
constexpr float kSphereRadius = 0.4f;
constexpr float kMaxDistance = 100.0f;

// A wavy ribbon hanging down from the origin, laid out like the strand renderer's mesh.
Mesh strandMesh(float phase) {
    Mesh m;
    const float length = 3.0f, width = 0.12f;
    for (int k = 0; k < kPointsPerStrand; ++k) {
        float s = static_cast<float>(k) / (kPointsPerStrand - 1);
        Vec3 p{0.25f * std::sin(phase + 4.0f * s), -length * s, 0.1f * s};
        m.vertices.push_back(p - Vec3{width * 0.5f, 0, 0});
        m.vertices.push_back(p + Vec3{width * 0.5f, 0, 0});
        m.uv.push_back({s, 0});
        m.uv.push_back({s, 1});
    }
    for (int k = 0; k + 1 < kPointsPerStrand; ++k) {
        auto j = static_cast<std::uint32_t>(2 * k);
        m.triangles.insert(m.triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    }
    return m;
}

// A mane of strands spread over an 8 x 2 area, and a row of toolbar icons on another layer.
struct Scene {
    World world;
    std::vector<Object*> strands;
    Ray cameraRay{{0.0f, 2.0f, -10.0f}, Vec3{0.0f, -0.05f, 1.0f}};

    Scene() {
        Object& mane = world.createObject("mane");
        mane.setLocalPosition({0, 3.5f, 0});
        for (int i = 0; i < kStrands; ++i) {
            Object& s = world.createObject("strand" + std::to_string(i), &mane);
            s.setLayer(kHairLayer);
            s.setLocalPosition({-4.0f + 0.2f * static_cast<float>(i), 0.1f * static_cast<float>(i % 5),
                                0.05f * static_cast<float>(i % 3)});
            s.setLocalEulerAngles({0, 0, -10.0f + 0.5f * static_cast<float>(i)});
            s.addComponent<MeshCollider>(strandMesh(0.37f * static_cast<float>(i)));
            strands.push_back(&s);
        }
        for (int i = 0; i < 20; ++i) {
            Object& icon = world.createObject("icon" + std::to_string(i));
            icon.setLayer(kToolLayer);
            icon.setLocalPosition({-9.5f + static_cast<float>(i), -3.5f, 0});
            icon.addComponent<BoxCollider>(Vec3{}, Vec3{0.8f, 0.8f, 0.2f});
        }
    }
};

void BM_SphereCastAllHair(benchmark::State& state) {
    Scene scene;
    std::size_t hits = 0;
    for (auto _ : state) {
        auto result = Physics::sphereCastAll(scene.cameraRay, kSphereRadius, kMaxDistance, 1u << kHairLayer);
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SphereCastAllHair)->Unit(benchmark::kMicrosecond);

void BM_RaycastAllHair(benchmark::State& state) {
    Scene scene;
    std::size_t hits = 0;
    for (auto _ : state) {
        auto result = Physics::raycastAll(scene.cameraRay, kMaxDistance, 1u << kHairLayer);
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllHair)->Unit(benchmark::kMicrosecond);

void BM_RaycastNearestAllLayers(benchmark::State& state) {
    Scene scene;
    bool any = false;
    for (auto _ : state) {
        RaycastHit hit;
        any = Physics::raycast(scene.cameraRay, hit, kMaxDistance);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = any ? 1 : 0;
}
BENCHMARK(BM_RaycastNearestAllLayers)->Unit(benchmark::kMicrosecond);

// Worst case: the whole mane moved since the last query, so every strand's world copy is rebuilt.
void BM_SphereCastAllAfterManeMoved(benchmark::State& state) {
    Scene scene;
    Object& mane = *scene.strands.front()->parent();
    float x = 0;
    for (auto _ : state) {
        x = x > 0 ? 0.0f : 0.001f;
        mane.setLocalPosition({x, 3.5f, 0});
        auto result = Physics::sphereCastAll(scene.cameraRay, kSphereRadius, kMaxDistance, 1u << kHairLayer);
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(BM_SphereCastAllAfterManeMoved)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
