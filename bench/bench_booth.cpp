// A photo-booth frame on the software GL (Mesa llvmpipe, off screen) at 1280 x 800: SPORTY before the
// circus background with the film frame board shown, drawn with no filter and with each of the
// booth's filters (grayscale, glow, sepia tone, frame tint), so a filter's cost is its figure over the
// unfiltered one. Each timed frame waits until the picture is finished. All runs share one booth, so
// `--benchmark_repetitions=10 --benchmark_enable_random_interleaving=true` interleaves the filters
// at little cost (the medians are the figures).
//
// llvmpipe's thread count changes every figure: this runs with LP_NUM_THREADS=2 unless it is set.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "OffscreenStage.h"
#include "ShowerScene.h"
#include "content/Content.h"
#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/SceneNames.h"
#include "game/photo/PhotoTools.h"

namespace {

constexpr float kBoothFrame = 1.0f / 60.0f;
constexpr const char* const kBoothFilterNames[] = {"no filter", "grayscale", "glow", "sepia", "frame tint"};

struct BoothStage : bench::OffscreenStage {
    PhotoTools* booth = nullptr;

    // SPORTY's scene faded in, the circus background and the film frame chosen.
    bool openBooth() {
        if (!open(1280, 800))
            return false;
        eng::Random::seed(5);
        registerContent(*world);
        world->loadScene("s_sporty");
        world->runFrames(150, kBoothFrame);
        eng::Object* page = eng::Object::find(names::ToolbarPhoto);
        booth = page ? page->getComponent<PhotoTools>() : nullptr;
        if (!booth)
            return false;
        booth->HitBackground(1);
        booth->HitPhotoBooth(1);
        world->runFrames(30, kBoothFrame); // the board slides in, the pictures are decoded
        waitForPicture();
        return true;
    }

    // Steps the filter ring (4 is the frame tint) until `filter` is on; false when it never comes.
    bool chooseFilter(int filter) {
        for (int i = 0; i < 5 && booth->filter_state != filter; ++i)
            booth->ChangeFilter();
        world->runFrames(2, kBoothFrame);
        waitForPicture();
        return booth->filter_state == filter;
    }
};

// One booth for every filter, so the filters' runs can be interleaved cheaply
// (--benchmark_repetitions with --benchmark_enable_random_interleaving) on the same scene.
std::unique_ptr<BoothStage>& boothSlot() {
    static std::unique_ptr<BoothStage> stage;
    return stage;
}

BoothStage* sharedBooth() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        eng::LogCapture quiet; // the scene talks about props and sounds it lacks; the figures matter here
        auto s = std::make_unique<BoothStage>();
        if (s->openBooth())
            boothSlot() = std::move(s);
    }
    return boothSlot().get();
}

void BM_BoothFrame(benchmark::State& state) {
    eng::LogCapture quiet;
    BoothStage* s = sharedBooth();
    const int filter = static_cast<int>(state.range(0));
    if (!s || !s->chooseFilter(filter)) {
        state.SkipWithError("no off-screen GLES context, no booth, or the filter did not come on");
        return;
    }
    state.SetLabel(kBoothFilterNames[filter]);
    for (auto _ : state) {
        s->world->step(kBoothFrame);
        s->waitForPicture();
    }
}
BENCHMARK(BM_BoothFrame)->DenseRange(0, 4)->ArgNames({"filter"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "2", 0);
    bench::useBuildAssets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    boothSlot().reset(); // the GL context goes while the rest of the program still stands
    return 0;
}
