#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Image.h"

namespace eng {

/// Pixel layout of a texture.
enum class TextureFormat {
    RGB24,  ///< 8-bit red, green, blue
    RGBA32, ///< 8-bit red, green, blue, alpha
};

/// What sampling does outside 0..1.
enum class TextureWrap { Repeat, Clamp };

/// How texels are filtered when sampled.
enum class FilterMode { Point, Bilinear };

/// Makes a texture's picture (from a file, say); runs on a worker thread, so it may only use what it
/// captured by value. No picture: the decode failed (the job has logged why).
using PixelDecoder = std::function<std::optional<Image>()>;

/// A picture held on the CPU and uploaded to the GPU when its version changes.
///
/// Pixel coordinates follow texture coordinates: (0, 0) is the bottom-left texel, so texel (x, y) is what
/// uv (x / width, y / height) samples. The raw bytes (data()) are stored in image order, top row first,
/// which is what image codecs read and write. A texture that is the colour buffer of a render texture has
/// no CPU pixels; its picture lives on the GPU and is read back with the renderer's readPixels.
///
/// A picture from a file can arrive later: setPixelSource() gives the size and a decoder that runs on
/// the engine's worker pool when prefetch() asks (the renderer does for everything it is about to
/// draw) or, at the latest, when the pixels are first needed. And once uploaded, a texture that does
/// not keep its pixels (keepsPixels() false, the default for pictures loaded from files) frees its CPU
/// copy: the GPU copy is all it needs to be drawn. Reading or painting a freed copy does nothing and
/// logs one line; a texture the game reads or paints says so with setKeepPixels(true) before its first
/// draw. Main thread only.
class Texture {
  public:
    /// An empty 0 x 0 texture.
    Texture();
    /// A texture of the given size, all channels zero.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    /// A copy with its own pixels and identity.
    Texture(const Texture& other);
    /// Copies pixels and settings, keeping this texture's identity.
    Texture& operator=(const Texture& other);
    /// Frees the pixels (the GPU copy goes with the renderer's next sweep).
    ~Texture();

    /// Width in pixels (a pending picture is taken in first, as for every pixel query below).
    int width() const {
        takeInPending();
        return width_;
    }
    /// Height in pixels.
    int height() const {
        takeInPending();
        return height_;
    }
    /// Pixel layout.
    TextureFormat format() const {
        takeInPending();
        return format_;
    }
    /// Bytes per pixel (3 or 4).
    int channels() const { return format() == TextureFormat::RGB24 ? 3 : 4; }
    /// Size as a vector.
    Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }

    /// Name used in logs and by the resource registry.
    const std::string& name() const { return name_; }
    /// Sets the name.
    void setName(std::string n) { name_ = std::move(n); }

    /// Sampling outside 0..1 (also how getPixel treats coordinates outside the texture).
    TextureWrap wrapMode() const { return wrap_; }
    /// Sets the wrap mode.
    void setWrapMode(TextureWrap m) {
        wrap_ = m;
        ++settingsVersion_;
    }
    /// Texel filtering.
    FilterMode filterMode() const { return filter_; }
    /// Sets the filter mode.
    void setFilterMode(FilterMode m) {
        filter_ = m;
        ++settingsVersion_;
    }

    /// True when the CPU copy stays after upload (the game reads or paints the texture).
    bool keepsPixels() const { return keepPixels_; }
    /// Keeps the CPU copy after upload (true, the default for textures made in code) or frees it
    /// once the GPU has the picture (false). Set it before the first draw: a freed copy stays freed.
    void setKeepPixels(bool keep) { keepPixels_ = keep; }
    /// True when the CPU copy was freed after upload. A picture from setPixelSource() is decoded again
    /// when its pixels are asked for (a new renderer, a read); others refuse reads and writes.
    bool pixelsReleased() const { return released_; }
    /// True when the picture has pixels and none of them shows (every alpha 0); false while it is
    /// pending. Looked at once per version, also just before a freed copy goes.
    bool fullyTransparent() const;
    /// True when the picture has pixels and every one is fully opaque (every alpha 255, or no alpha
    /// channel): blending it changes nothing, so a renderer may draw it without. False while pending;
    /// worked out with fullyTransparent().
    bool fullyOpaque() const;
    /// Internal, for renderers: the current pixels are on the GPU; frees the CPU copy unless kept.
    void markUploaded();

    /// Makes the texture's picture the decoder's, made later (see the class comment): on the worker
    /// pool after prefetch(), else on this thread when a size, format or pixel is first asked for. A
    /// failed decode leaves an empty 0 x 0 texture, with one log line.
    void setPixelSource(PixelDecoder decoder);
    /// The decoder given to setPixelSource(), empty for pictures made otherwise.
    const PixelDecoder& pixelSource() const { return source_; }
    /// True while the picture of setPixelSource() has not been taken in.
    bool pixelsPending() const { return pending_ != nullptr; }
    /// Starts decoding a pending picture on the worker pool (no-op otherwise); returns at once.
    void prefetch() const;
    /// Waits for a pending picture and takes it in; true when the texture has CPU pixels.
    bool resolvePixels() const;

