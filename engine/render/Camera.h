#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace eng {

/// What a camera does to its viewport before drawing.
enum class CameraClearFlags {
    SolidColor, ///< fill with the background colour and clear depth
    DepthOnly,  ///< keep the colour, clear depth
    Nothing,    ///< keep colour and depth
};

/// A view into the scene: projection, viewport, target and the layers it draws.
///
/// The camera looks along its object's +z with +y up and +x right (left-handed). Screen points are in
/// pixels of the camera's target (the screen, or the target texture) with the origin at the bottom-left;
/// their z is the distance in front of the camera. Viewport points are 0..1 over the camera's rect.
class Camera : public Component {
    ENG_COMPONENT(Camera)
  public:
    /// Every layer.
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    /// The tag that makes a camera the main camera.
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The first enabled camera on an active object tagged "MainCamera", or null (looked up on each call).
    static Camera* main();

    /// Joins the list of live cameras that main() searches.
    void onEnable() override;
    /// Leaves the list of live cameras.
    void onDisable() override;
    /// Every enabled camera on an active object of the world's scenes, in the order they were enabled
    /// (no scene walk: the renderer asks every frame).
    static std::vector<Camera*> liveCameras(World& world);
    /// Every enabled camera on an active object of the current world, in scene order.
    static std::vector<Camera*> allCameras();
    /// Every enabled camera on an active object of the given world, in scene order.
    static std::vector<Camera*> allCameras(World& world);

    /// True for an orthographic projection.
    bool orthographic() const { return orthographic_; }
    /// Switches between orthographic and perspective.
    void setOrthographic(bool on) { orthographic_ = on; }
    /// Half the visible height in world units (orthographic).
    float orthographicSize() const { return orthoSize_; }
    /// Sets the orthographic half height.
    void setOrthographicSize(float s) { orthoSize_ = s; }
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fov_; }
    /// Sets the vertical field of view.
    void setFieldOfView(float deg) { fov_ = deg; }
    /// Near clip distance.
    float nearClipPlane() const { return near_; }
    /// Sets the near clip distance.
    void setNearClipPlane(float d) { near_ = d; }
    /// Far clip distance.
    float farClipPlane() const { return far_; }
    /// Sets the far clip distance.
    void setFarClipPlane(float d) { far_ = d; }
    /// Draw order: cameras with lower depth draw first.
    float depth() const { return depth_; }
    /// Sets the draw order.
    void setDepth(float d) { depth_ = d; }
    /// One bit per layer drawn.
    std::uint32_t cullingMask() const { return cullingMask_; }
    /// Sets the layers drawn.
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    /// Clearing before the draw.
    CameraClearFlags clearFlags() const { return clearFlags_; }
    /// Sets the clearing.
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    /// Colour used by SolidColor clearing.
    Color backgroundColor() const { return background_; }
    /// Sets the clear colour.
    void setBackgroundColor(Color c) { background_ = c; }
    /// The render texture drawn into, or null for the screen.
    const Ref<RenderTexture>& targetTexture() const { return target_; }
    /// Sets the render texture (null: the screen).
    void setTargetTexture(Ref<RenderTexture> t) { target_ = std::move(t); }
    /// Normalised viewport on the target (0..1).
    Rect rect() const { return rect_; }
    /// Sets the normalised viewport.
    void setRect(Rect r) { rect_ = r; }

    /// Width and height of the target in pixels (target texture, else the screen).
    Vec2 targetSize() const;
    /// Viewport in target pixels.
    Rect pixelRect() const;
    /// Viewport width in pixels.
    int pixelWidth() const;
    /// Viewport height in pixels.
    int pixelHeight() const;
    /// Viewport width over height (an explicit value when set with setAspect).
    float aspect() const;
    /// Fixes the aspect ratio.
    void setAspect(float a) { aspectOverride_ = a; }
    /// Goes back to the aspect of the viewport.
    void resetAspect() { aspectOverride_ = 0; }

    /// Camera space (no scale) to world.
    Mat4 cameraToWorldMatrix() const;
    /// World to camera space.
    Mat4 worldToCameraMatrix() const;
    /// Camera space to GL clip space.
    Mat4 projectionMatrix() const;

    /// Screen point (pixels, z = distance in front) to world.
    Vec3 screenToWorldPoint(Vec3 p) const;
    /// Viewport point (0..1, z = distance in front) to world.
    Vec3 viewportToWorldPoint(Vec3 p) const;
    /// World point to screen (pixels; z = distance in front of the camera).
    Vec3 worldToScreenPoint(Vec3 p) const;
    /// World point to viewport (0..1; z = distance in front of the camera).
    Vec3 worldToViewportPoint(Vec3 p) const;
    /// Screen point to viewport point (z unchanged).
    Vec3 screenToViewportPoint(Vec3 p) const;
    /// Viewport point to screen point (z unchanged).
    Vec3 viewportToScreenPoint(Vec3 p) const;
    /// Ray from the near plane through a screen point (z ignored).
    Ray screenPointToRay(Vec3 p) const;
    /// Ray from the near plane through a viewport point (z ignored).
    Ray viewportPointToRay(Vec3 p) const;

  private:
    Vec3 viewportToCamera(Vec3 p) const;

    bool orthographic_ = false;
    float orthoSize_ = 5.0f;
    float fov_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = kAllLayers;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    Ref<RenderTexture> target_;
    Rect rect_{0, 0, 1, 1};
    float aspectOverride_ = 0;
};

} // namespace eng
