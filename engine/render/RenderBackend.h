#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace eng {

/// A rectangle in whole pixels, origin bottom-left.
struct PixelRect {
    int x = 0;      ///< left edge
    int y = 0;      ///< bottom edge
    int width = 0;  ///< width in pixels
    int height = 0; ///< height in pixels
    /// Rects are equal when all four values are.
    bool operator==(const PixelRect&) const = default;
};

/// One mesh to draw. The pointers stay valid for the duration of the RenderBackend call.
struct DrawItem {
    const Mesh* mesh = nullptr;          ///< geometry in model space
    const Material* material = nullptr;  ///< surface (null: plain white)
    Mat4 model;                          ///< model space to world (or to screen pixels in the overlay)
    float alpha = 1.0f;                  ///< multiplies the material alpha (UI canvas groups)
    bool transparent = false;            ///< drawn blended without depth writes
    BlendMode blend = BlendMode::Opaque; ///< how it combines with the target
};

/// Everything one camera draws, already culled and sorted (opaque items first, then transparent ones
/// back to front).
struct CameraPass {
    const RenderTexture* target = nullptr;                 ///< null: the screen
    PixelRect viewport;                                    ///< area of the target drawn into
    CameraClearFlags clear = CameraClearFlags::SolidColor; ///< clearing before the draw
    Color background;                                      ///< clear colour
    Mat4 view;                                             ///< world to camera
    Mat4 projection;                                       ///< camera to GL clip space
    std::vector<DrawItem> items;                           ///< sorted draw list
    std::vector<ImageEffectSettings> effects;              ///< post passes run on the viewport afterwards
    bool depthTest = true;                                 ///< false for the screen overlay
};

/// Draws prepared camera passes on some graphics API. The portable RenderSystem decides what to draw.
class RenderBackend {
  public:
    /// Frees the backend's GPU objects.
    virtual ~RenderBackend() = default;
    /// Starts a frame whose screen is width x height pixels.
    virtual void beginFrame(int screenWidth, int screenHeight) = 0;
    /// Draws one camera (or the screen overlay).
    virtual void drawPass(const CameraPass& pass) = 0;
    /// Finishes the frame: the screen picture is shown on the next present of the window.
    virtual void endFrame() = 0;
    /// Reads area of a target (null: the screen picture of the last frame) into dest at (destX, destY)
    /// with dest's format; false when nothing can be read.
    virtual bool readPixels(const RenderTexture* source, PixelRect area, Texture& dest, int destX, int destY) = 0;
    /// Reads area of a target (null: the screen picture of the last frame) as packed RGBA bytes, rows
    /// bottom first as the graphics API keeps them, into out (area.width x area.height x 4 bytes); false
    /// when nothing can be read. The fast read-back for photographs: no conversion pass.
    virtual bool readPixelsRgba(const RenderTexture* source, PixelRect area, std::uint8_t* out) {
        (void)source;
        (void)area;
        (void)out;
        return false;
    }
};

} // namespace eng
