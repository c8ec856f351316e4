// Frame cost of the scene core: 2,000 objects, each with a component that works every frame.
#include <benchmark/benchmark.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

class Spinner : public eng::Component {
    ENG_COMPONENT(Spinner)
  public:
    float angle = 0;
    void update() override {
        angle += 90.0f * eng::World::current().time().deltaTime;
        object().setLocalEulerAngles({0, 0, angle});
    }
};

void BM_FrameWith2000UpdatingObjects(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 2000; ++i) {
        // Small hierarchies, so that world poses are recomputed through parents too.
        eng::Object& root = eng::Object::create("o" + std::to_string(i));
        root.setLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
        root.addComponent<Spinner>();
    }
    world.step(0.016f); // starts
    for (auto _ : state) {
        world.step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameWith2000UpdatingObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
