/*
 * Checks how a pony's body, hooves, legs, white patches and spots take a colour, and how the
 * layers behind them take a darker shade of it. A colour arrives as a setter message sent to the
 * ActionScripts object, or by a tap whose ray meets the Colour layer while the body spray is the
 * current tool. Tests open a play scene, read the renderers' tints and, for sound, look at the
 * handles of usingtool on the AudioWithFade object. Tool, chosen colour and restore flag are
 * static fields, so the tests set them once the scene is open.
 */
#include <array>
#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/animation_audio/usingtool.h"
#include "game/colour/ChangeBodyColor.h"
#include "game/colour/Change_HeadColor.h"
#include "game/colour/ColourMessages.h"
#include "game/core/Layers.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/PlaySceneTest.h"

namespace {

using ms::test::PlayDriver;

constexpr eng::Color kPaint{0.6f, 0.4f, 0.2f, 1.0f};
// Each colour channel loses the step and alpha stays, which gives 0.51, 0.31, 0.11 here and 0.5,
// 0.3, 0.1 for the step of 0.1.
constexpr eng::Color kShade09{0.6f - 0.09f, 0.4f - 0.09f, 0.2f - 0.09f, 1.0f};
constexpr eng::Color kShade10{0.6f - 0.1f, 0.4f - 0.1f, 0.2f - 0.1f, 1.0f};

const char* const kScenes[] = {"s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid"};

class ChangeBodyColorTest : public PlaySceneTest {
  protected:
    static eng::Object& scripts() { return obj(names::ActionScripts); }
    static ChangeBodyColor& sprayer() { return *scripts().getComponent<ChangeBodyColor>(); }
    static eng::Color tint(std::string_view part) { return obj(part).getComponent<eng::Renderer>()->tint(); }
    static void expectColour(std::string_view part, eng::Color want, const std::string& what) {
        const eng::Color got = tint(part);
        EXPECT_NEAR(got.r, want.r, 1e-5f) << what << " " << part;
        EXPECT_NEAR(got.g, want.g, 1e-5f) << what << " " << part;
        EXPECT_NEAR(got.b, want.b, 1e-5f) << what << " " << part;
        EXPECT_NEAR(got.a, want.a, 1e-5f) << what << " " << part;
    }
    // A screen point whose nearest colour collider is the named one.
    static eng::Vec2 pointOn(std::string_view collider) {
        eng::Camera* cam = eng::Camera::main();
        const eng::Vec2 size = cam->targetSize();
        // Walks a grid over the target, from 25% to 95% of its height and 10% to 90% of its width,
        // and takes the first point whose ray meets the named collider before others on the Colour
        // layer. Where another collider lies in front, the point is passed over. The result is in
        // pixels, ready for a tap.
        for (float fy = 0.25f; fy < 0.95f; fy += 0.02f)
            for (float fx = 0.1f; fx < 0.9f; fx += 0.01f) {
                eng::RaycastHit hit;
                const eng::Vec3 p{size.x * fx, size.y * fy, 0};
                if (eng::Physics::raycast(cam->screenPointToRay(p), hit, 100.0f, layers::mask(layers::Colour)) &&
                    hit.object()->name() == collider)
                    return {p.x, p.y};
            }
        ADD_FAILURE() << "no point on " << collider;
        return {};
    }
};

} // namespace

