// The leg tapes and paint surfaces of the real play scenes: every tape's slot, loose-tape template and
// paint surface, and a stripe painted beside a taped leg and rubbed away with the sponge, through the
// scene's own colliders and depths.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/colour/DragLegTape.h"
#include "game/colour/LegTape.h"
#include "game/colour/Paint_Body.h"
#include "game/colour/Paint_Leg.h"
#include "game/core/NewPub.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "support/PlayScenes.h"

namespace {

using eng::Object;
using eng::Vec3;
using ms::test::PlayDriver;

const char* const kPaintScenes[] = {"s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid"};

// The tests below sort texels by alpha alone: exactly 0 lies outside the tape, anything above 0
// can take paint, and above 0.5 counts as painted. A texel at 0.1 is thus paintable but still
// blank, and a painted one counts as paintable too.
int paintTexelsWhere(const eng::Texture& t, bool (*test)(float alpha)) {
    int n = 0;
    for (const eng::Color& c : t.getPixels())
        n += test(c.a);
    return n;
}
bool isPaintedTexel(float a) { return a > 0.5f; }
bool isPaintableTexel(float a) { return a > 0.0f; }
bool isOutsideTape(float a) { return a == 0.0f; }

class AttachPaint : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        ms::test::registerPlayScenes(world);
    }
    void TearDown() override { ms::test::resetSession(); }

    eng::World world;
    PlayDriver play{world};
};

TEST_F(AttachPaint, EveryTapeGetsItsSlotAndAPaintSurfaceOnEveryPony) {
    for (const char* scene : kPaintScenes) {
        SCOPED_TRACE(scene);
        play.open(scene);
        const auto slots = Object::findGameObjectsWithTag(tags::legtape_tag);
        EXPECT_EQ(slots.size(), 2u) << "the tagged objects are the slots, one per tape";
        for (Object* collider : slots) {
            SCOPED_TRACE(collider->name());
            const auto* slot = collider->getComponent<LegTape>();
            ASSERT_NE(slot, nullptr);
            // The tagged object is the collider, and theleg leads from it to the tape it stands
            // for. The paint surface is then searched among the tape's direct children.
            Object* tape = slot->theleg.get();
            ASSERT_NE(tape, nullptr);
            EXPECT_EQ(collider->name(), tape->name() + "_Collider");
            EXPECT_NE(slot->prefab_tape.get(), nullptr);
            EXPECT_FALSE(slot->GetShowHide()) << "a pony starts without tapes";

            Object* surface = nullptr;
            for (Object* c : tape->children())
                if (c->getComponent<Paint_Leg>())
                    surface = c;
            ASSERT_NE(surface, nullptr);
            const auto* leg = surface->getComponent<Paint_Leg>();
            // Painting and rubbing are two components on the same object. They must share one
            // texture, compared here by pointer; with separate copies the sponge would work on
            // pixels the brush never touched.
            const auto* rub = surface->getComponent<Paint_Body>();
            ASSERT_NE(rub, nullptr);
            EXPECT_EQ(leg->paint_name, surface->name());
            EXPECT_NE(surface->name().find("Leg_Paint"), std::string::npos);
            EXPECT_EQ(rub->cleanbodyname.get(), surface);
            ASSERT_TRUE(leg->drawimg);
            EXPECT_EQ(leg->drawimg.get(), rub->drawimg.get());
            EXPECT_TRUE(leg->drawimg->keepsPixels());
            EXPECT_GT(paintTexelsWhere(*leg->drawimg, isPaintableTexel), 0);
            EXPECT_GT(paintTexelsWhere(*leg->drawimg, isOutsideTape), 0) << "only the tape's shape takes paint";
            EXPECT_EQ(paintTexelsWhere(*leg->drawimg, isPaintedTexel), 0) << "nothing shows before painting";
        }
        EXPECT_NE(PlayDriver::object("group5").getComponent<DragLegTape>(), nullptr);
    }
}

TEST_F(AttachPaint, AStrokeBesideTheTapedFrontLegPaintsItAndTheSpongeRubsItAway) {
    play.open("s_sporty");
    play.frames(5);
    auto* slot = PlayDriver::object("SPORTY:SPORTY_frontLegTape_Collider").getComponent<LegTape>();
    ASSERT_NE(slot, nullptr);
    // A pony starts without tapes, so this puts the tape on; the stroke below needs it there to
    // have something to paint.
    slot->ChangeLegColor({1, 1, 1, 1});
    const Object& surface = PlayDriver::object("SPORTY:SPORTY_frontLeg_Paint");
    // A reference to the surface's own texture, so the counts after painting and after rubbing
    // read its current pixels.
    const eng::Texture& tex = *surface.getComponent<Paint_Leg>()->drawimg;

    NewPub::toolbar_num = groups::Accessories;
    NewPub::toolnum = tools::LegTape;
    NewPub::select_color_paintleg = {0.9f, 0.2f, 0.5f, 1};
    const Vec3 c = surface.position();
    play.press(PlayDriver::screenOf(Vec3{c.x - 1.6f, c.y, c.z})); // beside the leg: nothing to peel
    // Eight steps of 0.25 carry the pointer from 1.6 left of the surface's centre to 0.4 right of
    // it, so the stroke enters from outside and crosses the middle.
    for (int i = 1; i <= 8; ++i)
        play.moveTo(PlayDriver::screenOf(Vec3{c.x - 1.6f + 0.25f * i, c.y, c.z}));
    play.release(play.pointer());
    const int painted = paintTexelsWhere(tex, isPaintedTexel);
    EXPECT_GT(painted, 100) << "a stripe across the tape";
    EXPECT_TRUE(slot->GetShowHide()) << "the tape stays on";

    NewPub::toolbar_num = groups::Clean;
    NewPub::toolnum = tools::Sponge;
    play.press(PlayDriver::screenOf(Vec3{c.x - 0.6f, c.y, c.z}));
    // The sponge swings between 0.6 right and 0.6 left of the centre, starting to the right and
    // ending on the left after twelve sweeps. Fewer than half the painted texels may remain: out
    // of 400, at most 199.
    for (int i = 0; i < 12; ++i)
        play.moveTo(PlayDriver::screenOf(Vec3{c.x + (i % 2 ? -0.6f : 0.6f), c.y, c.z}));
    play.release(play.pointer());
    EXPECT_LT(paintTexelsWhere(tex, isPaintedTexel), painted / 2) << "rubbed away";
}

} // namespace
