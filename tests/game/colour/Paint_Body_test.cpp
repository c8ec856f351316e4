#include "game/colour/Paint_Body.h"

#include <cmath>

#include "game/core/ToolNumbers.h"
#include "tests/game/colour/ColourScene.h"

namespace {

using eng::Color;
using eng::Vec2;

constexpr int kBodyTex = 128;
constexpr float kStampFade = 0.03f;

// How many stamps lowered a texel that started fully opaque: 0.03 is 7.65 in bytes, and a texel
// stored in bytes loses 8 per stamp.
int stampsOn(const eng::Texture& t, int x, int y) {
    const float a = t.getPixel(x, y).a;
    return static_cast<int>(std::lround((1.0f - a) * 255.0f / std::round(kStampFade * 255.0f)));
}

Vec2 texelUv(float x, float y) { return {x / kBodyTex, y / kBodyTex}; }

class PaintBodyTest : public colourtest::ColourScene {
  protected:
    Paint_Body& painter(eng::Ref<eng::Texture> brush = filled(64, 64, Color::white())) {
        eng::Object& o = quad("BodyPaint", {0, 9.5f, 0}, {8, 8}, nullptr, tex);
        o.addComponent<eng::MeshCollider>(eng::Mesh::quad(8, 8));
        auto& p = o.addComponent<Paint_Body>();
        p.img = std::move(brush);
        p.drawimg = tex;
        p.cleanbodyname = &o;
        return p;
    }
    eng::Ref<eng::Texture> tex = filled(kBodyTex, kBodyTex, Color::white());
};

TEST(PaintTexel, RoundsToTheNearestTexelTiesToEvenAndLimitsOnlyU) {
    struct Case {
        Vec2 uv;
        int x, y;
    };
    const Case cases[] = {
        {{64.5f / 128, 65.5f / 128}, 64, 66}, // ties go to the even neighbour
        {{64.6f / 128, 10.4f / 128}, 65, 10},
        {{1.3f, 0.5f}, 128, 64},  // u past the edge is the edge
        {{-0.2f, 1.25f}, 0, 160}, // v is not limited
        {{0.0f, -0.5f}, 0, -64},
    };
    for (const Case& c : cases) {
        const paint::Texel t = paint::texelOf(c.uv, 128, 128);
        EXPECT_EQ(t.x, c.x) << c.uv.x;
        EXPECT_EQ(t.y, c.y) << c.uv.y;
    }
}

TEST_F(PaintBodyTest, StampsAlongTheLongerAxisWithTruncatedSideSteps) {
    struct Probe {
        int x, y, stamps;
    };
    struct Case {
        const char* name;
        Vec2 startto, pre;
        int stamps;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"a press without movement", texelUv(64, 64), texelUv(64, 64), 0, {{64, 64, 0}}},
        {"ten texels sideways",
         texelUv(64, 64),
         texelUv(74, 64),
         10,
         {{64, 64, 10}, {32, 40, 1}, {31, 64, 0}, {103, 64, 1}, {104, 64, 0}, {64, 31, 0}}},
        // Up 6, right 3: x steps 0 0 1 1 2 2 (3 i / 6 truncated), so column 33 sees stamps 0 .. 3.
        {"steep, y the longer axis", texelUv(64, 64), texelUv(67, 70), 6, {{33, 40, 4}, {32, 32, 1}, {94, 99, 1}}},
        // Left 5, down 2: y steps 0 0 0 -1 -1 (-2 i / 5 truncated towards zero), so row 31 sees two.
        {"towards lower left", texelUv(64, 64), texelUv(59, 62), 5, {{90, 31, 2}, {90, 32, 5}}},
        // At the right edge every stamp sits at W - 63: the last 63 columns, from one block position.
        {"at the right edge", {1.0f, 0.5f}, texelUv(115, 64), 13, {{127, 64, 13}, {65, 64, 13}, {64, 64, 0}}},
        {"u beyond the edge", {1.4f, 0.5f}, texelUv(115, 64), 13, {{127, 64, 13}, {64, 64, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tex->fill(Color::white());
        Paint_Body& p = painter();
        p.startto = c.startto;
        p.pre = c.pre;
        EXPECT_EQ(p.DrawSet(), c.stamps);
        for (const Probe& q : c.probes)
            EXPECT_EQ(stampsOn(*tex, q.x, q.y), q.stamps) << "texel " << q.x << ", " << q.y;
    }
}

TEST_F(PaintBodyTest, TransparentTexelsAndBrushGapsAreNeverChanged) {
    // The brush takes part only in its left half; one column of the picture is fully transparent.
    auto brush = filled(64, 64, Color::clear());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            brush->setPixel(x, y, Color::white());
    for (int y = 0; y < kBodyTex; ++y)
        tex->setPixel(40, y, {1, 0, 0, 0});
    Paint_Body& p = painter(brush);
    p.startto = texelUv(64, 64);
    p.pre = texelUv(66, 64); // stamps at corners x 32 and 33
    ASSERT_EQ(p.DrawSet(), 2);
    EXPECT_EQ(tex->getPixel(40, 64), (Color{1, 0, 0, 0})) << "alpha 0 stays, colour and all";
    EXPECT_EQ(stampsOn(*tex, 50, 64), 2);
    EXPECT_EQ(stampsOn(*tex, 80, 64), 0) << "the brush's right half does not take part";
}

TEST_F(PaintBodyTest, ARubbedTexelKeepsTheFaintestAlpha) {
    tex->fill({0.2f, 0.4f, 0.6f, 0.02f});
    Paint_Body& p = painter();
    p.startto = texelUv(64, 64);
    p.pre = texelUv(65, 64);
    ASSERT_EQ(p.DrawSet(), 1);
    const Color c = tex->getPixel(64, 64);
    EXPECT_FLOAT_EQ(c.a, 1.0f / 255.0f) << "not 0: the texel stays paintable";
    EXPECT_NEAR(c.g, 0.4f, 0.5f / 255.0f) << "only alpha changes";
}

TEST_F(PaintBodyTest, TheSpongeStrokeFadesUnderThePointerAndUploadsOncePerFrame) {
    Paint_Body& p = painter();
    NewPub::toolnum = tools::Sponge;
    press({-2, 9.5f});
    frame();
    const auto v0 = tex->version();
    EXPECT_EQ(stampsOn(*tex, 32, 64), 0) << "a press without movement leaves no trace";
    moveTo({2, 9.5f}); // half the quad's width: 64 texels, 64 stamps
    frame();
    EXPECT_EQ(tex->version(), v0 + 1) << "one upload for the frame, not one per stamp";
    EXPECT_GT(stampsOn(*tex, 64, 64), 30);
    EXPECT_FLOAT_EQ(tex->getPixel(64, 64).a, 1.0f / 255.0f) << "rubbed away";
    moveTo({2, 9.5f});
    frame();
    EXPECT_EQ(tex->version(), v0 + 1) << "a frame without a stamp uploads nothing";

    moveTo({6, 9.5f}); // off the quad
    frame();
    EXPECT_EQ(p.startto, (Vec2{0, 0}));
    release({6, 9.5f});
    frame();
    EXPECT_EQ(p.startto, (Vec2{0, 0}));
    EXPECT_EQ(p.pre, (Vec2{0, 0}));
}

TEST_F(PaintBodyTest, OtherToolsAndOtherObjectsRubNothing) {
    painter();
    quad("SomethingInFront", {0, 9.5f, -1}, {2, 2}).addComponent<eng::MeshCollider>(eng::Mesh::quad(2, 2));
    for (int tool : {tools::Shampoo, tools::LegTape, tools::Sponge}) {
        SCOPED_TRACE(tool);
        NewPub::toolnum = tool;
        press({-3, 9.5f});
        frame();
        for (float x : {-2.0f, -1.0f, 0.0f, 1.0f}) { // ends over the object in front
            moveTo({x, 9.5f});
            frame();
        }
        release({1, 9.5f});
        frame();
        const bool sponge = tool == tools::Sponge;
        EXPECT_EQ(stampsOn(*tex, 20, 64) > 0, sponge);
        EXPECT_EQ(stampsOn(*tex, 100, 64), 0) << "the object in front takes the ray";
    }
}

} // namespace
