/*
 * Checks that sprites sharing a batch name are drawn as one mesh with one atlas texture. Each test
 * places sprites, runs a frame and reads the vertices, indices and uvs that a recording backend
 * kept from the camera pass. A sprite adds four vertices and six indices, so vertex 4 * q starts
 * the quad of the q-th sprite in drawing order. The camera sits at z = -50 and looks towards
 * larger z, so z = -1 is farther away than z = -3.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"
#include "game/washing/BatchedSprite.h"
#include "game/washing/SpriteBatch.h"

namespace {

class SpriteBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Screen::setSize(200, 100);
        auto b = std::make_unique<eng::RecordingRenderBackend>();
        // The render system takes ownership below; this plain pointer remains usable while the
        // world lives.
        backend = b.get();
        world.addSystem<eng::RenderSystem>(std::move(b));
        eng::Object& cam = world.createObject(std::string(names::MainCamera));
        cam.setTag(eng::Camera::kMainTag);
        cam.setPosition({0, 0, -50});
        auto& c = cam.addComponent<eng::Camera>();
        c.setOrthographic(true);
        c.setOrthographicSize(10);
        red = picture({1, 0, 0, 1}, 4, 4);
        // The picture called blue is really cyan. The two differ in size and shape, so the atlas
        // has to place unequal pictures.
        blue = picture({0, 1, 1, 1}, 2, 6);
    }
    static eng::Ref<eng::Texture> picture(eng::Color c, int w, int h) {
        auto t = eng::Ref<eng::Texture>::make(w, h);
        t->fill(c);
        return t;
    }
    BatchedSprite& sprite(eng::Vec3 at, eng::Ref<eng::Texture> p, bool byDepth = false) {
        eng::Object& o = world.createObject("sprite");
        o.setPosition(at);
        auto& s = o.addComponent<BatchedSprite>();
        s.batch = "Batch";
        s.byDepth = byDepth;
        // With the object at x = 0 and scale 1 the quad runs from -1 to 1 in x and from -0.5 to
        // 0.5 in y.
        s.width = 2;
        s.height = 1;
        s.picture = std::move(p);
        s.setEnabled(false); // join with the settings above
        s.setEnabled(true);
        return s;
    }
    void frame() { world.step(1.0f / 60.0f); }
    const eng::CameraPass& pass() const { return backend->passes()[0]; }
    // The atlas colour at the middle of quad q of the pass's only item.
    eng::Color colourOfQuad(const eng::DrawItem& d, std::size_t q) const {
        // Entries 0 and 2 of a quad are opposite corners, so their mean is its centre, away from
        // the edges where bilinear reading could mix in a neighbour.
        const eng::Vec2 a = d.mesh->uv[4 * q], b = d.mesh->uv[4 * q + 2];
        return d.material->mainTexture()->getPixelBilinear(0.5f * (a.x + b.x), 0.5f * (a.y + b.y));
    }

    eng::World world;
    eng::RecordingRenderBackend* backend = nullptr;
    eng::Ref<eng::Texture> red, blue;
};

TEST_F(SpriteBatchTest, ManySpritesAreOneDrawBackToFrontWithTheirOwnPictures) {
    // Joined first but nearest, this sprite must end up as the last quad, so the order of joining
    // alone cannot pass the test.
    BatchedSprite& near = sprite({0, 0, -3}, red);
    sprite({1, 0, -1}, blue);
    sprite({2, 0, -2}, red);
    frame();
    ASSERT_EQ(pass().items.size(), 1u);
    const eng::DrawItem& d = pass().items[0];
    ASSERT_EQ(d.mesh->vertices.size(), 12u);
    ASSERT_EQ(d.mesh->triangles.size(), 18u);
    EXPECT_FLOAT_EQ(d.mesh->vertices[0].z, -1.0f) << "the farthest first";
    EXPECT_FLOAT_EQ(d.mesh->vertices[4].z, -2.0f);
    EXPECT_FLOAT_EQ(d.mesh->vertices[8].z, -3.0f);
    EXPECT_FLOAT_EQ(d.mesh->vertices[8].x, -1.0f) << "2 units wide, centred on its object";
    EXPECT_FLOAT_EQ(d.mesh->vertices[10].y, 0.5f);
    EXPECT_EQ(colourOfQuad(d, 0), (eng::Color{0, 1, 1, 1}));
    EXPECT_EQ(colourOfQuad(d, 2), (eng::Color{1, 0, 0, 1}));

    near.setPicture(blue);
    near.transform().setLocalScale({0.5f, 0.5f, 1});
    frame();
    // The item is read again after the frame because d describes the draw before the change.
    const eng::DrawItem& again = pass().items[0];
    EXPECT_EQ(colourOfQuad(again, 2), (eng::Color{0, 1, 1, 1})) << "a new picture shows from the next draw";
    EXPECT_FLOAT_EQ(again.mesh->vertices[8].x, -0.5f) << "the object's scale shrinks its quad";
}

TEST_F(SpriteBatchTest, EqualDepthsKeepTheOrderOfJoining) {
    // The x positions 0, 5 and -5 are in no sorted order, so left edges of -1, 4 and -6 can only
    // come from the order of joining.
    sprite({0, 0, -1}, red);
    sprite({5, 0, -1}, blue);
    sprite({-5, 0, -1}, red);
    frame();
    const eng::DrawItem& d = pass().items[0];
    EXPECT_FLOAT_EQ(d.mesh->vertices[0].x, -1.0f);
    EXPECT_FLOAT_EQ(d.mesh->vertices[4].x, 4.0f);
    EXPECT_FLOAT_EQ(d.mesh->vertices[8].x, -6.0f);
}

TEST_F(SpriteBatchTest, SpritesByDepthSplitIntoOneBatchPerDepth) {
    sprite({0, 0, -1}, red, true);
    sprite({1, 0, -1}, red, true);
    sprite({2, 0, -2}, blue, true);
    frame();
    // Depth -1 gives one item with 2 * 4 = 8 vertices and depth -2 one with 4, drawn in that
    // order.
    ASSERT_EQ(pass().items.size(), 2u);
    EXPECT_EQ(pass().items[0].mesh->vertices.size(), 8u) << "the farther depth holds two";
    EXPECT_EQ(pass().items[1].mesh->vertices.size(), 4u);
}

TEST_F(SpriteBatchTest, DestroyedAndDisabledSpritesLeaveTheBatch) {
    BatchedSprite& a = sprite({0, 0, -1}, red);
    BatchedSprite& b = sprite({1, 0, -1}, blue);
    BatchedSprite& c = sprite({2, 0, -1}, red);
    frame();
    SpriteBatch* batch = a.drawnBy();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->memberCount(), 3);
    // One sprite is destroyed and one only switched off; both must leave, and the one that stays
    // is recognised by its left edge at -1.
    eng::Object::destroy(&b.object());
    c.object().setActive(false);
    frame();
    frame();
    EXPECT_EQ(batch->memberCount(), 1);
    ASSERT_EQ(pass().items.size(), 1u);
    EXPECT_EQ(pass().items[0].mesh->vertices.size(), 4u);
    EXPECT_FLOAT_EQ(pass().items[0].mesh->vertices[0].x, -1.0f);
    // With its last member gone the batch may no longer exist, so only the pass is looked at from
    // here on.
    eng::Object::destroy(&a.object());
    frame();
    frame();
    EXPECT_TRUE(pass().items.empty()) << "an empty batch draws nothing";
}

} // namespace
