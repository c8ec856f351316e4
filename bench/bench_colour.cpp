// Logic frame of a whole play scene (GIRLY's) on the colour page: the swatch strip shown with its 32
// looping swatches, the body spray current. At rest, and at its busiest: the strip scrolling to a slot
// while the body spray colours the body on every other frame (a raycast against the colour colliders
// and the colour handed to every part of the geometry group). Nothing is drawn.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "ShowerScene.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/SceneNames.h"
#include "game/toolbar/SelectTools.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr int kSettleFrames = 150;
constexpr int kScrollPeriod = 60; // frames between scroll requests, alternating body and hair slots

struct ColourPage {
    eng::World world;
    eng::Object* strip = nullptr;
    eng::Vec2 onBody;
    long frame = 0;

    ColourPage() {
        eng::Screen::setSize(1600, 900);
        eng::Random::seed(5);
        registerContent(world);
        world.loadScene("s_girly");
        world.runFrames(kSettleFrames, bench::kFrame);
        NewPub::toolbar_num = groups::ColourLab;
        NewPub::toolnum = tools::BodySpray;
        if (eng::Object* bar = eng::Object::find(names::Toolbar))
            if (auto* s = bar->getComponent<SelectTools>())
                s->ShowColors(1);
        world.runFrames(kSettleFrames, bench::kFrame);
        strip = eng::Object::find(names::SwatchStrip);
        if (eng::Object* body = eng::Object::find("GIRLY_Body_Collider"))
            if (auto* c = body->getComponent<eng::Collider>())
                if (eng::Camera* cam = eng::Camera::main()) {
                    const eng::Vec3 p = cam->worldToScreenPoint(c->bounds().center);
                    onBody = {p.x, p.y};
                }
    }

    void step(bool busy) {
        if (busy) {
            if (frame % kScrollPeriod == 0 && strip)
                strip->sendMessageOptional(msg::NewPosition, (frame / kScrollPeriod) % 2 == 0 ? 2 : 1);
            eng::InputSystem::get().push(frame % 2 == 0 ? eng::InputEvent::pointerDown(onBody)
                                                        : eng::InputEvent::pointerUp(onBody));
        }
        ++frame;
        world.step(bench::kFrame);
    }
};

long frames = 0;

[[gnu::noinline]] void colourFrame(ColourPage& page, bool busy) {
    ++frames;
    page.step(busy);
}

void BM_PlaySceneFrameOnColourPage(benchmark::State& state) {
    eng::LogCapture quiet; // scene building talks about missing sounds; the figures matter here
    eng::setLogToStderr(false);
    ColourPage page;
    eng::setLogToStderr(true);
    const bool busy = state.range(0) != 0;
    for (auto _ : state)
        colourFrame(page, busy);
    state.counters["strip"] = page.strip && page.strip->activeInHierarchy() ? 1 : 0;
}
BENCHMARK(BM_PlaySceneFrameOnColourPage)->Arg(0)->Arg(1)->ArgName("spraying")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::useBuildAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fprintf(stderr, "colour-page frames: %ld\n", frames);
    eng::Resources::clear();
    return 0;
}
