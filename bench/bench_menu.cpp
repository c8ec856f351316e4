// From the activation of the pony menu "Menu" to its first finished frame, on the software GL (Mesa
// llvmpipe, off screen, 1280 x 800): the scene is built (panorama, five ponies with their manes, tails
// and animators, buttons, fade) and its first frame drawn and waited on. "cold" is the first visit of a
// run, when the menu's pictures and sounds are read and uploaded (the shaders are already compiled: a
// small scene with the same shaders was drawn before, as the start-up and loading scenes are);
// "warm" is coming back to the menu from a play scene, when they are already there.
//
// llvmpipe's thread count changes every figure: like bench_render this runs with LP_NUM_THREADS=2.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "OffscreenStage.h"
#include "ShowerScene.h"
#include "content/Content.h"
#include "content/SceneKit.h"
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/flow/MenuPlay.h"

namespace {

constexpr float kMenuFrame = 1.0f / 60.0f;

struct MenuStage : bench::OffscreenStage {
    bool openMenu() {
        if (!open(1280, 800))
            return false;
        bench::useBuildAssets();
        registerContent(*world);
        world->registerScene("Warmup", [] {
            eng::Object& cam = ms::content::makeEmpty("Camera");
            cam.setTag(eng::Camera::kMainTag);
            cam.setLocalPosition({0, 0, -10});
            cam.addComponent<eng::Camera>().setOrthographic(true);
            ms::content::addQuad(ms::content::makeEmpty("Sprite"), {1, 1},
                                 ms::content::pictureMaterial("ui/BackButton"));
            ms::content::addQuad(ms::content::makeEmpty("Opaque"), {2, 2},
                                 ms::content::pictureMaterial("backgrounds/PlayScene_background", eng::Color::white(),
                                                              ms::content::kOpaqueShader));
        });
        return true;
    }
    // The menu replaces the scene at once and draws its first frame.
    void activateMenu() {
        world->loadScene("Menu");
        world->step(kMenuFrame);
        waitForPicture();
    }
};

void BM_MenuActivationToFirstFrame(benchmark::State& state) {
    const bool warm = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<MenuStage>();
        if (!s->openMenu()) {
            state.SkipWithError("no off-screen GLES context");
            return;
        }
        MenuPlay::s_bTouched = false;
        s->world->loadScene("Warmup");
        s->world->step(kMenuFrame);
        s->waitForPicture();
        if (warm) {
            s->activateMenu();
            s->world->loadScene("s_sporty");
            s->world->runFrames(2, kMenuFrame);
            s->waitForPicture();
        }
        state.ResumeTiming();
        s->activateMenu();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetLabel(warm ? "warm" : "cold");
}
BENCHMARK(BM_MenuActivationToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"warm"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "2", 0);
    eng::registerVorbisDecoder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
