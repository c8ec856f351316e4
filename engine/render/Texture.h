#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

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

/// A picture held on the CPU and uploaded to the GPU when its version changes.
///
/// Pixel coordinates follow texture coordinates: (0, 0) is the bottom-left texel, so texel (x, y) is what
/// uv (x / width, y / height) samples. The raw bytes (data()) are stored in image order, top row first,
/// which is what image codecs read and write. A texture that is the colour buffer of a render texture has
/// no CPU pixels; its picture lives on the GPU and is read back with the renderer's readPixels.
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

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Pixel layout.
    TextureFormat format() const { return format_; }
    /// Bytes per pixel (3 or 4).
    int channels() const { return format_ == TextureFormat::RGB24 ? 3 : 4; }
    /// Size as a vector.
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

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
    /// Sets every texel to one colour.
    void fill(Color c);

    /// Raw bytes, top row first, channels() bytes per pixel.
    std::uint8_t* data() { return pixels_.data(); }
    /// Raw bytes, top row first.
    const std::uint8_t* data() const { return pixels_.data(); }
    /// Number of raw bytes.
    std::size_t dataSize() const { return pixels_.size(); }
    /// Replaces the raw bytes (top row first); a buffer of the wrong size is refused with a log line.
    bool setData(const std::uint8_t* bytes, std::size_t size);

    /// Marks the pixels as changed so the GPU copy is refreshed before the next draw.
    void apply() { ++version_; }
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

    /// Converts a colour channel (clamped to 0..1) to a byte.
    static std::uint8_t toByte(float v);
    /// Converts a byte to a colour channel.
    static float fromByte(std::uint8_t b) { return static_cast<float>(b) / 255.0f; }

  private:
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(channels());
    }
    int wrapCoord(int v, int size) const;
    Color readAt(std::size_t off) const;
    void writeAt(std::size_t off, Color c);

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    TextureWrap wrap_ = TextureWrap::Repeat;
    FilterMode filter_ = FilterMode::Bilinear;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t settingsVersion_ = 1;
    std::uint64_t id_ = 0;
    std::uint64_t renderTargetId_ = 0;
};

} // namespace eng
