// A photo-booth frame on the software GL (Mesa llvmpipe, off screen) at 1280 x 800: SPORTY before the
// circus background with the film frame board shown, drawn with no filter and with each of the
// booth's filters (grayscale, glow, sepia tone, frame tint), so a filter's cost is its figure over the
// unfiltered one. Each timed frame waits until the picture is finished.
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

    // SPORTY's scene faded in, the circus background and the film frame chosen, then `filter` steps of
    // the filter ring (4 is the frame tint).
    PhotoTools* boothWith(int filter) {
        if (!open(1280, 800))
            return nullptr;
        eng::Random::seed(5);
        registerContent(*world);
        world->loadScene("s_sporty");
        world->runFrames(150, kBoothFrame);
        eng::Object* page = eng::Object::find(names::ToolbarPhoto);
        PhotoTools* booth = page ? page->getComponent<PhotoTools>() : nullptr;
        if (!booth)
            return nullptr;
        booth->HitBackground(1);
        booth->HitPhotoBooth(1);
        for (int i = 0; i < filter; ++i)
            booth->ChangeFilter();
        world->runFrames(30, kBoothFrame); // the board slides in, the pictures are decoded
        waitForPicture();
        return booth;
    }
};

void BM_BoothFrame(benchmark::State& state) {
    eng::LogCapture quiet; // the scene talks about props and sounds it lacks; the figures matter here
    BoothStage s;
    const int filter = static_cast<int>(state.range(0));
    PhotoTools* booth = s.boothWith(filter);
    if (!booth || booth->filter_state != filter) {
        state.SkipWithError("no off-screen GLES context, no booth, or the filter did not come on");
        return;
    }
    state.SetLabel(kBoothFilterNames[filter]);
    for (auto _ : state) {
        s.world->step(kBoothFrame);
        s.waitForPicture();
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
    return 0;
}
