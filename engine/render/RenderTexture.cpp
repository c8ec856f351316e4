/*
 * Holds the size, depth setting and id of an off-screen picture, and binds its colour texture to
 * that id again on each resize.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace eng {

namespace {
std::uint64_t nextRenderTextureId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

// Sizes below 1 become 1, and depthBits snaps to 0, 16 or 24: 8 gives 16, 32 gives 24.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      depth_(depthBits <= 0 ? 0 : (depthBits <= 16 ? 16 : 24)), id_(nextRenderTextureId()),
      color_(Ref<Texture>::make()) {
    color_->bindToRenderTarget(id_, width_, height_);
}

void RenderTexture::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    ++version_;
    color_->bindToRenderTarget(id_, width_, height_);
}

} // namespace eng
