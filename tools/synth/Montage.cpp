/*
 * Draws a contact sheet of audio clips for checking by eye: each panel shows a label with level, a
 * waveform, a close-up of the loop seam and a spectrogram. Clips are read from a folder in library
 * order, laid out in a grid from left to right, and saved as one PNG. Panels share no state apart
 * from the picture, and their positions all derive from the size constants.
 */
#include "tools/synth/Montage.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>

#include "tools/synth/Effects.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/PixelFont.h"
#include "tools/synth/WavFile.h"

namespace synth {

namespace {

constexpr int kWaveW = 480;
constexpr int kWaveH = 60;
constexpr int kSeamW = 96;
constexpr int kSpecH = 28;
constexpr int kLabelH = 10;
// Gives 480 + 96 + 14 = 590 pixels across and, on the next line, 10 + 60 + 28 + 8 = 106 down; both
// include the gap to the next panel.
constexpr int kPanelW = kWaveW + kSeamW + 14;
constexpr int kPanelH = kLabelH + kWaveH + kSpecH + 8;
// Must stay a power of two, because fft halves its block size down to 2.
constexpr int kFft = 512;

const Rgb kBackground{24, 26, 30};
const Rgb kPanel{36, 39, 46};
const Rgb kText{220, 220, 210};
const Rgb kZero{70, 74, 84};
const Rgb kTarget{120, 110, 40};
const Rgb kClip{255, 50, 50};

// In-place radix-2 transform without scaling: a full-scale sine centred on a bin reaches n / 2
// there. The size must be a power of two.
void fft(std::vector<std::complex<float>>& a) {
    const std::size_t n = a.size();
    // Sorts the input into bit-reversed order, with j counting as i does but from the top bit
    // down: for n = 8, index 1 swaps with 4 and 3 with 6. The test i < j stops a pair from being
    // swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    // Merges neighbouring transforms of half the length into one of length len, until a single one
    // spans the array. Each pass needs the results of the one before.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const float ang = -2.0f * static_cast<float>(M_PI) / static_cast<float>(len);
        const std::complex<float> wl(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<float> w(1.0f, 0.0f);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// Maps 0..1 from near black through blue to bright yellow: 0 gives (0, 0, 20), and at 1 red and
// green are full with blue about 80. Values outside are clamped, so callers need not limit levels.
Rgb heat(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    const float r = std::clamp(v * 3.0f - 1.0f, 0.0f, 1.0f);
    const float g = std::clamp(v * 3.0f - 1.8f, 0.0f, 1.0f) * 0.8f + std::clamp(v * 2.0f - 0.2f, 0.0f, 1.0f) * 0.2f;
    const float b = std::clamp(v * 3.0f, 0.0f, 1.0f) * (1.0f - r * 0.7f);
    return Rgb{static_cast<std::uint8_t>(r * 255), static_cast<std::uint8_t>(g * 255),
               static_cast<std::uint8_t>(b * 200 + 20)};
}

// Maps 1 to top + 1, 0 to top + 30 and -1 to top + 59, so even overloaded samples stay inside the
// waveform strip.
int yOf(float s, int top) {
    return top + kWaveH / 2 - static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * (kWaveH / 2 - 1)));
}

void drawPanel(Image& img, int px, int py, const Montage::Item& item) {
    img.fill(px, py, kPanelW - 6, kPanelH - 4, kPanel);
    const Buffer& a = item.audio;
    const float peak = a.peak();
    char info[96];
    std::snprintf(info, sizeof info, "  %.2fS %.1fDB%s", a.duration(), gainToDb(peak), item.loop ? " LOOP" : "");
    const bool clipped = peak >= 0.999f;
    int x = PixelFont::draw(img, px + 2, py + 2, item.label, kText);
    // The level text turns red for a clip that is at full scale, empty or nearly silent (peak
    // below 0.0001, about -80 dB).
    PixelFont::draw(img, x, py + 2, info, clipped || a.empty() || peak < 1e-4f ? kClip : Rgb{140, 200, 140});

    const int top = py + kLabelH;
    const int left = px + 2;
    // About 0.708, so the guide lines lie 21 pixels above and below the middle.
    const float target = dbToGain(-3.0f);
    for (int xx = 0; xx < kWaveW; ++xx) {
        img.set(left + xx, yOf(0.0f, top), kZero);
        img.set(left + xx, yOf(target, top), kTarget);
        img.set(left + xx, yOf(-target, top), kTarget);
    }
    const Rgb wave = item.loop ? Rgb{90, 210, 140} : Rgb{100, 160, 240};
    const std::size_t n = a.size();
    for (int xx = 0; xx < kWaveW && n > 0; ++xx) {
        const std::size_t b = n * static_cast<std::size_t>(xx) / kWaveW;
        // Gives every column at least one sample: 48000 samples put 100 in each column, while a
        // clip under 480 samples repeats some across columns. It also keeps e - b above zero for
        // the RMS division.
        const std::size_t e = std::max(b + 1, n * static_cast<std::size_t>(xx + 1) / kWaveW);
        float lo = 1.0f, hi = -1.0f;
        double sq = 0.0;
        bool over = false;
        for (std::size_t i = b; i < e && i < n; ++i) {
            lo = std::min(lo, a[i]);
            hi = std::max(hi, a[i]);
            sq += static_cast<double>(a[i]) * a[i];
            over = over || std::fabs(a[i]) >= 0.999f;
        }
        // The full range is drawn first, so the lighter RMS bar lies on top of it.
        img.line(left + xx, yOf(hi, top), left + xx, yOf(lo, top), wave);
        const float r = static_cast<float>(std::sqrt(sq / static_cast<double>(e - b)));
        img.line(left + xx, yOf(r, top), left + xx, yOf(-r, top), Rgb{200, 230, 255});
        // Marks the column in which a sample nears full scale, so a short overload shows even in a
        // long clip.
        if (over) {
            img.fill(left + xx, top, 1, 4, kClip);
        }
    }

    // Seam close-up: the last 48 samples, a marker, then the first 48, one pixel each.
    const int sx = left + kWaveW + 6;
    img.fill(sx, top, kSeamW, kWaveH, Rgb{30, 32, 38});
    // Needs more than 96 samples, so the two halves never overlap; other clips keep an empty box.
    if (item.loop && n > kSeamW) {
        const int half = kSeamW / 2;
        img.line(sx + half, top, sx + half, top + kWaveH - 1, Rgb{90, 90, 40});
        int prevY = -1;
        // The small floor prevents division by zero when the seam is silent.
        float local = 1e-6f;
        for (int k = 0; k < kSeamW; ++k) {
            // For k = 0 this is n - 48 and for k = 47 the last sample; k = 48 wraps to sample 0,
            // so the trace crosses the seam in playing order.
            const std::size_t i =
                k < half ? n - static_cast<std::size_t>(half - k) : static_cast<std::size_t>(k - half);
            local = std::max(local, std::fabs(a[i]));
        }
        // The close-up is scaled to its own peak so a small step still shows.
        for (int k = 0; k < kSeamW; ++k) {
            const std::size_t i =
                k < half ? n - static_cast<std::size_t>(half - k) : static_cast<std::size_t>(k - half);
            const int y = yOf(a[i] / local, top);
            if (prevY >= 0) {
                img.line(sx + k - 1, prevY, sx + k, y, Rgb{240, 220, 120});
            }
            prevY = y;
        }
    }

    // Spectrogram, log frequency from 60 Hz to Nyquist, -80..0 dB.
    const int st = top + kWaveH + 2;
    if (n == 0) {
        return;
    }
    std::vector<std::complex<float>> frame(kFft);
    const float nyquist = static_cast<float>(a.sampleRate()) * 0.5f;
    for (int xx = 0; xx < kWaveW; ++xx) {
        const long centre = static_cast<long>(n * static_cast<std::size_t>(xx) / kWaveW);
        for (int k = 0; k < kFft; ++k) {
            const long i = centre - kFft / 2 + k;
            // A Hann window fades both frame ends to zero, which keeps the cut edges from smearing
            // energy across the spectrum.
            const float w = 0.5f - 0.5f * std::cos(2.0f * static_cast<float>(M_PI) * k / (kFft - 1));
            // Frames reach past both ends of the clip; positions outside count as silence, for
            // loops too.
            frame[static_cast<std::size_t>(k)] =
                (i >= 0 && i < static_cast<long>(n)) ? a[static_cast<std::size_t>(i)] * w : 0.0f;
        }
        fft(frame);
        for (int row = 0; row < kSpecH; ++row) {
            const float f0 = 60.0f * std::pow(nyquist / 60.0f, static_cast<float>(row) / kSpecH);
            const float f1 = 60.0f * std::pow(nyquist / 60.0f, static_cast<float>(row + 1) / kSpecH);
            // Starts at bin 1 to skip DC. At 44100 Hz bins are about 86 Hz apart, so the bottom
            // row (60 to 74 Hz) would round to bin 0 and is moved to 1.
            const int b0 = std::clamp(static_cast<int>(f0 / nyquist * kFft / 2), 1, kFft / 2 - 1);
            // Forces at least one bin per row, so low rows may repeat a bin, while high rows take
            // the loudest of several.
            const int b1 = std::clamp(static_cast<int>(f1 / nyquist * kFft / 2), b0 + 1, kFft / 2);
            float m = 0.0f;
            for (int bin = b0; bin < b1; ++bin) {
                m = std::max(m, std::abs(frame[static_cast<std::size_t>(bin)]));
            }
            // A full-scale sine peaks at 512 / 2, halved again by the window, so dividing by 128
            // puts it near 0 dB.
            const float db = gainToDb(m / (kFft / 4.0f));
            // Row 0 is the lowest frequency and goes to the bottom; -40 dB maps to the middle of
            // the colour scale.
            img.set(left + xx, st + kSpecH - 1 - row, heat((db + 80.0f) / 80.0f));
        }
    }
}

} // namespace

Image Montage::draw(const std::vector<Item>& items, int columns) {
    columns = std::max(1, columns);
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows. An empty list still gets one
    // blank row, so the picture has a height.
    const int rows = std::max(1, static_cast<int>((items.size() + static_cast<std::size_t>(columns) - 1) /
                                                  static_cast<std::size_t>(columns)));
    Image img(columns * kPanelW + 6, rows * kPanelH + 6, kBackground);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
        drawPanel(img, 6 + c * kPanelW, 6 + r * kPanelH, items[i]);
    }
    return img;
}

