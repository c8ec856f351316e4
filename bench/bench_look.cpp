// Writing and reading the look document of the busiest pony we expect: SPORTY's whole mane and tail
// with drawn colours, every colour and accessory, 120 stickers and rosettes, 300 foam blobs, its dirt
// and both leg tapes. The figure is what the automatic photograph adds for its look file (write) and
// what opening a kept photograph costs before applying (read), without the file itself.
#include <benchmark/benchmark.h>

#include <string>

#include "ShowerScene.h"
#include "engine/render/RenderSystem.h"
#include "game/persistence/AutoSave.h"
#include "game/persistence/LookText.h"
#include "game/persistence/StickerNames.h"

namespace {

constexpr int kLookStickers = 120;
constexpr int kLookFoam = 300;

look::LookDocument busiestLook() {
    eng::World world;
    world.addSystem<eng::RenderSystem>();
    eng::Screen::setSize(1600, 900);
    registerContent(world);
    world.loadScene("s_sporty");
    world.runFrames(10, bench::kFrame);
    eng::Object* booth = eng::Object::find("ToolbarPhoto");
    look::LookDocument d = booth->getComponent<AutoSave>()->collect();
    for (int i = 0; i < kLookStickers; ++i)
        d.show_sticker->push_back({std::string(look::kStickerKinds[static_cast<std::size_t>(i % 14)].name),
                                   "SPORTY:locator_" + std::to_string(i % 20),
                                   1.2f + 0.01f * static_cast<float>(i),
                                   {0.013f * static_cast<float>(i), -0.2f, -0.31f},
                                   {0, 0, 3.7f * static_cast<float>(i)},
                                   {0.9f, 0.21f, 0.003f * static_cast<float>(i)}});
    for (int i = 0; i < kLookFoam; ++i)
        d.show_shampoo->push_back({"shampoo" + std::to_string(1 + i % 4),
                                   (*d.hair_all)[i % d.hair_all->size()].hairname,
                                   1 + i % 3,
                                   0.6f + 0.001f * static_cast<float>(i),
                                   {0.01f * static_cast<float>(i), 0.3f, -0.2f},
                                   {0, 0, 1.3f * static_cast<float>(i)}});
    for (look::LegTapeRecord& t : *d.Leg_tape)
        t = {t.legtapename, 1, {0.95f, 0.8f, 0.1f}};
    d.show_blanket = 3;
    d.show_saddle = 1;
    d.show_headstall = 2;
    return d;
}

const look::LookDocument& theBusiestLook() {
    static const look::LookDocument d = busiestLook();
    return d;
}

void BM_LookWriteAndParse(benchmark::State& state) {
    const look::LookDocument& d = theBusiestLook();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = look::writeLook(d);
        auto back = look::readLook(text, "bench");
        benchmark::DoNotOptimize(back);
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LookWriteAndParse)->Unit(benchmark::kMicrosecond);

void BM_LookWrite(benchmark::State& state) {
    const look::LookDocument& d = theBusiestLook();
    for (auto _ : state) {
        std::string text = look::writeLook(d);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LookWrite)->Unit(benchmark::kMicrosecond);

void BM_LookParse(benchmark::State& state) {
    const std::string text = look::writeLook(theBusiestLook());
    for (auto _ : state) {
        auto back = look::readLook(text, "bench");
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_LookParse)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
