// The automatic photograph at 1920 x 1080 on the software GL (Mesa llvmpipe, off screen): GIRLY's play
// scene faded in, the capture camera's picture drawn once, then per iteration what leaving with OK
// costs in the frame the photograph is taken in: the read-back of the capture picture, the JPEG at
// quality 75, the next number stored, the JPEG and the look document each written safely (temporary
// file, flush to disk, rename). The parts are measured on their own too. The files go into a folder of
// the build tree, so the figures include that disk's flushes.
//
// llvmpipe's thread count changes the read-back: this runs with LP_NUM_THREADS=2 unless it is set.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShowerScene.h"
#include "content/Content.h"
#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/photo/PhotoTools.h"
#include "game/photo/ScreenCaptureCamera.h"

namespace {

constexpr int kPhotoBenchWidth = 1920;
constexpr int kPhotoBenchHeight = 1080;
constexpr float kPhotoBenchFrame = 1.0f / 60.0f;

struct PhotoStage {
    std::unique_ptr<eng::SdlWindow> window;
    std::unique_ptr<eng::World> world;
    PhotoTools* tools = nullptr;
    ScreenCaptureCamera* capture = nullptr;
    std::filesystem::path folder;

    bool open() {
        eng::WindowOptions o;
        o.headless = true;
        o.width = kPhotoBenchWidth;
        o.height = kPhotoBenchHeight;
        window = eng::SdlWindow::create(o);
        if (!window)
            return false;
        auto backend = eng::GlesBackend::create();
        if (!backend)
            return false;
        backend->setPresentEnabled(false);
        eng::Screen::setSize(kPhotoBenchWidth, kPhotoBenchHeight);
        folder = std::filesystem::current_path() / "bench-photo-data";
        std::filesystem::remove_all(folder);
        eng::Files::setDataFolder(folder);
        world = std::make_unique<eng::World>();
        world->addSystem<eng::RenderSystem>(std::move(backend));
        eng::Random::seed(5);
        registerContent(*world);
        world->loadScene("s_girly");
        world->runFrames(150, kPhotoBenchFrame);
        eng::Object* page = eng::Object::find(names::ToolbarPhoto);
        tools = page ? page->getComponent<PhotoTools>() : nullptr;
        capture = tools ? tools->screenCaptureCamera.get() : nullptr;
        if (!capture)
            return false;
        // The capture picture is drawn once; every read-back reads that frame.
        capture->arm();
        world->runFrames(1, kPhotoBenchFrame);
        eng::Image probe;
        return capture->read(probe);
    }
    void clearPhotos() {
        for (const std::string& f : eng::Files::listFiles("1*"))
            eng::Files::deleteFile(f);
    }
    ~PhotoStage() {
        world.reset();
        window.reset();
        eng::Files::setDataFolder({});
        std::filesystem::remove_all(folder);
    }
};

PhotoStage* photoStage() {
    static std::unique_ptr<PhotoStage> stage = [] {
        if (!std::getenv("LP_NUM_THREADS"))
            ::setenv("LP_NUM_THREADS", "2", 1);
        eng::setLogToStderr(false);
        auto s = std::make_unique<PhotoStage>();
        Pub_FindName::loadgalleryneme = "no";
        return s->open() ? std::move(s) : nullptr;
    }();
    return stage.get();
}

void BM_AutomaticPhotograph1080(benchmark::State& state) {
    PhotoStage* s = photoStage();
    if (!s) {
        state.SkipWithError("no off-screen GLES context");
        return;
    }
    eng::Image picture;
    std::size_t bytes = 0;
    for (auto _ : state) {
        s->capture->read(picture);
        const std::vector<std::uint8_t> jpeg = PhotoTools::encodePhoto(picture);
        const std::string name = s->tools->nextAutoPhotoName();
        if (!s->tools->writeAutoPhoto(name, jpeg)) {
            state.SkipWithError("the photograph could not be written");
            return;
        }
        bytes = jpeg.size();
        state.PauseTiming();
        s->clearPhotos();
        state.ResumeTiming();
    }
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AutomaticPhotograph1080)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhotoReadBack1080(benchmark::State& state) {
    PhotoStage* s = photoStage();
    if (!s) {
        state.SkipWithError("no off-screen GLES context");
        return;
    }
    eng::Image picture;
    for (auto _ : state) {
        s->capture->read(picture);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(BM_PhotoReadBack1080)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhotoEncode1080(benchmark::State& state) {
    PhotoStage* s = photoStage();
    if (!s) {
        state.SkipWithError("no off-screen GLES context");
        return;
    }
    eng::Image picture;
    s->capture->read(picture);
    for (auto _ : state) {
        const auto jpeg = PhotoTools::encodePhoto(picture);
        benchmark::DoNotOptimize(jpeg.data());
    }
}
BENCHMARK(BM_PhotoEncode1080)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhotoFilesWritten(benchmark::State& state) {
    PhotoStage* s = photoStage();
    if (!s) {
        state.SkipWithError("no off-screen GLES context");
        return;
    }
    eng::Image picture;
    s->capture->read(picture);
    const auto jpeg = PhotoTools::encodePhoto(picture);
    for (auto _ : state) {
        if (!s->tools->writeAutoPhoto(s->tools->nextAutoPhotoName(), jpeg)) {
            state.SkipWithError("the photograph could not be written");
            return;
        }
        state.PauseTiming();
        s->clearPhotos();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhotoFilesWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
