/*
 * Builds lines from a few points and checks the ribbon mesh CustomLineRenderer makes of them. Most
 * tests call UpdateMeshFor with an eye position and then read the line's arrays and m_Mesh
 * directly; one steps the world with two cameras instead, so that drawing itself triggers the
 * rebuild. Point i owns vertices 2i and 2i+1, one on each side of the line, and the expected
 * tables are written in that order. Several eyes stand 1e5 units away, which makes the view
 * direction practically equal for all points and the expected positions round numbers. Mesh
 * versions show whether a call really rebuilt the ribbon.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/hair/CustomLineRenderer.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

class LineTest : public ::testing::Test {
  protected:
    // The count is set before the positions because SetPosition ignores an index outside the
    // current points. The default width of 2 puts each vertex one unit from the centre line. The
    // returned reference stays usable as long as the fixture's world keeps the object.
    CustomLineRenderer& line(std::vector<Vec3> points, float width = 2.0f) {
        eng::Object& o = world.createObject("Line");
        o.addComponent<eng::MeshFilter>();
        auto& l = o.addComponent<CustomLineRenderer>();
        l.SetVertexCount(static_cast<int>(points.size()));
        for (int i = 0; i < static_cast<int>(points.size()); ++i)
            l.SetPosition(i, points[static_cast<std::size_t>(i)]);
        l.SetWidth(width, width);
        return l;
    }
    // The test framework makes a new fixture for each test, so no line object carries over into
    // another test.
    eng::World world;
};

// Records the ribbon's spread each time its object is drawn, after the line rebuilt it.
class SpreadProbe : public eng::Component {
    ENG_COMPONENT(SpreadProbe)
  public:
    std::vector<Vec3> spreads;
    // Vertices 0 and 1 are the two sides of the first point, so their difference is the side
    // direction times the full width. The line needs at least one point, otherwise both indices
    // are out of range.
    void onWillRenderObject(eng::Camera&) override {
        const auto* l = object().getComponent<CustomLineRenderer>();
        spreads.push_back(l->m_Mesh->vertices[1] - l->m_Mesh->vertices[0]);
    }
};

} // namespace

TEST_F(LineTest, RibbonSpreadsAcrossTheLineFacingTheViewer) {
    auto& l = line({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
    l.SetColor({1, 0, 0, 1}, {0, 0, 1, 1});
    l.UpdateMeshFor({0, -1, -1e5f});
    const eng::Mesh& m = *l.m_Mesh;
    ASSERT_EQ(m.vertices.size(), 6u);
    // Minus side first: cross(down, towards the viewer) points along +x.
    const Vec3 want[6] = {{-1, 0, 0}, {1, 0, 0}, {-1, -1, 0}, {1, -1, 0}, {-1, -2, 0}, {1, -2, 0}};
    // With width 2 each vertex lies one unit from its point, so the point at y = -1 gives x = -1
    // and x = 1 at that height.
    for (int v = 0; v < 6; ++v)
        expectNear(m.vertices[static_cast<std::size_t>(v)], want[v], 1e-3f, "vertex " + std::to_string(v));
    for (const Vec3& n : m.normals)
        expectNear(n, {0, 0, -1}, 1e-3f);
    // Both vertices of a point share its colour. Vertices 0 and 1 take the start red, vertex 2
    // belongs to the middle point and gets the half-and-half mix, and vertex 5 belongs to the last
    // point and is blue.
    expectNear(m.colors[0], {1, 0, 0, 1});
    expectNear(m.colors[1], {1, 0, 0, 1});
    expectNear(m.colors[2], {0.5f, 0, 0.5f, 1});
    expectNear(m.colors[5], {0, 0, 1, 1});
    EXPECT_EQ(l.colors, m.colors);

    // Seen from the side the same line spreads in depth instead.
    l.UpdateMeshFor({1e5f, -1, 0});
    // Down crossed with +x, the direction to this eye, gives +z, so the minus side is at z = -1
    // and the plus side at z = 1.
    expectNear(m.vertices[0], {0, 0, -1}, 1e-3f);
    expectNear(m.vertices[1], {0, 0, 1}, 1e-3f);
}

TEST_F(LineTest, UVsRunAlongTheLineAndTrianglesPairEachSegment) {
    auto& l = line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    l.UpdateMeshFor({1.5f, 0, -100});
    // The first coordinate is i / (count - 1), so four points give 0, 1/3, 2/3 and 1. The second
    // is 0 on the minus side and 1 on the plus side.
    const std::vector<Vec2> uv = {{0, 0},        {0, 1},        {1.0f / 3, 0}, {1.0f / 3, 1},
                                  {2.0f / 3, 0}, {2.0f / 3, 1}, {1, 0},        {1, 1}};
    ASSERT_EQ(l.m_UVs.size(), uv.size());
    for (std::size_t i = 0; i < uv.size(); ++i) {
        expectNear(l.m_UVs[i], uv[i], 1e-6f);
        expectNear(l.m_Mesh->uv[i], uv[i], 1e-6f);
    }
    // Segment i uses the triangles (2i, 2i+1, 2i+2) and (2i+1, 2i+3, 2i+2), which share one
    // diagonal and have the same winding. Three segments give 18 indices.
    const std::vector<int> tris = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};
    EXPECT_EQ(l.m_Indices, tris);
    ASSERT_EQ(l.m_Mesh->triangles.size(), tris.size());
    for (std::size_t i = 0; i < tris.size(); ++i)
        EXPECT_EQ(l.m_Mesh->triangles[i], static_cast<std::uint32_t>(tris[i]));
}

TEST_F(LineTest, CornerAveragesTheSidesAndTheLastPointUsesItsSegment) {
    auto& l = line({{0, 0, 0}, {1, 0, 0}, {1, -1, 0}});
    l.UpdateMeshFor({0.5f, -0.5f, -1e5f});
    const eng::Mesh& m = *l.m_Mesh;
    // The first segment's side is +y and the second's is +x. Their average is normalised again to
    // (h, h), so the corner vertices still lie a full unit from the point, at (1 + h, h) and (1 -
    // h, -h).
    const float h = std::sqrt(0.5f); // half the width along the averaged diagonal
    expectNear(m.vertices[0], {0, -1, 0}, 1e-3f);
    expectNear(m.vertices[2], {1 - h, -h, 0}, 1e-3f);
    expectNear(m.vertices[3], {1 + h, h, 0}, 1e-3f);
    expectNear(m.vertices[4], {0, -1, 0}, 1e-3f);
    expectNear(m.vertices[5], {2, -1, 0}, 1e-3f);
}

TEST_F(LineTest, ZeroLengthSegmentsBorrowTheNeighbourSideOrCollapse) {
    // Points 0 and 1 coincide, and so do points 2 and 3, so only the middle segment has a
    // direction. Normalising a zero-length side could give NaN, which would fail every comparison
    // below.
    auto& l = line({{0, 0, 0}, {0, 0, 0}, {0, -1, 0}, {0, -1, 0}});
    l.UpdateMeshFor({0, 0, -1e5f});
    const eng::Mesh& m = *l.m_Mesh;
    const Vec3 want[8] = {{0, 0, 0},   {0, 0, 0},   // first segment has no side: the point collapses
                          {-1, 0, 0},  {1, 0, 0},   // the next segment's side alone
                          {-1, -1, 0}, {1, -1, 0},  // a zero segment after it keeps the previous side
                          {0, -1, 0},  {0, -1, 0}}; // the end of a zero segment sits on the centre line
    for (int v = 0; v < 8; ++v)
        expectNear(m.vertices[static_cast<std::size_t>(v)], want[v], 1e-3f, "vertex " + std::to_string(v));
}

TEST_F(LineTest, VertexCountIsLimitedAndSizesEveryArray) {
    struct Case {
        int asked, points;
    };
    // Negative counts become 0 and 40000 is cut to 32767 points, which makes 65534 vertices.
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{20, 20}, Case{40000, 32767}}) {
        eng::Object& o = world.createObject("Count");
        auto& l = o.addComponent<CustomLineRenderer>();
        l.SetVertexCount(c.asked);
        const auto vertices = static_cast<std::size_t>(2 * c.points);
        EXPECT_EQ(l.m_Points.size(), static_cast<std::size_t>(c.points)) << c.asked;
        EXPECT_EQ(l.m_UVs.size(), vertices) << c.asked;
        // Before the first build the index list has one entry per vertex, each holding its own
        // position. UpdateMeshFor replaces it with six indices per segment, so 20 points go from
        // 40 entries to 114.
        EXPECT_EQ(l.m_Indices.size(), vertices) << c.asked;
        EXPECT_EQ(l.m_Mesh->vertices.size(), vertices) << c.asked;
        EXPECT_EQ(l.m_Mesh->colors.size(), vertices) << c.asked;
        // A step of 997 samples the largest list in 66 checks instead of 65534.
        for (std::size_t i = 0; i < l.m_Indices.size(); i += 997)
            EXPECT_EQ(l.m_Indices[i], static_cast<int>(i));

        const std::uint64_t before = l.m_Mesh->version();
        l.UpdateMeshFor({0, 0, -10});
        if (c.points == 0) {
            EXPECT_EQ(l.m_Mesh->version(), before) << "an empty line builds nothing";
            continue;
        }
        EXPECT_EQ(l.m_Mesh->triangles.size(), static_cast<std::size_t>(6 * (c.points - 1))) << c.asked;
        EXPECT_EQ(l.m_Indices.size(), static_cast<std::size_t>(6 * (c.points - 1))) << c.asked;
        // A single point has count - 1 = 0, so a plain i / (count - 1) would be 0 / 0 and give
        // NaN.
        for (const Vec2& uv : l.m_UVs)
            EXPECT_FALSE(std::isnan(uv.x)) << c.asked;
        if (c.points > 1) {
            EXPECT_FLOAT_EQ(l.m_UVs.back().x, 1.0f) << c.asked;
        }
    }
}

TEST_F(LineTest, WidthsAndColoursInterpolateAndSinglePointsIgnoreBadIndices) {
    auto& l = line({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
    // Two float arguments select the overload that interpolates over the whole line, so the middle
    // of three points gets 2.
    l.SetWidth(1.0f, 3.0f);
    EXPECT_FLOAT_EQ(l.m_Points[0].width, 1.0f);
    EXPECT_FLOAT_EQ(l.m_Points[1].width, 2.0f);
    EXPECT_FLOAT_EQ(l.m_Points[2].width, 3.0f);
    // An integer first argument selects the overload for one point. Indices -1 and 3 lie outside
    // 0..2 and must change nothing.
    l.SetWidth(1, 0.5f);
    l.SetWidth(-1, 9.0f);
    l.SetWidth(3, 9.0f);
    EXPECT_FLOAT_EQ(l.m_Points[1].width, 0.5f);
    EXPECT_FLOAT_EQ(l.m_Points[2].width, 3.0f);

    l.SetColor({0, 0, 0, 1}, {1, 1, 1, 1});
    l.SetPosition(5, {9, 9, 9});
    l.SetPosition(-1, {9, 9, 9});
    l.SetColor(-1, {1, 0, 0, 1});
    l.SetColor(3, {1, 0, 0, 1});
    l.UpdateMeshFor({0, 0, -10});
    // Vertex 2 belongs to point 1, halfway from black to white. Red here would mean that a bad
    // index had been written somewhere.
    expectNear(l.colors[2], {0.5f, 0.5f, 0.5f, 1});
    expectNear(l.m_Points[2].position, {0, -2, 0});

    // A single-point colour shows in the drawn colour list only after the next build.
    l.SetColor(1, {0, 1, 0, 1});
    expectNear(l.colors[2], {0.5f, 0.5f, 0.5f, 1});
    l.UpdateMeshFor({0, 0, -10});
    expectNear(l.colors[2], {0, 1, 0, 1});
    expectNear(l.colors[3], {0, 1, 0, 1});
}

TEST_F(LineTest, EveryDrawingCameraGetsARibbonFacingIt) {
    world.addSystem<eng::RenderSystem>();
    auto& l = line({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
    l.object().addComponent<eng::MeshRenderer>();
    auto& probe = l.object().addComponent<SpreadProbe>();
    eng::Object& front = world.createObject("Front");
    front.setTag(eng::Camera::kMainTag);
    front.setPosition({0, -1, -20});
    // The depths make the front camera draw before the side one, which is why spreads[0] belongs
    // to the front.
    front.addComponent<eng::Camera>().setDepth(0);
    eng::Object& side = world.createObject("Side");
    side.setPosition({20, -1, 0});
    // A turn of -90 degrees about y makes this camera look along -x, from x = 20 towards the line.
    side.setRotation(eng::Quat::euler(0, -90, 0));
    side.addComponent<eng::Camera>().setDepth(1);
    world.step(kFrame);
    // One step has to draw the object once for each camera, with a rebuild between the two draws.
    ASSERT_EQ(probe.spreads.size(), 2u);
    expectNear(probe.spreads[0], {2, 0, 0}, 1e-2f, "front camera");
    expectNear(probe.spreads[1], {0, 0, 2}, 1e-2f, "side camera");
}

TEST_F(LineTest, TemplateCopiesDrawTheirOwnMesh) {
    // Templates are registered globally and outlast the test, so a repeated run in the same
    // process must not add this one twice.
    if (!eng::Resources::templateExists("test/hairline"))
        eng::Resources::addTemplate("test/hairline", [](eng::Object& root) {
            root.addComponent<eng::MeshFilter>();
            root.addComponent<CustomLineRenderer>().SetVertexCount(3);
        });
    const eng::Object* tmpl = eng::Resources::loadTemplate("test/hairline");
    ASSERT_NE(tmpl, nullptr);
    eng::Object& a = eng::Object::instantiate(*tmpl);
    eng::Object& b = eng::Object::instantiate(*tmpl);
    auto* la = a.getComponent<CustomLineRenderer>();
    auto* lb = b.getComponent<CustomLineRenderer>();
    // Lines sharing one mesh would overwrite each other's vertices. The filter of each copy must
    // also hold that copy's mesh, or it would draw the template's.
    EXPECT_NE(la->m_Mesh, lb->m_Mesh);
    EXPECT_NE(la->m_Mesh, tmpl->getComponent<CustomLineRenderer>()->m_Mesh);
    EXPECT_EQ(a.getComponent<eng::MeshFilter>()->mesh(), la->m_Mesh);
    EXPECT_EQ(b.getComponent<eng::MeshFilter>()->mesh(), lb->m_Mesh);
    EXPECT_EQ(la->m_Points.size(), 3u);
}

TEST_F(LineTest, TheRibbonIsRebuiltOnlyWhenAPointOrTheEyeChanged) {
    auto& l = line({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
    l.UpdateMeshFor({0, -1, -100});
    const auto built = l.m_Mesh->version();

    struct Step {
        const char* what;
        std::function<void()> change;
        bool rebuilt;
    };
    // The steps run in this order on the same line, each starting from the state the previous one
    // left. Setting an equal position counts as no change, but setting the point count rebuilds
    // even though the line already has 3 points.
    const Step steps[] = {
        {"same eye, nothing moved (a second camera at the same place)", [] {}, false},
        {"a point set to where it already is",
         [&] {
             l.SetPosition(1, {0, -1, 0});
         },
         false},
        {"a point moved",
         [&] {
             l.SetPosition(1, {0.5f, -1, 0});
         },
         true},
        {"a width changed", [&] { l.SetWidth(2, 1.0f); }, true},
        {"a colour changed",
         [&] {
             l.SetColor(0, {1, 0, 0, 1});
         },
         true},
        {"the point count changed", [&] { l.SetVertexCount(3); }, true},
    };
    // The reference version moves on after each step, so a rebuild is credited to the step that
    // caused it.
    auto last = built;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        l.UpdateMeshFor({0, -1, -100});
        EXPECT_EQ(l.m_Mesh->version() != last, s.rebuilt);
        last = l.m_Mesh->version();
    }
    l.UpdateMeshFor({3, -1, -100});
    EXPECT_NE(l.m_Mesh->version(), last) << "another eye sees another ribbon";
}
