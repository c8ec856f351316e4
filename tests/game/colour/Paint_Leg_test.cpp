/*
 * Checks how a drag paints a horizontal stripe into a leg's texture, partly by setting startto and
 * pre and calling DrawSet() directly, partly through pointer input and frames. The stroke runs
 * from startto, the newest point, back towards pre, one stamp per texel. The first stroke fixes
 * the stripe's row in hity, which later strokes keep until the release clears it. Texels start
 * with a faint alpha, so painted ones stand out by being opaque.
 */
#include "game/colour/Paint_Leg.h"

#include "game/core/Layers.h"
#include "game/core/ToolNumbers.h"
#include "tests/game/colour/ColourScene.h"

namespace {

using eng::Color;
using eng::Vec2;

constexpr int kLegW = 96;
constexpr int kLegH = 64;
const Color kLegPaintable{1, 1, 1, 1.0f / 255.0f};
const Color kLegStripe{0.9f, 0.2f, 0.4f, 1};

Vec2 legUv(float x, float y) { return {x / kLegW, y / kLegH}; }

// A colour as a texture stores it.
Color storedLegColour(Color c) {
    eng::Texture t(1, 1);
    // 0.9 is 229.5 in bytes, so a texel read back is not exactly the colour written; expected
    // values go through the same rounding.
    t.setPixel(0, 0, c);
    return t.getPixel(0, 0);
}

bool legTexelPainted(const eng::Texture& t, int x, int y) { return t.getPixel(x, y).a > 0.5f; }

// The painted columns of a row, as [first, last]; {-1, -1} when none.
std::pair<int, int> paintedColumns(const eng::Texture& t, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < t.width(); ++x)
        if (legTexelPainted(t, x, y)) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

class PaintLegTest : public colourtest::ColourScene {
  protected:
    // A 9 x 6 paint quad centred at (0, 9.5) on the paint layer.
    Paint_Leg& leg() {
        eng::Object& o = quad("SPORTY:SPORTY_frontLeg_Paint", {0, 9.5f, 0}, {9, 6}, nullptr, tex);
        o.setLayer(layers::Paint);
        o.addComponent<eng::MeshCollider>(eng::Mesh::quad(9, 6));
        auto& p = o.addComponent<Paint_Leg>();
        p.img = {filled(32, 32, Color::white())};
        p.drawimg = tex;
        p.paintleglayer = layers::mask(layers::Paint);
        p.tocolor = kLegStripe;
        // Needs img in place, and is called here because several tests call DrawSet() without
        // running a frame first.
        p.readBrush();
        return p;
    }
    eng::Ref<eng::Texture> tex = filled(kLegW, kLegH, kLegPaintable);
};

TEST_F(PaintLegTest, SteepStrokesDrawNothingAndFlatOnesOneStampPerTexel) {
    struct Case {
        int dx, dy;
        bool draws;
    };
    // The limit lies at one row per four columns: 1 over 4 and 2 over 8 draw, 2 over 7 does not.
    // With no sideways movement there is nothing to draw.
    const Case cases[] = {
        {0, 0, false},  {3, 1, false}, {4, 1, true},  {-8, 2, true},
        {7, -2, false}, {8, -2, true}, {0, 1, false}, {-1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        tex->fill(kLegPaintable);
        Paint_Leg& p = leg();
        p.startto = legUv(48, 32);
        p.pre = legUv(48.0f + c.dx, 32.0f + c.dy);
        EXPECT_EQ(p.DrawSet(), c.draws);
        // The row is the start texel less 10, here 32 - 10 = 22, and 31 texels from there end at
        // row 52.
        EXPECT_EQ(p.hity, 22) << "the stripe's row is set even when nothing is drawn";
        const auto cols = paintedColumns(*tex, 30);
        if (!c.draws) {
            EXPECT_EQ(cols.first, -1);
            continue;
        }
        // Stamp i sits at x = 48 - 16 + i * sign(dx), for |dx| stamps, each 31 texels wide.
        const int lo = c.dx > 0 ? 32 : 32 - (-c.dx - 1);
        // For dx 4 the stamps start at 32 .. 35 and cover columns 32 .. 65; for dx -8 they start
        // at 32 down to 25 and cover 25 .. 62.
        const int hi = c.dx > 0 ? 32 + c.dx - 1 + 30 : 32 + 30;
        EXPECT_EQ(cols, std::make_pair(lo, hi));
        EXPECT_TRUE(legTexelPainted(*tex, 40, 22));
        EXPECT_TRUE(legTexelPainted(*tex, 40, 52));
        EXPECT_FALSE(legTexelPainted(*tex, 40, 21));
        EXPECT_FALSE(legTexelPainted(*tex, 40, 53));
        EXPECT_EQ(tex->getPixel(40, 30), storedLegColour(kLegStripe));
    }
}

TEST_F(PaintLegTest, StampsStopAtTheRightAndTopEdges) {
    Paint_Leg& p = leg();
    p.startto = {1.0f, 1.0f}; // texel (96, 64)
    p.pre = legUv(86, 64);
    ASSERT_TRUE(p.DrawSet());
    EXPECT_EQ(p.hity, kLegH - 31) << "the row is limited to H - 32 + 1";
    // Unlimited, the ten stamps would start at 80 down to 71; all are pulled back to 65, which
    // leaves columns 65 .. 95.
    EXPECT_EQ(paintedColumns(*tex, 40), std::make_pair(kLegW - 31, kLegW - 1)) << "every stamp at W - 31";
}

TEST_F(PaintLegTest, TheStripeKeepsItsFirstRowAndLeavesTransparentTexelsAlone) {
    for (int y = 0; y < kLegH; ++y)
        tex->setPixel(45, y, Color::clear());
    Paint_Leg& p = leg();
    p.startto = legUv(40, 30);
    p.pre = legUv(50, 30);
    ASSERT_TRUE(p.DrawSet());
    p.startto = legUv(60, 38); // drifted up by 8 rows over 10 texels: still flat enough
    p.pre = legUv(50, 36);
    ASSERT_TRUE(p.DrawSet());
    EXPECT_EQ(p.hity, 20);
    // The first stroke covers columns 24 .. 63 and the second 35 .. 74, so column 70 shows the
    // second alone. A row taken anew would be 38 - 10 = 28, reaching up to 58.
    EXPECT_TRUE(legTexelPainted(*tex, 70, 20));
    EXPECT_FALSE(legTexelPainted(*tex, 70, 51)) << "no stamp moved up with the pointer";
    EXPECT_EQ(tex->getPixel(45, 30), Color::clear());
}

TEST_F(PaintLegTest, AFirstTouchDrawsAShortStripeAndEveryFrameUploadsOnce) {
    Paint_Leg& p = leg();
    NewPub::toolnum = tools::LegTape;
    NewPub::select_color_paintleg = {0.1f, 0.7f, 0.3f, 1};
    const auto v0 = tex->version();
    press({0, 9.5f}); // texel (48, 32); the 0.01 offset makes the previous point texel 49
    frame();
    EXPECT_EQ(p.tocolor, NewPub::select_color_paintleg);
    EXPECT_EQ(tex->version(), v0 + 1);
    EXPECT_EQ(paintedColumns(*tex, 30), std::make_pair(32, 62)) << "one stamp";
    EXPECT_EQ(p.hity, 22);

    moveTo({3, 9.8f}); // 32 texels right, 1.6 up: flat
    frame();
    EXPECT_EQ(tex->version(), v0 + 2);
    EXPECT_EQ(paintedColumns(*tex, 30), std::make_pair(32, 94)) << "stamps from x 64 down to 33 join the first one";
    EXPECT_TRUE(legTexelPainted(*tex, 90, 22));

    release({3, 9.8f});
    frame();
    EXPECT_EQ(p.hity, 0);
    EXPECT_EQ(p.startto, (Vec2{0, 0}));
    EXPECT_EQ(p.pre, (Vec2{0, 0}));
}

TEST_F(PaintLegTest, ThePointerBesideTheLegStillPaintsButOtherToolsDoNot) {
    Paint_Leg& p = leg();
    NewPub::toolnum = tools::Sponge;
    press({-2, 9.5f});
    frame();
    moveTo({2, 9.5f});
    frame();
    release({2, 9.5f});
    frame();
    EXPECT_EQ(paintedColumns(*tex, 30).first, -1) << "only with the leg tape";

    NewPub::toolnum = tools::LegTape;
    NewPub::select_color_paintleg = kLegStripe;
    // 30 screen pixels are about 0.63 world units here: 0.2 past the left edge is found to the right.
    press({-6, 9.5f});
    frame();
    // The quad's left edge is at x -4.5, so the press is 1.5 units out and beyond that reach,
    // while this point is 0.2 out and within it.
    moveTo({-4.7f, 9.5f});
    frame();
    EXPECT_NE(p.startto, (Vec2{0, 0}));
    moveTo({-1.0f, 9.5f});
    frame();
    EXPECT_NE(paintedColumns(*tex, 30).first, -1);
}

} // namespace
