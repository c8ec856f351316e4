#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/media/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Tintable.h"
#include "engine/scene/World.h"

namespace eng {

/// A canvas group as the renderer sees it: registered by its component while it is active and enabled.
struct LiveAlphaGroup {
    const AlphaGroup* group = nullptr; ///< the group's alpha
    const Object* object = nullptr;    ///< the top of the subtree it fades
};

/// The renderer: in the Render phase it takes the live cameras (by depth) and the live renderers (no
/// scene walk), calls the objects' onWillRenderObject hooks for each camera that draws them, culls by
/// layer, skips what cannot change a pixel (alpha 0 by material or canvas group, pictures without a single
/// visible pixel, boxes outside the camera's view) and hands the passes to its backend.
///
/// The draw order needs no depth buffer (the 2.5D scenes are flat layers): sorting order, then view
/// depth back to front, then render queue (opaque before blended), then the order the renderers were
/// enabled in. With setDepthTested(true) it draws the way it used to instead, as the reference the
/// painter's order is checked against: a depth buffer, opaque items first in scene order, then blended
/// ones back to front by view depth, ties by sorting order and scene order.
///
/// Screen-space renderers and submitted overlay items are drawn last, over everything, in pixel units.
/// Without a backend the hooks still run and nothing is drawn, which is what headless logic tests need.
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

    /// Draws with a depth buffer in the old order (true) or in the painter's order without one (false, the
    /// default and the fast path of a software rasteriser).
    void setDepthTested(bool on) { depthTested_ = on; }
    /// True when drawing with a depth buffer.
    bool depthTested() const { return depthTested_; }

    /// Internal: a canvas group joins the live list (from its onEnable).
    static void joinAlphaGroups(const AlphaGroup& group, const Object& object);
    /// Internal: a canvas group leaves the live list (from its onDisable or destructor).
    static void leaveAlphaGroups(const AlphaGroup& group);
    /// The live canvas groups.
    static const std::vector<LiveAlphaGroup>& liveAlphaGroups();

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
    /// Reads the whole screen picture of the last frame into dest as RGBA, straight from the graphics API:
    /// its rows come bottom first, so encode it with RowOrder::BottomFirst (the photograph path, no
    /// conversion pass). False (dest emptied) without a backend.
    bool readScreenBottomUp(Image& dest);
    /// Reads the whole render texture (as last drawn) into dest as RGBA with its rows bottom first, like
    /// readScreenBottomUp (dest takes the texture's size). False (dest emptied) without a backend or
    /// before the texture was first drawn.
    bool readTargetBottomUp(const RenderTexture& source, Image& dest);
    /// Reads a pixel area of the last frame's screen picture into dest at (destX, destY).
    bool readScreenPixels(Rect area, Texture& dest, int destX = 0, int destY = 0);

    /// Camera passes built by the last frame (their pointers are only valid during that frame).
    int lastPassCount() const { return lastPassCount_; }
    /// Number of items drawn by the last frame, overlay included.
    int lastDrawCount() const { return lastDrawCount_; }

  private:
    bool showsNoPixel(const DrawItem& item);

    std::unique_ptr<RenderBackend> backend_;
    std::vector<DrawItem> overlay_;
    int lastPassCount_ = 0;
    int lastDrawCount_ = 0;
    bool warnedNoBackend_ = false;
    bool depthTested_ = false;
};

} // namespace eng
