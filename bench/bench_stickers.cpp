// Logic frame of a whole play scene (SPORTY's) on the glitter page with stickers on the pony and a
// saddle, a blanket and a headstall worn: at rest, and while the child drags one more sticker across
// the pony. Nothing is drawn; the figure is the game logic of one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "DressedPony.h"
#include "ShowerScene.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr int kSettleFrames = 150;

struct DressedPony {
    eng::World world;
    eng::Vec2 screenFrom{}, screenTo{};

    DressedPony(int stickers, bool dressed) {
        eng::Screen::setSize(1600, 900);
        eng::Random::seed(7);
        registerContent(world);
        world.loadScene("s_sporty");
        world.runFrames(kSettleFrames, bench::kFrame);
        NewPub::toolbar_num = groups::Stickers;
        NewPub::toolnum = tools::Glitter1;
        bench::dressPony("SPORTY", stickers, dressed);
        world.runFrames(30, bench::kFrame);
        if (eng::Camera* cam = eng::Camera::main()) {
            const eng::Vec3 a = cam->worldToScreenPoint({-6, 11, 0});
            const eng::Vec3 b = cam->worldToScreenPoint({6, 9, 0});
            screenFrom = {a.x, a.y};
            screenTo = {b.x, b.y};
        }
    }

    // Presses where a new sticker is pulled to and makes it, as a pull out of the toolbar does.
    void takeSticker() {
        eng::InputSystem::get().push(eng::InputEvent::pointerMove(screenFrom));
        eng::InputSystem::get().push(eng::InputEvent::pointerDown(screenFrom));
        world.step(bench::kFrame);
        eng::Object::instantiate(*eng::Resources::loadTemplate("E_STICKERSGLITTERS_Flat2p"));
        world.step(bench::kFrame);
    }
    // The held finger swings across the pony and back.
    void dragFrame(long i) {
        const float t = 0.5f + 0.5f * std::sin(static_cast<float>(i) * 0.05f);
        eng::InputSystem::get().push(eng::InputEvent::pointerMove(screenFrom + (screenTo - screenFrom) * t));
        world.step(bench::kFrame);
    }
};

int stickersInScene() {
    int n = 0;
    eng::World::current().forEachObject([&](eng::Object& o) { n += o.compareTag("sticker") ? 1 : 0; });
    return n;
}

void BM_StickerPageFrame(benchmark::State& state) {
    eng::LogCapture quiet;
    DressedPony pony(static_cast<int>(state.range(0)), state.range(1) != 0);
    const bool dragging = state.range(2) != 0;
    if (dragging)
        pony.takeSticker();
    long i = 0;
    for (auto _ : state) {
        if (dragging)
            pony.dragFrame(i++);
        else
            pony.world.step(bench::kFrame);
    }
    state.counters["stickers"] = static_cast<double>(stickersInScene());
}
// Args: stickers on the body, accessories worn, one more sticker dragged.
BENCHMARK(BM_StickerPageFrame)->Args({0, 0, 0})->Args({20, 1, 0})->Args({20, 1, 1})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::useBuildAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    eng::Resources::clear();
    return 0;
}