TEST_F(ChangeBodyColorTest, SetBodyColoursEachPonysBodyItsBackLayersAndItsGeometryGroup) {
    struct Case {
        const char* scene;
        std::vector<std::string> plain;  // take the colour itself
        std::vector<std::string> shaded; // take the shade
        float shade;                     // its step
        std::vector<std::string> kept;   // keep theirs
    };
    // The ponies differ: SPORTY's back layers drop by 0.09 and the others' by 0.1. NERD_ear keeps
    // its colour, while NERD_earBack1 still takes the shade.
    const Case cases[] = {
        {"s_sporty",
         {"SPORTY:SPORTY_body", "SPORTY:SPORTY_neck", "SPORTY:SPORTY_frontLeg", "SPORTY:SPORTY_backFoot",
          "SPORTY:SPORTY_thigh", "SPORTY:SPORTY_ear", "SPORTY:SPORTY_head", "SPORTY:SPORTY_tail"},
         {"SPORTY:SPORTY_frontLegBack", "SPORTY:SPORTY_backFootBack", "SPORTY:SPORTY_thighBack",
          "SPORTY:SPORTY_earBack"},
         0.09f,
         {"SPORTY:SPORTY_frontHoof", "SPORTY:SPORTY_bodyWhite", "SPORTY:SPORTY_muzzle"}},
        {"s_girly",
         {"GIRLY:GIRLY_ear", "GIRLY:GIRLY_body", "GIRLY:GIRLY_head", "GIRLY:GIRLY_thigh"},
         {"GIRLY:GIRLY_frontLegBack", "GIRLY:GIRLY_ThighBackBack", "GIRLY:GIRLY_backFootBack", "GIRLY:GIRLY_EarBack"},
         0.1f,
         {"GIRLY:GIRLY_frontHoof", "GIRLY:GIRLY_beautySpots", "GIRLY:GIRLY_muzzle"}},
        {"s_nerd",
         {"NERD:NERD_body", "NERD:NERD_head", "NERD:NERD_thigh"},
         {"NERD:NERD_frontLegBack", "NERD:NERD_thigh1", "NERD:NERD_backFoot1", "NERD:NERD_earBack1"},
         0.1f,
         {"NERD:NERD_ear", "NERD:NERD_frontHoof", "NERD:NERD_spot"}},
        {"s_halfinger",
         {"HAFLINGER:Haflinger_ear", "HAFLINGER:Haflinger_body", "HAFLINGER:Haflinger_head"},
         {"HAFLINGER:Haflinger_frontLegBack", "HAFLINGER:Haflinger_BackThighBack", "HAFLINGER:Haflinger_backFootBack",
          "HAFLINGER:Haflinger_ear1"},
         0.1f,
         {"HAFLINGER:Haflinger_frontHoof"}},
        {"s_kid",
         {"KID:KID_ear", "KID:KID_bodymerged", "KID:KID_head", "KID:KID_thigh"},
         {"KID:KID_frontlegcopy", "KID:KID_backThighBack", "KID:KID_backFootBack", "KID:KID_earBack"},
         0.1f,
         {"KID:KID_frontHooves", "KID:KID_marker_A"}},
    };
    for (const Case& c : cases) {
        open(c.scene);
        // Read after the scene opens and before the message, so that kept parts are compared with
        // their own starting tint.
        std::vector<eng::Color> before;
        for (const std::string& k : c.kept)
            before.push_back(tint(k));
        scripts().sendMessage(msg::Set_Body, kPaint);
        EXPECT_EQ(sprayer().tocolor, kPaint) << c.scene;
        for (const std::string& p : c.plain)
            expectColour(p, kPaint, c.scene);
        // The expected shade comes from the code under test; the two checks after the loop tie
        // that function to fixed numbers.
        const eng::Color shade = ChangeBodyColor::shade(kPaint, c.shade);
        for (const std::string& p : c.shaded)
            expectColour(p, shade, c.scene);
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(tint(c.kept[i]), before[i]) << c.scene << " " << c.kept[i];
    }
    EXPECT_EQ(ChangeBodyColor::shade(kPaint, 0.09f), kShade09);
    EXPECT_EQ(ChangeBodyColor::shade(kPaint, 0.1f), kShade10);
}

TEST_F(ChangeBodyColorTest, HoofLegAndWhiteSettersColourTheirPartAndItsBackLayer) {
    struct Case {
        const char* scene;
        const eng::Message* setter;
        const char* front;
        const char* back; // empty when the pony has none
    };
    // The back layers listed here take the 0.09 shade on all five ponies, including the four whose
    // body back layers use 0.1.
    const Case cases[] = {
        {"s_sporty", &msg::Set_FHoof, "SPORTY:SPORTY_frontHoof", "SPORTY:SPORTY_frontHoofBack"},
        {"s_sporty", &msg::Set_BHoof, "SPORTY:SPORTY_backHoof", "SPORTY:SPORTY_backHoofBack"},
        {"s_sporty", &msg::Set_BodyWhite, "SPORTY:SPORTY_thighWhite", "SPORTY:SPORTY_thighWhiteBack"},
        {"s_sporty", &msg::Set_BodyWhite, "SPORTY:SPORTY_bodyWhite", ""},
        {"s_girly", &msg::Set_BHoof, "GIRLY:GIRLY_backhoof", "GIRLY:GIRLY_backhoofBack"},
        {"s_girly", &msg::SetFLeg, "GIRLY:GIRLY_frontLegColour", "GIRLY:GIRLY_frontLegColourBack"},
        {"s_nerd", &msg::SetBLeg, "NERD:NERD_backfootColour", "NERD:NERD_backfootColour1"},
        {"s_halfinger", &msg::SetFLeg, "HAFLINGER:Haflinger_frontLegColour", "HAFLINGER:Haflinger_frontLegColourBack"},
        {"s_kid", &msg::Set_FHoof, "KID:KID_frontHooves", "KID:KID_frontHoovescopy"},
    };
    for (const Case& c : cases) {
        open(c.scene);
        scripts().sendMessage(*c.setter, kPaint);
        expectColour(c.front, kPaint, std::string(c.scene) + " " + std::string(c.setter->name));
        if (*c.back)
            expectColour(c.back, kShade09, std::string(c.scene) + " " + std::string(c.setter->name));
    }
    // The white patches are SPORTY's alone.
    open("s_girly");
    const eng::Color body = tint("GIRLY:GIRLY_body");
    scripts().sendMessage(msg::Set_BodyWhite, kPaint);
    // The colour is stored even on a pony without white patches; only the painting is left out.
    EXPECT_EQ(sprayer().tocolor, kPaint);
    EXPECT_EQ(tint("GIRLY:GIRLY_body"), body);
}

