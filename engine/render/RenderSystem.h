#pragma once
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/scene/World.h"

namespace eng {

/// The renderer: in the Render phase it gathers every enabled camera (by depth) and every enabled
/// renderer, calls the objects' onWillRenderObject hooks for each camera that draws them, culls by layer,
/// sorts (opaque first in scene order, then transparent back to front by view depth, ties by sorting order
/// and scene order) and hands the passes to its backend. Screen-space renderers and submitted overlay items
/// are drawn last, over everything, in pixel units. Without a backend the hooks still run and nothing is
/// drawn, which is what headless logic tests need.
class RenderSystem : public System {
  public:
    /// A renderer without a backend.
    RenderSystem();
    /// A renderer drawing through the given backend.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    /// Frees the backend and its GPU objects.
    ~RenderSystem() override;

    /// The renderer of the current world, or null.
    static RenderSystem* current();

    /// Replaces the backend (null: hooks only).
    void setBackend(std::unique_ptr<RenderBackend> backend);
    /// The backend, or null.
    RenderBackend* backend() const { return backend_.get(); }

    /// Draws in the Render phase.
    void onPhase(FramePhase phase, World& world) override;
    /// Builds and draws one frame now.
    void render(World& world);

    /// Adds an item to this frame's screen overlay (pixel units, origin bottom-left); mesh and material
    /// must live until the frame is drawn.
    void submitOverlay(const DrawItem& item);

    /// Reads a pixel area of a render texture (as last drawn) into dest at (destX, destY), rows keeping
    /// their picture order; false (dest untouched) without a backend.
    bool readPixels(const RenderTexture& source, Rect area, Texture& dest, int destX = 0, int destY = 0);
    /// Reads the whole render texture into dest, resizing dest to its size (keeping dest's format).
    bool readPixels(const RenderTexture& source, Texture& dest);
    /// Reads the whole screen picture of the last frame into dest (resized to the screen, RGB24).
    bool readScreen(Texture& dest);
    /// Reads a pixel area of the last frame's screen picture into dest at (destX, destY).
    bool readScreenPixels(Rect area, Texture& dest, int destX = 0, int destY = 0);

    /// Camera passes built by the last frame (their pointers are only valid during that frame).
    int lastPassCount() const { return lastPassCount_; }
    /// Number of items drawn by the last frame, overlay included.
    int lastDrawCount() const { return lastDrawCount_; }

  private:
    std::unique_ptr<RenderBackend> backend_;
    std::vector<DrawItem> overlay_;
    int lastPassCount_ = 0;
    int lastDrawCount_ = 0;
    bool warnedNoBackend_ = false;
};

} // namespace eng
