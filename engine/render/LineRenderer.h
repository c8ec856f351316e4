#pragma once
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Draws a polyline as a flat ribbon that turns to face whichever camera draws it. Widths and colours
/// run linearly from the first to the last point; u runs 0..1 along the line and v 0..1 across it.
/// Points are in world space, or in the object's space when useWorldSpace is off.
class LineRenderer : public Renderer {
    ENG_COMPONENT(LineRenderer)
  public:
    /// Number of points.
    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Sets the number of points (new ones are at the origin).
    void setPositionCount(int n);
    /// Same as setPositionCount.
    void setVertexCount(int n) { setPositionCount(n); }
    /// Point i (the origin when out of range).
    Vec3 getPosition(int i) const;
    /// Moves point i (ignored when out of range).
    void setPosition(int i, Vec3 p);
    /// Replaces every point.
    void setPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    /// Width at the first and at the last point.
    void setWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    /// Width at the first point.
    float startWidth() const { return startWidth_; }
    /// Width at the last point.
    float endWidth() const { return endWidth_; }
    /// Colour at the first and at the last point.
    void setColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    /// True when points are world positions.
    bool useWorldSpace() const { return worldSpace_; }
    /// Chooses world or local points.
    void setUseWorldSpace(bool on) { worldSpace_ = on; }

    /// Rebuilds the ribbon to face the camera about to draw it.
    void onWillRenderObject(Camera& camera) override;
    /// The ribbon as last built.
    const Mesh* drawMesh() override { return mesh_.vertices.empty() ? nullptr : &mesh_; }
    /// Identity for world points, the object's matrix for local ones.
    Mat4 drawMatrix() const override;
    /// Builds the ribbon for a viewer at the given world position (what onWillRenderObject uses).
    void rebuildFor(Vec3 viewerWorldPosition);

  private:
    std::vector<Vec3> points_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool worldSpace_ = true;
    Mesh mesh_;
};

} // namespace eng
