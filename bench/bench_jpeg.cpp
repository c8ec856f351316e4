// JPEG coding of a full-HD screen capture, the size of an automatic photograph on a desktop.

#include "engine/media/ImageCodec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Something like a rendered scene: a sky gradient, a large body with soft shading, bands of
// thin curved strands and a fine fabric texture, plus a little noise so no block is flat.
eng::Image syntheticCapture() {
    eng::Image image = eng::Image::filled(kWidth, kHeight, 3);
    // The fixed seed makes the noise, and so the whole picture, the same on every run, which keeps
    // timings and jpeg_bytes comparable.
    uint32_t noise = 12345u;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            float r = 120.0f + 100.0f * y / kHeight;
            float g = 170.0f + 60.0f * y / kHeight;
            float b = 250.0f - 40.0f * y / kHeight;
            // An ellipse centred on (900, 600) with half-axes 520 and 300; body runs from 0 at the
            // centre to 1 at the rim, so shade falls from 1 to 0.55.
            const float dx = (x - 900.0f) / 520.0f, dy = (y - 600.0f) / 300.0f;
            const float body = dx * dx + dy * dy;
            if (body < 1.0f) {
                const float shade = 1.0f - 0.45f * body;
                r = 235.0f * shade;
                g = 180.0f * shade;
                b = 200.0f * shade;
            }
            // The inner sine shifts the phase by up to 6 radians, bending the roughly
            // 70-pixel-wide pattern sideways by up to about 67 pixels as y changes.
            const float strand = std::sin(x * 0.09f + 6.0f * std::sin(y * 0.011f));
            if (y > 150 && y < 520 && x > 500 && x < 1500 && strand > 0.6f) {
                r = 150.0f + 80.0f * strand;
                g = 60.0f;
                b = 170.0f;
            }
            // Integer division groups pixels into 3 x 3 cells, and every fourth diagonal of cells
            // is darkened.
            if (y > 880 && ((x / 3 + y / 3) % 4 == 0)) {
                r *= 0.7f;
                g *= 0.7f;
                b *= 0.7f;
            }
            noise = noise * 1664525u + 1013904223u;
            // The top byte modulo 9 gives 0 to 8, hence -4 to 4; all three channels share it, so
            // only brightness varies.
            const float n = static_cast<float>((noise >> 24) % 9) - 4.0f;
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(std::clamp(r + n, 0.0f, 255.0f));
            p[1] = static_cast<uint8_t>(std::clamp(g + n, 0.0f, 255.0f));
            p[2] = static_cast<uint8_t>(std::clamp(b + n, 0.0f, 255.0f));
        }
    }
    return image;
}

const eng::Image& capture() {
    // Built on the first call and shared by both benchmarks, which call this before their timed
    // loops.
    static const eng::Image image = syntheticCapture();
    return image;
}

void BM_EncodeJpegCapture(benchmark::State& state) {
    const eng::Image& image = capture();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> jpeg = eng::encodeJpeg(image, 75);
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    // Throughput counts raw pixel bytes, not the compressed size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(image.pixels.size()));
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeJpegCapture)->Unit(benchmark::kMillisecond);

void BM_DecodeJpegCapture(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed.
    const std::vector<uint8_t> jpeg = eng::encodeJpeg(capture(), 75);
    const int denominator = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::optional<eng::Image> image = eng::decodeJpeg(jpeg, denominator);
        benchmark::DoNotOptimize(image);
    }
    // Counts 6,220,800 full-size bytes per iteration whatever the denominator; the leading 64-bit
    // cast keeps the product from overflowing an int.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 3);
}
BENCHMARK(BM_DecodeJpegCapture)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
