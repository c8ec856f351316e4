// Renderer throughput on the software GL: a 1920 x 1080 frame of 5,000 alpha-blended quads, with and
// without reading the picture back (what a photograph costs).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"

namespace {

constexpr int kQuads = 5000;

struct Scene {
    std::unique_ptr<eng::SdlWindow> window;
    std::unique_ptr<eng::World> world;
    eng::RenderSystem* renderer = nullptr;

    bool build() {
        eng::WindowOptions o;
        o.headless = true;
        o.width = 1920;
        o.height = 1080;
        window = eng::SdlWindow::create(o);
        if (!window)
            return false;
        auto backend = eng::GlesBackend::create();
        if (!backend)
            return false;
        backend->setPresentEnabled(false);
        world = std::make_unique<eng::World>();
        renderer = &world->addSystem<eng::RenderSystem>(std::move(backend));

        eng::Object& cam = world->createObject(std::string(names::MainCamera));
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
            eng::Object& q = world->createObject("Quad");
            q.setPosition(
                {eng::Random::range(-9.0f, 9.0f), eng::Random::range(-5.0f, 5.0f), eng::Random::range(0.0f, 5.0f)});
            q.addComponent<eng::MeshFilter>(mesh);
            q.addComponent<eng::MeshRenderer>(mats[static_cast<std::size_t>(i) % mats.size()]);
        }
        world->step(0.016f); // first uploads
        return true;
    }
};

void BM_RenderBlendedQuads(benchmark::State& state) {
    Scene s;
    if (!s.build()) {
        state.SkipWithError("no off-screen GLES context");
        return;
    }
    const bool readBack = state.range(0) != 0;
    eng::Texture picture;
    eng::Texture onePixel(1, 1, eng::TextureFormat::RGB24);
    for (auto _ : state) {
        s.world->step(0.016f);
        // Reading one pixel waits for the frame to finish without the cost of a full read-back.
        if (readBack)
            s.renderer->readScreen(picture);
        else
            s.renderer->readScreenPixels({960, 540, 1, 1}, onePixel);
        benchmark::DoNotOptimize(picture.data());
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_RenderBlendedQuads)->Arg(0)->Arg(1)->ArgNames({"readback"})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