TEST_F(ChangeBodyColorTest, OnlyThePonysOwnRangeOfSpotsTakesTheSpray) {
    // Each scene also holds stand-ins named by the spot fields the pony leaves unset, so a pony that
    // tested spots beyond its range would colour them.
    const std::array<std::string, 9> defaults = {Pub_FindName::spot1, Pub_FindName::spot2, Pub_FindName::spot3,
                                                 Pub_FindName::spot4, Pub_FindName::spot5, Pub_FindName::spot6,
                                                 Pub_FindName::spot7, Pub_FindName::spot8, Pub_FindName::spot9};
    struct Case {
        const char* scene;
        int range;
    };
    const Case cases[] = {{"s_sporty", 9}, {"s_girly", 1}, {"s_nerd", 7}, {"s_halfinger", 0}, {"s_kid", 7}};
    for (const Case& c : cases) {
        ms::test::resetSession();
        // The builder holds defaults by reference, which works because the array outlives the loop
        // that opens the scenes.
        ms::test::registerPlayScene(world, c.scene, [&defaults] {
            for (const std::string& n : defaults)
                ms::content::makePicture(n, nullptr, {0, 30, 0}, {1, 1}, "");
        });
        open(c.scene);
        // Read again after opening, so these are the pony's own names together with the defaults
        // it left alone.
        const std::array<std::string, 9> names = {Pub_FindName::spot1, Pub_FindName::spot2, Pub_FindName::spot3,
                                                  Pub_FindName::spot4, Pub_FindName::spot5, Pub_FindName::spot6,
                                                  Pub_FindName::spot7, Pub_FindName::spot8, Pub_FindName::spot9};
        EXPECT_EQ(ChangeBodyColor::sprayedSpots(Pub_FindName::ponyscene), c.range) << c.scene;
        for (int k = 1; k <= 9; ++k) {
            const std::string& name = names[static_cast<std::size_t>(k - 1)];
            eng::Object* spot = eng::Object::find(name);
            if (!spot)
                continue;
            const eng::Color before = tint(name);
            // The collider's name is the spot's name with a suffix, and sprayCollider is called
            // directly, without a tap. With a range of 1, spot 1 takes the paint and spots 2 to 9
            // keep their tint; with a range of 0 none takes it.
            sprayer().sprayCollider(name + "_Collider", kPaint);
            if (k <= c.range)
                EXPECT_EQ(tint(name), kPaint) << c.scene << " spot " << k;
            else
                EXPECT_EQ(tint(name), before) << c.scene << " spot " << k;
        }
    }
}

TEST_F(ChangeBodyColorTest, SprayingBlackOnSportyLeavesItsBackLayersBelowZero) {
    openFadedIn();
    goToGroup(groups::ColourLab);
    d.seconds(2.0f);
    // The tool is asserted and not set, so going to the colour lab has to select the body spray
    // itself.
    ASSERT_EQ(NewPub::toolnum, tools::BodySpray);
    NewPub::select_color_body = eng::Color::black();
    d.tap(pointOn("SPORTY:SPORTY_Body_Collider"));
    // 0 - 0.09 in each colour channel: the shade is not clamped at zero, and alpha stays 1.
    const eng::Color below{-0.09f, -0.09f, -0.09f, 1.0f};
    for (const char* back : {"SPORTY:SPORTY_frontLegBack", "SPORTY:SPORTY_backFootBack", "SPORTY:SPORTY_thighBack",
                             "SPORTY:SPORTY_earBack"})
        expectColour(back, below, "black");
    expectColour("SPORTY:SPORTY_body", eng::Color::black(), "black");
    // The tap also makes the body spray's sound object. It is looked up right after the tap
    // because the object goes after two seconds.
    EXPECT_NE(obj(names::AudioWithFade).getComponent<usingtool>()->ChangeBodyColorAudio.get(), nullptr);
}

