#include "engine/render/RecordingRenderBackend.h"

namespace eng {

void RecordingRenderBackend::beginFrame(int screenWidth, int screenHeight) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    passCount_ = 0;
}

void RecordingRenderBackend::drawPass(const CameraPass& pass) {
    // Assigning over a kept pass reuses its item storage, so recording allocates nothing once warm.
    if (passCount_ < passes_.size())
        passes_[passCount_] = pass;
    else
        passes_.push_back(pass);
    ++passCount_;
}

void RecordingRenderBackend::endFrame() { ++frames_; }

bool RecordingRenderBackend::readPixels(const RenderTexture*, PixelRect, Texture&, int, int) { return false; }

std::size_t RecordingRenderBackend::itemCount() const {
    std::size_t n = 0;
    for (const CameraPass& p : passes())
        n += p.items.size();
    return n;
}

} // namespace eng