    /// Reallocates to a new size and format; pixels become zero.
    void resize(int width, int height, TextureFormat format);
    /// Same as resize() keeping the format.
    void resize(int width, int height) { resize(width, height, format_); }

    /// The colour of texel (x, y); coordinates outside the texture repeat or clamp per the wrap mode.
    Color getPixel(int x, int y) const;
    /// Bilinear sample at texture coordinates (u, v).
    Color getPixelBilinear(float u, float v) const;
    /// Sets texel (x, y); outside the texture nothing happens. Call apply() to upload.
    void setPixel(int x, int y, Color c);
    /// Every texel, row by row from the bottom row (y = 0) up.
    std::vector<Color> getPixels() const;
    /// A block of texels, row by row from its bottom row; texels outside the texture are clamped in.
    std::vector<Color> getPixels(int x, int y, int blockWidth, int blockHeight) const;
    /// Replaces every texel (same order as getPixels()); a list of the wrong size is refused with a log line.
    void setPixels(const std::vector<Color>& colors);
    /// Writes a block of texels (same order as getPixels(x, y, w, h)); parts outside the texture are skipped.
    void setPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    /// Reads a w x h block at (x, y) into out (row by row from its bottom row), without allocating:
    /// out must hold at least w * h colours (else nothing is read, with a log line). Texels outside
    /// the texture are clamped in, as with getPixels(x, y, w, h). Returns false when nothing was read.
    bool readBlock(int x, int y, int blockWidth, int blockHeight, std::span<Color> out) const;
    /// Writes a w x h block at (x, y) from colors (same order as readBlock); parts outside the texture
    /// are skipped. Returns false when nothing could be written (too few colours, freed copy).
    bool writeBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    /// Sets every texel to one colour.
    void fill(Color c);

    /// Raw bytes, top row first, channels() bytes per pixel (null, logged, when the copy was freed).
    std::uint8_t* data();
    /// Raw bytes, top row first (null, logged, when the copy was freed).
    const std::uint8_t* data() const;
    /// Number of raw bytes (a pending picture is taken in first; 0 once the copy was freed).
    std::size_t dataSize() const {
        resolvePixels();
        return pixels_.size();
    }
    /// Replaces the raw bytes (top row first); a buffer of the wrong size is refused with a log line.
    bool setData(const std::uint8_t* bytes, std::size_t size);

    /// Marks the pixels as changed so the GPU copy is refreshed before the next draw (refused, with a
    /// log line, once the CPU copy was freed: the GPU copy stays).
    void apply();
    /// Counter bumped by apply() and resize().
    std::uint64_t version() const { return version_; }
    /// Counter bumped when the wrap or filter mode changes.
    std::uint64_t settingsVersion() const { return settingsVersion_; }
    /// Engine-wide unique id of this texture (a copy gets a new one).
    std::uint64_t id() const { return id_; }

    /// Id of the render texture whose colour buffer this is, 0 for an ordinary texture.
    std::uint64_t renderTargetId() const { return renderTargetId_; }
    /// True for a render texture's colour buffer.
    bool isRenderTarget() const { return renderTargetId_ != 0; }
    /// Internal: makes this the CPU-less colour buffer of the render texture with the given id.
    void bindToRenderTarget(std::uint64_t renderTargetId, int width, int height);

    /// Converts a colour channel (clamped to 0..1) to the nearest byte, halves rounding up.
    static std::uint8_t toByte(float v) {
        // Inline and without a library call: block writes convert every channel of every texel.
        const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; // also turns NaN into 0
        return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
    }
    /// Converts a byte to a colour channel.
    static float fromByte(std::uint8_t b) { return static_cast<float>(b) / 255.0f; }

  private:
    struct Pending;

    // fromByte() of every byte, for the block reads.
    static const std::array<float, 256>& byteToChannel();
    // False (with one log line per texture) when the CPU copy is gone, so op cannot read or write it.
    bool readable(const char* op) const;
    void updateAlphaSummary() const;
    void takeInPending() const {
        if (pending_)
            resolvePixels();
    }
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(channels());
    }
    int wrapCoord(int v, int size) const;
    Color readAt(std::size_t off) const;
    void writeAt(std::size_t off, Color c);

    // A pending picture is taken in by const readers too: the picture is already decided, only when
    // its bytes arrive is not. These are what taking it in fills.
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable TextureFormat format_ = TextureFormat::RGBA32;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::unique_ptr<Pending> pending_;
    PixelDecoder source_;                           // kept to decode a freed picture again
    mutable std::uint64_t transparencyVersion_ = 0; // version the two flags below were worked out for
    mutable bool fullyTransparent_ = false;
    mutable bool fullyOpaque_ = false;
    TextureWrap wrap_ = TextureWrap::Repeat;
    FilterMode filter_ = FilterMode::Bilinear;
    std::string name_;
    bool keepPixels_ = true;
    mutable bool released_ = false;
    mutable bool releasedLogged_ = false;
    std::uint64_t version_ = 1;
    std::uint64_t settingsVersion_ = 1;
    std::uint64_t id_ = 0;
    std::uint64_t renderTargetId_ = 0;
};

} // namespace eng