TEST_F(ChangeBodyColorTest, TheSprayActsOnlyOnATapOfAColourColliderWithTheBodySpray) {
    openFadedIn();
    goToGroup(groups::ColourLab);
    d.seconds(2.0f);
    NewPub::select_color_body = kPaint;
    const eng::Color body = tint("SPORTY:SPORTY_body");
    // A point known to meet the body's collider, so if the first tap paints nothing, the tool is
    // the reason.
    const eng::Vec2 onBody = pointOn("SPORTY:SPORTY_Body_Collider");
    // Another tool: nothing.
    NewPub::toolnum = tools::HairSpray;
    d.tap(onBody);
    EXPECT_EQ(tint("SPORTY:SPORTY_body"), body);
    // A tap beside the pony (the window of the stable): nothing, and no sound.
    NewPub::toolnum = tools::BodySpray;
    const eng::Vec2 size = eng::Camera::main()->targetSize();
    // 72% across and 80% up. The ray below proves that no colour collider lies there, so the tap
    // is a true miss.
    const eng::Vec2 beside{size.x * 0.72f, size.y * 0.8f};
    eng::RaycastHit hit;
    ASSERT_FALSE(eng::Physics::raycast(eng::Camera::main()->screenPointToRay({beside.x, beside.y, 0}), hit, 100.0f,
                                       layers::mask(layers::Colour)));
    d.tap(beside);
    EXPECT_EQ(tint("SPORTY:SPORTY_body"), body);
    // Neither the tap with the other tool nor the miss has left a body spray sound.
    EXPECT_EQ(obj(names::AudioWithFade).getComponent<usingtool>()->ChangeBodyColorAudio.get(), nullptr);
    // The front hoof.
    d.tap(pointOn("frontHoof_Collider"));
    expectColour("SPORTY:SPORTY_frontHoof", kPaint, "hoof");
    expectColour("SPORTY:SPORTY_frontHoofBack", kShade09, "hoof");
    EXPECT_EQ(tint("SPORTY:SPORTY_body"), body);
}

TEST_F(ChangeBodyColorTest, RestoringALookIsSilentExceptForTheBody) {
    struct Case {
        const eng::Message* setter;
        eng::Handle<eng::Object> usingtool::*sound;
    };
    // Hooves sound through ChangeafootColor, legs share the body's sound and spots use
    // changeColorAudio.
    const Case cases[] = {
        {&msg::Set_FHoof, &usingtool::ChangeafootColor},   {&msg::Set_BHoof, &usingtool::ChangeafootColor},
        {&msg::SetFLeg, &usingtool::ChangeBodyColorAudio}, {&msg::SetBLeg, &usingtool::ChangeBodyColorAudio},
        {&msg::Set_Spot1, &usingtool::changeColorAudio},   {&msg::Set_Spot9, &usingtool::changeColorAudio}};
    for (bool restoring : {true, false})
        for (const Case& c : cases) {
            open("s_girly");
            // Set between opening and sending: while isautoload is true, these setters must not
            // make a sound object.
            Pub_FindName::isautoload = restoring;
            scripts().sendMessage(*c.setter, kPaint);
            const usingtool& u = *obj(names::AudioWithFade).getComponent<usingtool>();
            EXPECT_EQ((u.*c.sound).get() != nullptr, !restoring) << c.setter->name << " restoring " << restoring;
            // The flag is static and would carry over into the next case or test.
            Pub_FindName::isautoload = false;
        }
}

TEST_F(ChangeBodyColorTest, TheGeometryGroupHandsTheColourToEachPartByItsRule) {
    open("s_nerd");
    eng::Object& head = obj("NERD:NERD_head");
    // needdark is set before the message, as the head applies its rule when the colour arrives.
    head.getComponent<Change_HeadColor>()->needdark = 2;
    scripts().sendMessage(msg::Set_Body, eng::Color{0.8f, 0.2f, 0.2f, 1});
    // With needdark at 2 the head is lightened unevenly: red goes from 0.8 to 1.0, while green and
    // blue go from 0.2 to 0.3. The body gets the same message and takes the colour as it is.
    expectColour("NERD:NERD_head", {1.0f, 0.3f, 0.3f, 1}, "lighter");
    expectColour("NERD:NERD_body", {0.8f, 0.2f, 0.2f, 1}, "unchanged");
}
