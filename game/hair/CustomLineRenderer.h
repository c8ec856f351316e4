#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "game/hair/CustomLineVertex.h"

namespace eng {
class Camera;
}

// Draws a polyline as a flat ribbon turned towards whichever camera draws it: two vertices per point,
// u running from 0 at the first point to 1 at the last, v across. The ribbon is rebuilt before every
// draw, per camera (the photo camera included). The mesh is the shared mesh of the object's mesh
// filter, which is also what the cutting tools' mesh colliders are built from.
class CustomLineRenderer : public eng::Component {
    ENG_COMPONENT(CustomLineRenderer)
  public:
    /// Largest number of points a line holds.
    static constexpr int kMaxPoints = 32767;

    CustomLineRenderer();
    /// A copy (template copies) gets its own mesh with the same content.
    CustomLineRenderer(const CustomLineRenderer& other);

    eng::Ref<eng::Mesh> m_Mesh;
    std::vector<int> m_Indices;
    std::vector<eng::Vec2> m_UVs;
    std::vector<CustomLineVertex> m_Points; ///< read freely; write through the setters, which mark a rebuild
    std::vector<eng::Color> colors;

    void awake() override;
    void start() override;
    void onWillRenderObject(eng::Camera& cam) override;

    /// Resizes the point list (0 .. kMaxPoints) and the mesh arrays; new points take the defaults.
    void SetVertexCount(int aCount);
    /// Moves one point; out-of-range indices are ignored.
    void SetPosition(int aIndex, eng::Vec3 aPosition);
    /// Widths from aStartWidth at the first point to aEndWidth at the last.
    void SetWidth(float aStartWidth, float aEndWidth);
    /// One point's width; out-of-range indices are ignored.
    void SetWidth(int aIndex, float aWidth);
    /// Colours from aStart at the first point to aEnd at the last.
    void SetColor(eng::Color aStart, eng::Color aEnd);
    /// One point's colour (seen in `colors` after the next build); out-of-range indices are ignored.
    void SetColor(int aIndex, eng::Color aColor);
    /// Rebuilds the ribbon facing the camera.
    void UpdateMesh(const eng::Camera& aCamera);
    /// Rebuilds the ribbon facing a viewer at a point given in the line object's local space.
    void UpdateMeshFor(eng::Vec3 localEye);

  private:
    float along(int k) const; // k / (n - 1) limited to 0..1 (0 for a single point)
    void attachToFilter();

    template <class T> void markIfChanged(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            pointsChanged_ = true;
        }
    }

    int trianglesFor_ = -1;             // the point count the triangle list was last written for
    bool pointsChanged_ = true;         // a point moved or changed since the last build
    std::optional<eng::Vec3> builtFor_; // the local eye the ribbon was last built for
    eng::Mat4 worldSeen_{};             // the object's matrix when worldToLocal_ was computed
    eng::Mat4 worldToLocal_{};
};
