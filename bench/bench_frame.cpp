// The CPU side of a whole play-scene frame at the busiest washing moment: GIRLY's scene with 300 water
// drops and 100 foam blobs in flight and the hose spraying, its game logic plus the renderer building
// its draw lists (cameras, hooks, culling, sorting) for a recording backend that draws nothing. Once
// with the main camera alone and once with a photo camera drawing the same view into a picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "ShowerScene.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Gui.h"

namespace {

using bench::ShowerScene;

constexpr int kDrops = 300;
constexpr int kBlobs = 100;
constexpr int kPhotoWidth = 1920;
constexpr int kPhotoHeight = 1080;
constexpr int kWarmUpFrames = 60;

struct DrawnShower {
    eng::RecordingRenderBackend* backend = nullptr;
    ShowerScene scene{[this](eng::World& w) {
        auto b = std::make_unique<eng::RecordingRenderBackend>();
        backend = b.get();
        w.addSystem<eng::RenderSystem>(std::move(b));
        w.ensureSystem<eng::Gui>();
    }};
    eng::Object* photo = nullptr;

    // A second camera beside the main one, drawing what it sees into a photograph-sized picture.
    void addPhotoCamera() {
        eng::Camera* main = eng::Camera::main();
        if (!main)
            return;
        eng::Object& o = eng::Object::create("PhotoCamera");
        o.setPosition(main->object().position());
        auto& c = o.addComponent<eng::Camera>();
        c.setOrthographic(true);
        c.setOrthographicSize(main->orthographicSize());
        c.setCullingMask(main->cullingMask());
        c.setDepth(main->depth() - 1.0f);
        c.setTargetTexture(eng::Ref<eng::RenderTexture>::make(kPhotoWidth, kPhotoHeight));
        photo = &o;
    }
};

long frames = 0; // frames run, for instruction counts per frame

// Kept out of line so that a profiler can count it on its own.
[[gnu::noinline]] void drawnFrame(DrawnShower& s) {
    ++frames;
    s.scene.frame(true);
}

void BM_WashingFrameWithDrawLists(benchmark::State& state) {
    eng::LogCapture quiet; // scene building talks about missing sounds; the figures matter here
    DrawnShower s;
    if (state.range(0) > 1)
        s.addPhotoCamera();
    // The shower has been running for a second: what is made on first use exists.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        s.scene.topUp(kDrops, kBlobs);
        s.scene.frame(true);
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.scene.topUp(kDrops, kBlobs);
        state.ResumeTiming();
        drawnFrame(s);
    }
    state.counters["passes"] = static_cast<double>(s.backend->passes().size());
    state.counters["items"] = static_cast<double>(s.backend->itemCount());
    state.counters["drops"] = static_cast<double>(s.scene.drops.size());
    state.counters["blobs"] = static_cast<double>(s.scene.blobs.size());
}
BENCHMARK(BM_WashingFrameWithDrawLists)->Arg(1)->Arg(2)->ArgName("cameras")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::useBuildAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fprintf(stderr, "drawn frames: %ld\n", frames);
    eng::Resources::clear();
    return 0;
}
