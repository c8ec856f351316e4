// The gallery with a folder of 500 kept photographs at 1920 x 1080, on the software GL (Mesa llvmpipe,
// off screen, 1280 x 720):
//   BM_GalleryActivationToFirstFrame: from the activation of "Gallery" to its first finished frame
//     (the folder is listed, 505 frames are laid out and the first frame is drawn and waited on);
//   BM_GalleryScrollFrame: one frame of logic (no drawing) while the camera crosses the whole wall,
//     taking in the thumbnails the worker threads decoded; reports the slowest frame too;
//   BM_GalleryResidentMemory: the process's resident memory with the empty gallery, with the full
//     one, and after scrolling across it with the pictures drawn (MB above the empty gallery).
// The photographs are made once into $MS_GALLERY_BENCH_DIR (default /tmp/manestreet-gallery-bench)
// and kept there for the next run; they are never part of the repository.
//
// `bench_gallery --make-photos DIR COUNT WxH [picture.png ...]` only writes a folder of photographs
// and look files (the given pictures, or coloured test cards, scaled to the size), for screenshots.
//
// llvmpipe's thread count changes every figure: like bench_render this runs with LP_NUM_THREADS=2.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenStage.h"
#include "ShowerScene.h"
#include "content/Content.h"
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "engine/media/Image.h"
#include "engine/media/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "game/gallery/GetPhoto_AutoSave.h"
#include "game/gallery/Z_Gallery.h"

namespace {

namespace fs = std::filesystem;

constexpr float kGalleryFrame = 1.0f / 60.0f;
constexpr int kBenchPhotos = 500;
constexpr int kPhotoWidth = 1920;
constexpr int kPhotoHeight = 1080;
constexpr float kScrollStep = 6.0f; // world units per frame, about a third of a 16:9 screen
constexpr const char* kPonyWords[] = {"sporty", "girly", "nerd", "halfinger", "kid"};

// A test card: a soft diagonal gradient in the photograph's own colour with a pale disc.
eng::Image galleryTestCard(int w, int h, int k) {
    eng::Image img = eng::Image::filled(w, h, 3);
    const int hue = (k * 47) % 255;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img.pixel(x, y);
            const int dx = x - w / 2;
            const int dy = y - h / 2;
            const bool disc = dx * dx + dy * dy < (h / 4) * (h / 4);
            p[0] = static_cast<std::uint8_t>(disc ? 250 : (hue + x * 64 / w) % 256);
            p[1] = static_cast<std::uint8_t>(disc ? 240 : (128 + y * 96 / h) % 256);
            p[2] = static_cast<std::uint8_t>(disc ? 230 : (255 - hue + (x + y) * 32 / (w + h)) % 256);
        }
    return img;
}

eng::Image galleryScaled(const eng::Image& src, int w, int h) {
    eng::Image out = eng::Image::filled(w, h, 3);
    const eng::Image rgb = src.withChannels(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = rgb.pixel(x * rgb.width / w, y * rgb.height / h);
            std::copy(s, s + 3, out.pixel(x, y));
        }
    return out;
}

bool galleryWriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Writes count photographs "10001sporty.jpg" ... with look files beside them.
bool makeGalleryPhotos(const fs::path& dir, int count, int w, int h, const std::vector<fs::path>& pictures) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::vector<eng::Image> sources;
    for (const fs::path& p : pictures) {
        std::ifstream in(p, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto img = eng::decodeImage(bytes))
            sources.push_back(galleryScaled(*img, w, h));
        else
            std::fprintf(stderr, "bench_gallery: cannot read %s\n", p.c_str());
    }
    for (int i = 0; i < count; ++i) {
        const std::string stem = std::to_string(10001 + i) + kPonyWords[i % 5];
        const eng::Image img =
            sources.empty() ? galleryTestCard(w, h, i) : sources[static_cast<std::size_t>(i) % sources.size()];
        if (!galleryWriteFile(dir / (stem + ".jpg"), eng::encodeJpeg(img, 80)))
            return false;
        const std::string look = "{}\n";
        if (!galleryWriteFile(dir / (stem + ".txt"), std::vector<std::uint8_t>(look.begin(), look.end())))
            return false;
    }
    return true;
}

