#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

/// An off-screen picture a camera can draw into; its colour buffer can be shown by materials and read
/// back into a Texture with RenderSystem::readPixels.
class RenderTexture {
  public:
    /// A render texture of the given size; depthBits 0 means no depth buffer (16 or 24 otherwise).
    RenderTexture(int width, int height, int depthBits = 24);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Bits of the depth buffer (0: none).
    int depth() const { return depth_; }
    /// Changes the size; the GPU buffers are remade before the next draw.
    void resize(int width, int height);
    /// The colour buffer as a texture that materials can show.
    const Ref<Texture>& colorTexture() const { return color_; }
    /// Engine-wide unique id (backends key their GPU buffers by it).
    std::uint64_t id() const { return id_; }
    /// Bumped whenever the size changes.
    std::uint64_t version() const { return version_; }
    /// Name used in logs.
    const std::string& name() const { return name_; }
    /// Sets the name.
    void setName(std::string n) { name_ = std::move(n); }

  private:
    int width_;
    int height_;
    int depth_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::string name_;
    Ref<Texture> color_;
};

} // namespace eng
