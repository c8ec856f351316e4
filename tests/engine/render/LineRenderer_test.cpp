#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

class LineRendererTest : public ::testing::Test {
  protected:
    LineRenderer& line(Vec3 at = {}) {
        Object& o = world.createObject("Hose");
        o.setPosition(at);
        auto& l = o.addComponent<LineRenderer>();
        l.setPositionCount(3);
        l.setPosition(0, {0, 0, 0});
        l.setPosition(1, {1, 0, 0});
        l.setPosition(2, {2, 0, 0});
        l.setWidth(0.2f, 0.6f);
        l.setColors({1, 0, 0, 1}, {0, 0, 1, 1});
        return l;
    }
    World world;
};

TEST_F(LineRendererTest, RibbonTurnsTowardsTheViewer) {
    LineRenderer& l = line();
    l.rebuildFor({1, 0, -10}); // in front: the ribbon spreads in y
    const Mesh* m = l.drawMesh();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->vertices.size(), 6u);
    EXPECT_NEAR(std::fabs(m->vertices[0].y - m->vertices[1].y), 0.2f, 1e-4f);
    EXPECT_NEAR(m->vertices[0].z, 0.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(m->vertices[4].y - m->vertices[5].y), 0.6f, 1e-4f);

    l.rebuildFor({1, 10, 0}); // from above: the ribbon spreads in z
    m = l.drawMesh();
    EXPECT_NEAR(m->vertices[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(m->vertices[0].z - m->vertices[1].z), 0.2f, 1e-4f);
    EXPECT_EQ(m->triangles.size(), 12u);
    EXPECT_EQ(m->colors[2], (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(m->uv[5].x, 1.0f);
}

TEST_F(LineRendererTest, EachDrawingCameraGetsItsOwnFacing) {
    world.addSystem<RenderSystem>();
    LineRenderer& l = line();
    l.setUseWorldSpace(false);
    l.object().setPosition({0, 5, 0});
    Object& cam = world.createObject("Top");
    cam.setPosition({1, 20, 0});
    cam.setEulerAngles({90, 0, 0});
    cam.addComponent<Camera>();
    world.step(0.02f);
    // The last (only) camera looked from above, in local space that is still +y.
    const Mesh* m = l.drawMesh();
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->vertices[0].y, 0.0f, 1e-4f);
    EXPECT_EQ(l.drawMatrix().at(1, 3), 5.0f);
    l.setPositionCount(1);
    world.step(0.02f);
    EXPECT_EQ(l.drawMesh(), nullptr);
}

} // namespace
