#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace eng {

/// A graphics backend that draws nothing and keeps what it was asked to draw: the passes of the last
/// frame (their mesh, material and target pointers are only valid until the scene changes) and running
/// counts. Tests check draw lists with it and benchmarks measure the CPU side of a frame without a GPU.
class RecordingRenderBackend : public RenderBackend {
  public:
    /// Starts a frame: the previous frame's passes are dropped (their storage is kept for reuse).
    void beginFrame(int screenWidth, int screenHeight) override;
    /// Keeps a copy of the pass.
    void drawPass(const CameraPass& pass) override;
    /// Counts the frame.
    void endFrame() override;
    /// Nothing can be read back: always false, dest untouched.
    bool readPixels(const RenderTexture* source, PixelRect area, Texture& dest, int destX, int destY) override;

    /// The passes of the last (or current) frame, in the order they were drawn.
    std::span<const CameraPass> passes() const { return {passes_.data(), passCount_}; }
    /// Items in all passes of the last frame.
    std::size_t itemCount() const;
    /// Screen size given to the last beginFrame.
    int screenWidth() const { return screenWidth_; }
    /// Screen height given to the last beginFrame.
    int screenHeight() const { return screenHeight_; }
    /// Frames finished so far.
    int frames() const { return frames_; }

  private:
    std::vector<CameraPass> passes_;
    std::size_t passCount_ = 0; // passes_ beyond this are kept storage, not passes
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int frames_ = 0;
};

} // namespace eng
