// Frames on the software GL (Mesa llvmpipe, off screen): a 1920 x 1080 frame of 5,000 alpha-blended quads;
// whole frames of the game's scenes at 1280 x 800 (the menu, a play scene at rest and the busiest washing
// moment: 300 water drops and 100 foam blobs in flight while the hose sprays); and the photograph path at
// 1920 x 1080 (read the finished picture back and code it as a JPEG). Each timed frame waits until the
// picture is finished, so the figures are what a frame really costs.
//
// llvmpipe's thread count changes every figure: scripts/frame-time.sh runs this with LP_NUM_THREADS=2.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenStage.h"
#include "ShowerScene.h"
#include "content/Content.h"
#include "content/washing/WashingTemplates.h"
#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Random.h"
#include "engine/media/Image.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureImage.h"
#include "engine/render/TextureLoaders.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/NewPub.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/washing/WaterpipeControl.h"

namespace {

constexpr int kQuads = 5000;
constexpr float kFrame = 1.0f / 60.0f;

using bench::useBuildAssets;

using Stage = bench::OffscreenStage;

void buildQuads(eng::World& world) {
    eng::Object& cam = world.createObject(std::string(names::MainCamera));
    cam.setPosition({0, 0, -10});
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(5);

    eng::Random::seed(7);
    auto mesh = eng::Ref<eng::Mesh>::make(eng::Mesh::quad(0.6f, 0.6f));
    auto tex = eng::Ref<eng::Texture>::make(64, 64);
    tex->fill({1, 1, 1, 0.8f});
    tex->apply();
    // A few shared materials, as sprites of one atlas would share them.
    std::vector<eng::Ref<eng::Material>> mats;
    for (int i = 0; i < 8; ++i) {
        auto m = eng::Ref<eng::Material>::make("Sprites/Default");
        m->setColor({eng::Random::value(), eng::Random::value(), eng::Random::value(), 0.5f});
        m->setMainTexture(tex);
        mats.push_back(m);
    }
    for (int i = 0; i < kQuads; ++i) {
        eng::Object& q = world.createObject("Quad");
        q.setPosition(
            {eng::Random::range(-9.0f, 9.0f), eng::Random::range(-5.0f, 5.0f), eng::Random::range(0.0f, 5.0f)});
        q.addComponent<eng::MeshFilter>(mesh);
        q.addComponent<eng::MeshRenderer>(mats[static_cast<std::size_t>(i) % mats.size()]);
    }
}

void BM_RenderBlendedQuads(benchmark::State& state) {
    Stage s;
    if (!s.open(1920, 1080)) {
        state.SkipWithError("no off-screen GLES context");
        return;
    }
    buildQuads(*s.world);
    s.world->step(0.016f); // first uploads
    const bool readBack = state.range(0) != 0;
    eng::Texture picture;
    for (auto _ : state) {
        s.world->step(0.016f);
        if (readBack)
            s.renderer->readScreen(picture);
        else
            s.waitForPicture();
        benchmark::DoNotOptimize(picture.data());
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_RenderBlendedQuads)->Arg(0)->Arg(1)->ArgNames({"readback"})->Unit(benchmark::kMillisecond);

// A scene of the game after its fade-in, optionally with the shower in full use.
struct GameStage : Stage, bench::WaterInFlight {
    bool load(const std::string& scene, int width = 1280, int height = 800) {
        if (!open(width, height))
            return false;
        eng::Random::seed(5);
        registerContent(*world);
        if (!world->hasScene(scene))
            return false;
        world->loadScene(scene);
        world->runFrames(150, kFrame); // the scene fades in and settles
        waitForPicture();
        return true;
    }
};

const char* const kScenes[] = {"Menu", "s_sporty", "s_girly"};

void BM_SceneFrame(benchmark::State& state) {
    GameStage s;
    const char* scene = kScenes[state.range(0)];
    if (!s.load(scene)) {
        state.SkipWithError("no off-screen GLES context or no such scene");
        return;
    }
    state.SetLabel(scene);
    for (auto _ : state) {
        s.world->step(kFrame);
        s.waitForPicture();
    }
}
BENCHMARK(BM_SceneFrame)->DenseRange(0, 2)->ArgNames({"scene"})->Unit(benchmark::kMillisecond);

// s_sporty at rest at another size, each frame waited on: the browser's frame is compared with this one
// at the same size (scripts/web-frame-time.sh).
void BM_PlayFrameAtSize(benchmark::State& state) {
    GameStage s;
    if (!s.load("s_sporty", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("no off-screen GLES context or no such scene");
        return;
    }
    for (auto _ : state) {
        s.world->step(kFrame);
        s.waitForPicture();
    }
}
BENCHMARK(BM_PlayFrameAtSize)->Args({1280, 720})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);

void BM_ShoweringFrame(benchmark::State& state) {
    GameStage s;
    if (!s.load("s_girly")) {
        state.SkipWithError("no off-screen GLES context or no such scene");
        return;
    }
    s.find();
    for (auto _ : state) {
        state.PauseTiming();
        s.topUp(300, 100);
        state.ResumeTiming();
        if (s.hose)
            for (int i = 0; i < 3; ++i)
                s.hose->sprayOne(); // a held hose adds three drops a frame
        s.world->step(kFrame);
        s.waitForPicture();
    }
    state.counters["drops"] = static_cast<double>(s.drops.size());
    state.counters["blobs"] = static_cast<double>(s.blobs.size());
}
BENCHMARK(BM_ShoweringFrame)->Unit(benchmark::kMillisecond);

// The photograph path: read the finished 1920 x 1080 picture of a play scene back and code it as a JPEG.
// Arg 0 is the way it went before (a read-back into an RGB texture, converted to a picture, then coded);
// arg 1 reads straight into the picture the encoder takes, rows bottom first.
void BM_Photograph(benchmark::State& state) {
    GameStage s;
    s.open(1920, 1080);
    if (!s.renderer) {
        state.SkipWithError("no off-screen GLES context");
        return;
    }
    registerContent(*s.world);
    s.world->loadScene("s_sporty");
    s.world->runFrames(100, kFrame);
    s.waitForPicture();
    const bool direct = state.range(0) != 0;
    std::size_t bytes = 0;
    eng::Image picture;
    for (auto _ : state) {
        std::vector<std::uint8_t> jpeg;
        if (direct) {
            s.renderer->readScreenBottomUp(picture);
            jpeg = eng::encodeJpeg(picture, 75, eng::RowOrder::BottomFirst);
        } else {
            eng::Texture shot;
            s.renderer->readScreen(shot);
            jpeg = eng::encodeJpeg(eng::textureToImage(shot), 75);
        }
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Photograph)->Arg(0)->Arg(1)->ArgNames({"direct"})->Unit(benchmark::kMillisecond);

// The same scene frame drawn with the depth buffer in the old order (arg 1) and in the painter's order
// without one (arg 0), in one run, so the two can be compared on a busy machine.
void BM_PlaySceneDepthBuffer(benchmark::State& state) {
    GameStage s;
    if (!s.load("s_sporty")) {
        state.SkipWithError("no off-screen GLES context or no such scene");
        return;
    }
    s.renderer->setDepthTested(state.range(0) != 0);
    for (auto _ : state) {
        s.world->step(kFrame);
        s.waitForPicture();
    }
}
BENCHMARK(BM_PlaySceneDepthBuffer)->Arg(0)->Arg(1)->ArgNames({"depth"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "2", 0);
    useBuildAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
