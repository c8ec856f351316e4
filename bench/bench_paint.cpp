// Leg painting: the stamps of one stroke frame on their own (a leg stripe and a sponge rub on the
// real paint texture size); a whole SPORTY play-scene frame on the software GL (Mesa llvmpipe, off
// screen, 1280 x 800) with the pointer sweeping over the front leg's paint surface, against the same
// frame with the pointer held still, so the difference is the stamps plus the upload of the painted
// texture; and the play scene's logic frame alone with a stroke in progress (budget 0.25 ms).
//
// llvmpipe's thread count changes the drawn figures: run with LP_NUM_THREADS=2 as scripts/frame-time.sh does.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DressedPony.h"
#include "OffscreenStage.h"
#include "ShowerScene.h"
#include "content/Content.h"
#include "content/play/AttachPaint.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/colour/Paint_Body.h"
#include "game/colour/Paint_Leg.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"

namespace {

constexpr float kPaintFrame = 1.0f / 60.0f;
constexpr const char* kFrontPaint = "SPORTY:SPORTY_frontLeg_Paint";
// The front tape of SPORTY is 1.875 x 2.29 units.
constexpr int kPaintW = 60;
constexpr int kPaintH = 73;

eng::Ref<eng::Texture> solid(int w, int h, eng::Color c) {
    auto t = eng::Ref<eng::Texture>::make(w, h);
    t->fill(c);
    return t;
}

// Stamps only: a stroke of state.range(0) texels sideways per frame, then the texture is marked for
// upload, as the components do.
void BM_LegStripeStamps(benchmark::State& state) {
    eng::World world;
    eng::Object& o = world.createObject("Paint");
    auto& p = o.addComponent<Paint_Leg>();
    p.img = {solid(32, 32, eng::Color::white())};
    p.drawimg = solid(kPaintW, kPaintH, {1, 1, 1, 1.0f / 255.0f});
    p.tocolor = {0.2f, 0.5f, 0.9f, 1};
    p.readBrush();
    const float du = static_cast<float>(state.range(0)) / kPaintW;
    bool right = true;
    for (auto _ : state) {
        p.startto = {right ? 0.5f + du : 0.5f, 0.5f};
        p.pre = {right ? 0.5f : 0.5f + du, 0.5f};
        right = !right;
        benchmark::DoNotOptimize(p.DrawSet());
        p.drawimg->apply();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LegStripeStamps)->Arg(4)->Arg(16)->Arg(48)->ArgNames({"texels"})->Unit(benchmark::kMicrosecond);

void BM_SpongeStamps(benchmark::State& state) {
    eng::World world;
    eng::Object& o = world.createObject("Paint");
    auto& p = o.addComponent<Paint_Body>();
    p.img = solid(64, 64, eng::Color::white());
    p.drawimg = solid(kPaintW, kPaintH, eng::Color::white());
    p.readBrush();
    const float du = static_cast<float>(state.range(0)) / kPaintW;
    bool right = true;
    for (auto _ : state) {
        state.PauseTiming();
        p.drawimg->fill(eng::Color::white());
        state.ResumeTiming();
        p.startto = {right ? 0.5f + du : 0.5f, 0.5f};
        p.pre = {right ? 0.5f : 0.5f + du, 0.5f};
        right = !right;
        benchmark::DoNotOptimize(p.DrawSet());
        p.drawimg->apply();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpongeStamps)->Arg(4)->Arg(16)->ArgNames({"texels"})->Unit(benchmark::kMicrosecond);

// SPORTY's play scene, faded in, with the leg tape chosen and the pointer held on the front leg's paint.
struct PaintStage : bench::OffscreenStage {
    eng::Vec2 left, right; // screen points across the paint surface
    eng::Texture* painted = nullptr;

    bool openPainting(bool drawn, bool busy = false) {
        if (drawn) {
            if (!open(1280, 800))
                return false;
        } else {
            openWithoutPicture();
        }
        eng::Screen::setSize(1280, 800);
        eng::Random::seed(5);
        registerContent(*world);
        world->loadScene("s_sporty");
        world->runFrames(150, kPaintFrame);
        if (busy) {
            bench::dressPony("SPORTY", 20, true);
            world->runFrames(30, kPaintFrame);
        }
        eng::Object* surface = eng::Object::find(kFrontPaint);
        eng::Camera* cam = eng::Camera::main();
        if (!surface || !cam)
            return false;
        auto* leg = surface->getComponent<Paint_Leg>();
        painted = leg ? leg->drawimg.get() : nullptr;
        const eng::Vec3 c = surface->position();
        const eng::Vec3 a = cam->worldToScreenPoint({c.x - 0.5f, c.y, c.z});
        const eng::Vec3 b = cam->worldToScreenPoint({c.x + 0.5f, c.y, c.z});
        left = {a.x, a.y};
        right = {b.x, b.y};
        NewPub::toolbar_num = groups::Accessories;
        NewPub::toolnum = tools::LegTape;
        NewPub::select_color_paintleg = {0.9f, 0.2f, 0.5f, 1};
        eng::InputSystem::get().push(eng::InputEvent::pointerMove(left));
        eng::InputSystem::get().push(eng::InputEvent::pointerDown(left));
        step();
        return painted != nullptr;
    }
    void step() {
        world->step(kPaintFrame);
        waitForPicture();
    }
};

// Arg 1: the pointer sweeps a third of the leg's width each frame (about 20 stamps and one upload);
// arg 0: it stays still (nothing painted). `logic` 1 runs without the renderer. `busy` 1 puts 20
// glitters on the pony and a saddle, a blanket and a headstall on first (the busiest play-scene logic
// frame of the colour, sticker and painting tools; budget 0.25 ms).
void BM_PlayFramePainting(benchmark::State& state) {
    eng::LogCapture quiet;
    PaintStage s;
    const bool logicOnly = state.range(1) != 0;
    if (!s.openPainting(!logicOnly, state.range(2) != 0)) {
        state.SkipWithError("no off-screen GLES context or no paint surface");
        return;
    }
    const bool sweeping = state.range(0) != 0;
    bool toRight = true;
    const std::uint64_t v0 = s.painted->version();
    for (auto _ : state) {
        if (sweeping) {
            eng::InputSystem::get().push(eng::InputEvent::pointerMove(toRight ? s.right : s.left));
            toRight = !toRight;
        }
        s.step();
    }
    state.counters["uploads"] =
        benchmark::Counter(static_cast<double>(s.painted->version() - v0), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayFramePainting)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->ArgNames({"stroke", "logic", "busy"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::useBuildAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    eng::Resources::clear();
    return 0;
}
