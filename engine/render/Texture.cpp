/*
 * Holds a picture's bytes on the CPU and tracks whether they are still to be decoded (pending_),
 * present in pixels_, or freed after upload (released_). setPixelSource stores a decoder, prefetch
 * can queue it on a worker, and resolvePixels turns the outcome into size, format and bytes. Pixel
 * accessors go through readable, which resolves first and reports freed pixels. Pixel writes
 * change only the bytes; apply then bumps version_, which also dates the alpha summaries that
 * markUploaded works out before it frees the bytes.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"

namespace eng {

namespace {
// Counts up before returning, so ids start at 1 and 0 is never handed out at the start; the atomic
// lets textures be made on several threads.
std::uint64_t nextTextureId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Shared by a pending texture and its decode job. Whoever claims it first decodes: a worker that
// starts the job, or the main thread when it needs the picture before a worker got to it (it then
// decodes at once instead of waiting behind the rest of the queue).
struct DecodeJob {
    PixelDecoder decode;
    // exchange(true) returns the old value, so exactly one caller sees false and runs the decoder.
    std::atomic<bool> claimed{false};
};
} // namespace

// The job is held by shared_ptr because a queued worker may still reach it after the texture has
// dropped its Pending.
struct Texture::Pending {
    std::shared_ptr<DecodeJob> job;
    std::future<std::optional<Image>> result; // valid once prefetch() queued the job
};

Texture::Texture() : id_(nextTextureId()) {}

Texture::Texture(int width, int height, TextureFormat format) : id_(nextTextureId()) { resize(width, height, format); }

// The copy gets an id of its own; assignment never changes the id of its target.
Texture::Texture(const Texture& other) : id_(nextTextureId()) { *this = other; }

Texture& Texture::operator=(const Texture& other) {
    if (this == &other)
        return *this;
    // Decodes a waiting picture first, otherwise the size and pixels copied below would be those
    // of an undecoded texture.
    other.resolvePixels();
    if (other.released_)
        other.readable("Texture copy");
    pending_.reset();
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    wrap_ = other.wrap_;
    filter_ = other.filter_;
    name_ = other.name_;
    pixels_ = other.pixels_;
    keepPixels_ = other.keepPixels_;
    // A copy of a render target's colour buffer is an ordinary texture of the same size with no pixels
    // read back yet; make it a real (black) picture rather than a second alias of the GPU buffer. A
    // copy of a texture whose CPU copy was freed has no pixels either, and says so when used.
    if (other.isRenderTarget())
        pixels_.assign(static_cast<std::size_t>(width_) * height_ * channels(), 0);
    released_ = other.released_;
    // The new version also makes the target's alpha summary stale, so it is worked out again for
    // the copied pixels.
    ++version_;
    ++settingsVersion_;
    return *this;
}

Texture::~Texture() = default;

// Starts over with zeroed bytes: a waiting decode is dropped and negative sizes become 0.
void Texture::resize(int width, int height, TextureFormat format) {
    pending_.reset();
    released_ = false;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    format_ = format;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * channels(), 0);
    ++version_;
}

void Texture::setPixelSource(PixelDecoder decoder) {
    resize(0, 0, TextureFormat::RGBA32);
    // A second copy of the decoder stays here, since the job's one goes away with pending_;
    // resolvePixels needs it once the pixels have been freed.
    source_ = decoder;
    pending_ = std::make_unique<Pending>();
    pending_->job = std::make_shared<DecodeJob>();
    pending_->job->decode = std::move(decoder);
}

// Does nothing when no decode is waiting or one is already queued. A texture with freed pixels has
// no pending_, so it is not decoded again from here.
void Texture::prefetch() const {
    if (!pending_ || pending_->result.valid())
        return;
    pending_->result = WorkerPool::shared().submit([job = pending_->job]() -> std::optional<Image> {
        if (job->claimed.exchange(true))
            return std::nullopt; // the main thread took it over
        return job->decode ? job->decode() : std::nullopt;
    });
}

// Makes the pixels present if it can, and returns whether there are any. Once a decode has run,
// further calls just report the state of pixels_.
bool Texture::resolvePixels() const {
    if (released_ && source_) {
        // The GPU copy went with its renderer, or someone reads the picture: decode it again here.
        pending_ = std::make_unique<Pending>();
        pending_->job = std::make_shared<DecodeJob>();
        pending_->job->decode = source_;
        released_ = false;
    }
    if (!pending_)
        return !pixels_.empty();
    // Moving pending_ out first means a failed decode is not tried again by the next call.
    std::unique_ptr<Pending> pending = std::move(pending_);
    std::optional<Image> image;
    try {
        // Winning the claim decodes right here; losing it means a worker has started, and get()
        // waits for its picture.
        if (!pending->job->claimed.exchange(true))
            image = pending->job->decode ? pending->job->decode() : std::nullopt;
        else if (pending->result.valid())
            image = pending->result.get();
    } catch (const std::exception& e) {
        logError("Texture: decoding \"" + name_ + "\" failed: " + e.what());
        image.reset();
    }
    // Only 3 and 4 channels map to a texture format; anything else is treated like a failed decode
    // and leaves a 0 x 0 texture.
    if (!image || !image->isValid() || image->empty() || (image->channels != 3 && image->channels != 4)) {
        logWarning("Texture: no picture for \"" + name_ + "\"; it stays blank");
        width_ = 0;
        height_ = 0;
        pixels_.clear();
        return false;
    }
    // version_ stays as it is, so an alpha summary made before the pixels were freed still counts
    // after decoding again.
    width_ = image->width;
    height_ = image->height;
    format_ = image->channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    pixels_ = std::move(image->pixels);
    return true;
}

void Texture::markUploaded() {
    if (keepPixels_ || isRenderTarget() || pixels_.empty())
        return;
    updateAlphaSummary(); // worked out while the pixels are here
    pixels_.clear();
    // clear() alone keeps the allocation; this asks for the memory back.
    pixels_.shrink_to_fit();
    released_ = true;
}

// Both alpha summaries of the current version, from the CPU copy while there is one.
void Texture::updateAlphaSummary() const {
    // Runs once per version. Bytes changed by setPixel or fill therefore show up in the summary
    // only after apply().
    if (transparencyVersion_ == version_ || pixels_.empty())
        return;
    transparencyVersion_ = version_;
    if (format_ == TextureFormat::RGB24) {
        fullyTransparent_ = false;
        fullyOpaque_ = true;
        return;
    }
    bool anyShown = false, allOpaque = true;
    // Visits just the alpha bytes and stops once both answers are settled: alphas 255 then 0 end
    // the loop after two texels, neither fully transparent nor fully opaque.
    for (std::size_t i = 3; i < pixels_.size() && (allOpaque || !anyShown); i += 4) {
        anyShown = anyShown || pixels_[i] != 0;
        allOpaque = allOpaque && pixels_[i] == 255;
    }
    fullyTransparent_ = !anyShown;
    fullyOpaque_ = allOpaque;
}

// Answers false whenever the content is unknown, and does not start a decode to find out.
bool Texture::fullyTransparent() const {
    if (pending_ || isRenderTarget())
        return false;
    updateAlphaSummary();
    // The version test rejects a summary of older pixels, and also covers an empty texture, for
    // which none is made.
    return transparencyVersion_ == version_ && fullyTransparent_;
}

bool Texture::fullyOpaque() const {
    if (pending_ || isRenderTarget())
        return false;
    updateAlphaSummary();
    return transparencyVersion_ == version_ && fullyOpaque_;
}

// True means the pixels were not freed, not that there are any: callers also test pixels_.empty().
// After resolving, released_ is still set only for a texture without a decoder. The error is
// logged once per texture, however many calls fail.
bool Texture::readable(const char* op) const {
    resolvePixels();
    if (!released_)
        return true;
    if (!releasedLogged_) {
        releasedLogged_ = true;
        logError(std::string(op) + ": the pixels of \"" + name_ +
                 "\" were freed after upload (keep them with setKeepPixels(true) before the first draw)");
    }
    return false;
}

std::uint8_t* Texture::data() { return readable("Texture::data") ? pixels_.data() : nullptr; }

const std::uint8_t* Texture::data() const { return readable("Texture::data") ? pixels_.data() : nullptr; }

void Texture::apply() {
    if (released_) {
        readable("Texture::apply");
        return;
    }
    // Pixel writers leave version_ alone, so many edits can be made and published with one call.
    ++version_;
}

// From here on the picture lives in the render target's buffer, so the CPU bytes are dropped and
// getPixel returns clear.
void Texture::bindToRenderTarget(std::uint64_t renderTargetId, int width, int height) {
    pending_.reset();
    released_ = false;
    renderTargetId_ = renderTargetId;
    width_ = width;
    height_ = height;
    format_ = TextureFormat::RGBA32;
    pixels_.clear();
    pixels_.shrink_to_fit();
    wrap_ = TextureWrap::Clamp;
    ++version_;
}

// Built on the first call and then shared, so readBlock can look up each channel instead of
// converting it.
const std::array<float, 256>& Texture::byteToChannel() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = fromByte(static_cast<std::uint8_t>(b));
        return t;
    }();
    return table;
}

int Texture::wrapCoord(int v, int size) const {
    if (wrap_ == TextureWrap::Clamp)
        return v < 0 ? 0 : (v >= size ? size - 1 : v);
    // In C++ the remainder keeps the sign of v: with size 4, -1 gives -1, which is lifted to 3,
    // while 5 gives 1. size must not be 0, which getPixel ensures by testing for empty pixels.
    int m = v % size;
    return m < 0 ? m + size : m;
}

// off is a byte offset and is not checked; callers bring it into range first.
Color Texture::readAt(std::size_t off) const {
    const std::uint8_t* p = pixels_.data() + off;
    if (format_ == TextureFormat::RGB24)
        return {fromByte(p[0]), fromByte(p[1]), fromByte(p[2]), 1.0f};
    return {fromByte(p[0]), fromByte(p[1]), fromByte(p[2]), fromByte(p[3])};
}

void Texture::writeAt(std::size_t off, Color c) {
    std::uint8_t* p = pixels_.data() + off;
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    if (format_ == TextureFormat::RGBA32)
        p[3] = toByte(c.a);
}

// Coordinates outside the texture follow the wrap mode instead of failing.
Color Texture::getPixel(int x, int y) const {
    if (!readable("Texture::getPixel") || pixels_.empty())
        return Color::clear();
    return readAt(offsetOf(wrapCoord(x, width_), wrapCoord(y, height_)));
}

Color Texture::getPixelBilinear(float u, float v) const {
    if (!readable("Texture::getPixelBilinear") || pixels_.empty())
        return Color::clear();
    // Texel centres sit at half-integer coordinates.
    float fx = u * static_cast<float>(width_) - 0.5f;
    float fy = v * static_cast<float>(height_) - 0.5f;
    // floor, not a plain cast, keeps the weights within 0 to 1 left of the first centre: u = 0
    // gives fx = -0.5, x0 = -1 and tx = 0.5. At width 4, u = 0.5 gives fx = 1.5, an even mix of
    // columns 1 and 2.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color a = Color::lerp(getPixel(x0, y0), getPixel(x0 + 1, y0), tx);
    Color b = Color::lerp(getPixel(x0, y0 + 1), getPixel(x0 + 1, y0 + 1), tx);
    return Color::lerp(a, b, ty);
}

void Texture::setPixel(int x, int y, Color c) {
    // readable must run before the range tests, because a waiting decode sets width_ and height_.
    // Unlike getPixel, writes outside are ignored, not wrapped.
    if (!readable("Texture::setPixel") || x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
        return;
    writeAt(offsetOf(x, y), c);
}

std::vector<Color> Texture::getPixels() const { return getPixels(0, 0, width(), height()); }

std::vector<Color> Texture::getPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> out;
    if (blockWidth <= 0 || blockHeight <= 0)
        return out;
    out.resize(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight), Color::clear());
    readBlock(x, y, blockWidth, blockHeight, out);
    return out;
}

// On false, out is untouched if the block is empty or out is too small, and filled with clear if
// there are no pixels to read.
bool Texture::readBlock(int x, int y, int blockWidth, int blockHeight, std::span<Color> out) const {
    if (blockWidth <= 0 || blockHeight <= 0)
        return false;
    const std::size_t count = static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight);
    if (out.size() < count) {
        logError("Texture::readBlock: room for " + std::to_string(out.size()) + " colours, a " +
                 std::to_string(blockWidth) + " x " + std::to_string(blockHeight) + " block of \"" + name_ +
                 "\" needs " + std::to_string(count));
        return false;
    }
    if (!readable("Texture::readBlock") || pixels_.empty()) {
        std::fill_n(out.begin(), count, Color::clear());
        return false;
    }
    // Row by row on the bytes: a block is read every stamp of a paint stroke, so the per-texel work
    // is a table look-up per channel; only the columns outside the texture are clamped.
    const auto& lut = byteToChannel();
    const int ch = channels();
    const bool alpha = ch == 4;
    std::size_t k = 0;
    for (int j = 0; j < blockHeight; ++j) {
        // Edges are clamped whatever the wrap mode: at width 4, x = -2 and blockWidth 4 read
        // columns 0, 0, 0, 1.
        const std::uint8_t* row = pixels_.data() + offsetOf(0, std::clamp(y + j, 0, height_ - 1));
        for (int i = 0; i < blockWidth; ++i) {
            const std::uint8_t* p = row + static_cast<std::size_t>(std::clamp(x + i, 0, width_ - 1)) * ch;
            out[k++] = {lut[p[0]], lut[p[1]], lut[p[2]], alpha ? lut[p[3]] : 1.0f};
        }
    }
    return true;
}

void Texture::setPixels(const std::vector<Color>& colors) {
    // The expected count depends on the decoded size, so decoding comes before the check.
    resolvePixels();
    if (colors.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        logError("Texture::setPixels: " + std::to_string(colors.size()) + " colours for a " + std::to_string(width_) +
                 " x " + std::to_string(height_) + " texture \"" + name_ + "\"");
        return;
    }
    setPixels(0, 0, width_, height_, colors);
}

void Texture::setPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    if (blockWidth <= 0 || blockHeight <= 0)
        return;
    if (colors.size() < static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
        logError("Texture::setPixels: " + std::to_string(colors.size()) + " colours for a " +
                 std::to_string(blockWidth) + " x " + std::to_string(blockHeight) + " block of \"" + name_ + "\"");
        return;
    }
    writeBlock(x, y, blockWidth, blockHeight, colors);
}

// Returns true even when the block lies wholly outside and nothing was written; false means an
// empty block, too few colours or no pixels.
bool Texture::writeBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    if (blockWidth <= 0 || blockHeight <= 0)
        return false;
    if (colors.size() < static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
        logError("Texture::writeBlock: " + std::to_string(colors.size()) + " colours for a " +
                 std::to_string(blockWidth) + " x " + std::to_string(blockHeight) + " block of \"" + name_ + "\"");
        return false;
    }
    if (!readable("Texture::writeBlock") || pixels_.empty())
        return false;
    // Only the rows and columns inside the texture are visited: a block hanging over an edge costs
    // no more than its visible part.
    const int j0 = std::max(0, -y);
    const int j1 = std::min(blockHeight, height_ - y);
    // At width 4, x = -2 and blockWidth 5 give i0 = 2 and i1 = 5, so colours 2 to 4 of each row
    // land in columns 0 to 2.
    const int i0 = std::max(0, -x);
    const int i1 = std::min(blockWidth, width_ - x);
    const int ch = channels();
    const bool alpha = ch == 4;
    for (int j = j0; j < j1; ++j) {
        std::uint8_t* p = pixels_.data() + offsetOf(x + i0, y + j);
        // The source steps by the full blockWidth, not the clipped width, so clipped columns are
        // skipped in each row.
        const Color* c = colors.data() + static_cast<std::size_t>(j) * blockWidth + i0;
        for (int i = i0; i < i1; ++i, ++c, p += ch) {
            p[0] = toByte(c->r);
            p[1] = toByte(c->g);
            p[2] = toByte(c->b);
            if (alpha)
                p[3] = toByte(c->a);
        }
    }
    return true;
}

void Texture::fill(Color c) {
    if (!readable("Texture::fill") || pixels_.empty())
        return;
    // The colour is converted once; with RGB24 the fourth byte is simply not used.
    std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    int ch = channels();
    for (std::size_t off = 0; off < pixels_.size(); off += ch)
        for (int k = 0; k < ch; ++k)
            pixels_[off + k] = px[k];
}

bool Texture::setData(const std::uint8_t* bytes, std::size_t size) {
    if (!readable("Texture::setData"))
        return false;
    // The size must match exactly, and null is accepted only together with size 0. Checking after
    // readable compares against the decoded picture.
    if (size != pixels_.size() || (!bytes && size)) {
        logError("Texture::setData: " + std::to_string(size) + " bytes for \"" + name_ + "\", which holds " +
                 std::to_string(pixels_.size()));
        return false;
    }
    std::copy(bytes, bytes + size, pixels_.begin());
    return true;
}

} // namespace eng
