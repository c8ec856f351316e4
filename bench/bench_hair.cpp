// The hair's share of a play-scene frame, on the busiest pony scene: every strand samples its curve
// and builds its ribbon for each camera that draws it, and the scissors sweep their sphere against
// every strand's mesh collider. Run from the build folder after the art is built (target ms_art).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CBezier.h"
#include "game/hair/CustomLineRenderer.h"

namespace {

constexpr float kScissorsRadius = 0.4f;
constexpr float kReach = 100.0f;
const char* const kPlayScenes[] = {"s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid"};

// The busiest play scene, loaded once for all benchmarks, with a second (photo) camera beside the main one.
struct HairFrame {
    eng::World world;
    std::string scene;
    std::vector<CBezier*> models;
    std::vector<CustomLineRenderer*> lines;
    std::vector<eng::Camera*> cameras;
    eng::Ray scissors;

    HairFrame() {
        eng::Screen::setSize(1280, 720);
        registerGameScenes(world);
        std::size_t most = 0;
        for (const char* name : kPlayScenes) {
            world.loadScene(name);
            world.step(1.0f / 60.0f);
            const std::size_t n = eng::Object::findGameObjectsWithTag(tags::hairtag).size();
            if (n > most) {
                most = n;
                scene = name;
            }
        }
        if (scene.empty())
            return;
        world.loadScene(scene);
        world.step(1.0f / 60.0f);
        NewPub::toolnum = tools::None;
        for (eng::Object* s : eng::Object::findGameObjectsWithTag(tags::hairtag)) {
            models.push_back(s->getComponent<CBezier>());
            lines.push_back(s->getComponent<CustomLineRenderer>());
        }
        eng::Camera* main = eng::Camera::main();
        cameras.push_back(main);
        eng::Object& photo = world.createObject("PhotoCamera");
        photo.setPosition(main->object().position() + eng::Vec3{0.5f, 0.2f, 0});
        auto& c = photo.addComponent<eng::Camera>();
        c.setOrthographic(true);
        c.setOrthographicSize(main->orthographicSize());
        cameras.push_back(&c);

        // The scissors' colliders, as choosing the scissors gives them, and a sweep over the mane.
        eng::Vec3 centre{};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i]->UpdateMesh(*main);
            eng::Object& s = lines[i]->object();
            s.addComponent<eng::MeshCollider>(s.getComponent<eng::MeshFilter>()->mesh());
            centre += s.transformPoint(models[i]->vec[10]);
        }
        centre = centre / static_cast<float>(lines.size());
        scissors = main->screenPointToRay(main->worldToScreenPoint(centre));
    }

    void sampleAndBuild(int cameraCount) {
        for (std::size_t i = 0; i < models.size(); ++i) {
            models[i]->update();
            for (int c = 0; c < cameraCount; ++c)
                lines[i]->UpdateMesh(*cameras[static_cast<std::size_t>(c)]);
        }
    }

    std::size_t cut() {
        return eng::Physics::sphereCastAll(scissors, kScissorsRadius, kReach, layers::mask(layers::Hair)).size();
    }
};

HairFrame& frame() {
    static std::unique_ptr<HairFrame> f = [] {
        eng::LogCapture quiet; // scene building talks about missing sounds; the figures matter here
        return std::make_unique<HairFrame>();
    }();
    return *f;
}

bool ready(benchmark::State& state) {
    if (!frame().models.empty())
        return true;
    state.SkipWithError("no play scene with hair (build the art, target ms_art, and run from the build folder)");
    return false;
}

void BM_StrandsSampleAndRibbon(benchmark::State& state) {
    if (!ready(state))
        return;
    HairFrame& f = frame();
    const int cams = static_cast<int>(state.range(0));
    for (auto _ : state) {
        f.sampleAndBuild(cams);
        benchmark::ClobberMemory();
    }
    state.counters["strands"] = static_cast<double>(f.models.size());
    state.SetLabel(f.scene);
}
BENCHMARK(BM_StrandsSampleAndRibbon)->Arg(1)->Arg(2)->ArgName("cameras")->Unit(benchmark::kMicrosecond);

void BM_ScissorsSphereCast(benchmark::State& state) {
    if (!ready(state))
        return;
    HairFrame& f = frame();
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = f.cut();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["colliders"] = static_cast<double>(f.models.size());
    state.SetLabel(f.scene);
}
BENCHMARK(BM_ScissorsSphereCast)->Unit(benchmark::kMicrosecond);

// One frame of cutting: every strand sampled and drawn by the main camera, and one scissors sweep.
void BM_HairFrameWithScissors(benchmark::State& state) {
    if (!ready(state))
        return;
    HairFrame& f = frame();
    for (auto _ : state) {
        f.sampleAndBuild(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(f.cut());
    }
    state.SetLabel(f.scene);
}
BENCHMARK(BM_HairFrameWithScissors)->Arg(1)->Arg(2)->ArgName("cameras")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