// Prefers the .ogg when both formats exist; if that file cannot be read, the call fails without
// trying the .wav. Extensions are appended as text, so a dot inside the clip id is kept.
bool readRenderedClip(const std::string& folder, const std::string& clipId, Buffer& out, std::string& error) {
    const std::filesystem::path base = std::filesystem::path(folder) / clipId;
    if (std::filesystem::exists(base.string() + ".ogg")) {
        return OggFile::read(base.string() + ".ogg", out, error);
    }
    if (std::filesystem::exists(base.string() + ".wav")) {
        return WavFile::read(base.string() + ".wav", out, error);
    }
    error = "no rendered file for " + clipId + " in " + folder;
    return false;
}

bool Montage::fromFolder(const ClipLibrary& library, const std::string& folder, const std::string& filter,
                         const std::string& pngPath, std::string& error) {
    std::vector<Item> items;
    for (const ClipSpec& c : library.clips()) {
        // The filter is a plain, case-sensitive substring of the id; an empty one takes every
        // clip.
        if (!filter.empty() && c.id.find(filter) == std::string::npos) {
            continue;
        }
        Item item;
        item.label = c.id;
        item.loop = c.loop;
        std::string readError;
        // An unreadable clip keeps its place in the grid with a marked label instead of stopping
        // the sheet, so the result of this method depends only on saving the picture.
        if (!readRenderedClip(folder, c.id, item.audio, readError)) {
            item.label += " MISSING";
        }
        items.push_back(std::move(item));
    }
    return draw(items).savePng(pngPath, error);
}

} // namespace synth