fs::path benchPhotoFolder() {
    const char* env = std::getenv("MS_GALLERY_BENCH_DIR");
    const fs::path dir = env && *env ? fs::path(env) : fs::path("/tmp/manestreet-gallery-bench");
    std::error_code ec;
    const fs::path last = dir / (std::to_string(10000 + kBenchPhotos) + kPonyWords[(kBenchPhotos - 1) % 5] + ".jpg");
    if (!fs::exists(last, ec))
        makeGalleryPhotos(dir, kBenchPhotos, kPhotoWidth, kPhotoHeight, {});
    return dir;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

struct GalleryStage : bench::OffscreenStage {
    bool openGallery() {
        if (!open(1280, 720))
            return false;
        bench::useBuildAssets();
        registerContent(*world);
        world->registerScene("Empty", [] {});
        return true;
    }
    void activateGallery() {
        world->loadScene("Gallery");
        world->step(kGalleryFrame);
        waitForPicture();
    }
    static eng::Object* camera() { return eng::Object::find("Main Camera"); }
    // The camera's x at the wall's start and end (the scroller's soft borders).
    static std::pair<float, float> wallEnds() {
        auto* g = eng::Object::find("GalleryControl")->getComponent<Z_Gallery>();
        const float start = camera()->position().x;
        const float end = g->curtainR.get() ? g->curtainR.get()->position().x : start;
        return {start, end};
    }
};

void BM_GalleryActivationToFirstFrame(benchmark::State& state) {
    const fs::path photos = benchPhotoFolder();
    eng::Files::setDataFolder(photos);
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<GalleryStage>();
        if (!s->openGallery()) {
            state.SkipWithError("no off-screen GLES context");
            return;
        }
        // The pictures of the scene are read once, as the menu before it would have.
        s->activateGallery();
        s->world->loadScene("Empty");
        s->world->step(kGalleryFrame);
        state.ResumeTiming();
        s->activateGallery();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    eng::Files::setDataFolder({});
}
BENCHMARK(BM_GalleryActivationToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GalleryScrollFrame(benchmark::State& state) {
    eng::Files::setDataFolder(benchPhotoFolder());
    // Logic only: a world without a renderer.
    eng::World world;
    bench::useBuildAssets();
    registerContent(world);
    world.loadScene("Gallery");
    world.step(kGalleryFrame);
    const auto [start, end] = GalleryStage::wallEnds();
    float x = start;
    double slowest = 0;
    for (auto _ : state) {
        x = x - kScrollStep < end ? start : x - kScrollStep;
        eng::Object* cam = GalleryStage::camera();
        cam->setPosition({x, cam->position().y, cam->position().z});
        const auto t0 = std::chrono::steady_clock::now();
        world.step(kGalleryFrame);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        slowest = std::max(slowest, ms);
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["wall_units"] = start - end;
    auto* photos = eng::Object::find("GalleryControl")->getComponent<GetPhoto_AutoSave>();
    state.counters["pictures_ready"] = static_cast<double>(photos->thumbnails.readyCount());
    eng::Files::setDataFolder({});
    eng::Resources::clear();
}
BENCHMARK(BM_GalleryScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_GalleryResidentMemory(benchmark::State& state) {
    const fs::path photos = benchPhotoFolder();
    const fs::path empty = fs::temp_directory_path() / "manestreet-gallery-bench-empty";
    std::error_code ec;
    fs::create_directories(empty, ec);
    for (auto _ : state) {
        auto s = std::make_unique<GalleryStage>();
        if (!s->openGallery()) {
            state.SkipWithError("no off-screen GLES context");
            return;
        }
        eng::Files::setDataFolder(empty);
        s->activateGallery();
        s->world->runFrames(30, kGalleryFrame);
        const double rssEmpty = residentMegabytes();
        eng::Files::setDataFolder(photos);
        s->activateGallery();
        s->world->runFrames(30, kGalleryFrame);
        const double rssFull = residentMegabytes();
        const auto [start, end] = GalleryStage::wallEnds();
        double peak = rssFull;
        for (float x = start; x > end; x -= kScrollStep) {
            eng::Object* cam = GalleryStage::camera();
            cam->setPosition({x, cam->position().y, cam->position().z});
            s->world->step(kGalleryFrame);
            peak = std::max(peak, residentMegabytes());
        }
        state.counters["empty_MB"] = rssEmpty;
        state.counters["full_above_empty_MB"] = rssFull - rssEmpty;
        state.counters["scrolled_peak_above_empty_MB"] = peak - rssEmpty;
    }
    eng::Files::setDataFolder({});
}
BENCHMARK(BM_GalleryResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// One photograph of the folder decoded whole (as a wall that decodes every picture at full size before
// its first frame would, 500 times over) and shrunk for a frame (1/4: a frame is about 270 pixels wide
// on a 720-pixel-high screen).
void BM_GalleryDecodeOnePhotograph(benchmark::State& state) {
    const fs::path file = benchPhotoFolder() / "10001sporty.jpg";
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int denominator = static_cast<int>(state.range(0));
    std::size_t pixelBytes = 0;
    for (auto _ : state) {
        auto img = eng::decodeJpeg(bytes, denominator);
        pixelBytes = img ? img->pixels.size() : 0;
        benchmark::DoNotOptimize(img);
    }
    state.counters["picture_MB"] = static_cast<double>(pixelBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_GalleryDecodeOnePhotograph)->Arg(1)->Arg(4)->ArgNames({"shrink"})->Unit(benchmark::kMillisecond);

int makePhotosCommand(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: bench_gallery --make-photos DIR COUNT WxH [picture.png ...]\n");
        return 2;
    }
    int w = 0;
    int h = 0;
    if (std::sscanf(argv[4], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
        std::fprintf(stderr, "bench_gallery: bad size %s\n", argv[4]);
        return 2;
    }
    std::vector<fs::path> pictures(argv + 5, argv + argc);
    return makeGalleryPhotos(argv[2], std::atoi(argv[3]), w, h, pictures) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--make-photos")
        return makePhotosCommand(argc, argv);
    setenv("LP_NUM_THREADS", "2", 0);
    eng::registerVorbisDecoder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
