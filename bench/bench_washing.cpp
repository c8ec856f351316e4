// Logic frame of a whole play scene (GIRLY's: pony, hair, toolbar, sounds, animation and washing)
// while the shower is in use: 300 water drops and 100 foam blobs in flight and the hose spraying
// its three drops per frame. Nothing is drawn; the figure is the game logic of one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "ShowerScene.h"

namespace {

using bench::ShowerScene;

// One frame as the player sees it: the hose sprays, then the world steps. Kept out of line so that a
// profiler can count it on its own.
long frames = 0; // shower frames run, for instruction counts per frame

[[gnu::noinline]] void showerFrame(ShowerScene& scene, bool spraying) {
    ++frames;
    scene.frame(spraying);
}

void BM_PlaySceneFrameWhileShowering(benchmark::State& state) {
    ShowerScene scene;
    const int dropCount = static_cast<int>(state.range(0));
    const int blobCount = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        scene.topUp(dropCount, blobCount);
        state.ResumeTiming();
        showerFrame(scene, dropCount > 0); // a held hose adds three drops a frame
    }
    state.counters["drops"] = static_cast<double>(scene.drops.size());
    state.counters["blobs"] = static_cast<double>(scene.blobs.size());
}
BENCHMARK(BM_PlaySceneFrameWhileShowering)->Args({0, 0})->Args({300, 100})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::useBuildAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fprintf(stderr, "shower frames: %ld\n", frames);
    eng::Resources::clear();
    return 0;
}
