/*
 * Exercises the strand model from curve to screen: its control vectors are sampled into vec, which
 * feeds the ribbon's points and the five markers. Style messages change hairtexture_state (0
 * loose, 1 braid, 2 small knots), hairtexturenumber and hairlength, and the strand material's
 * texture, tiling and offset are checked against these. The spray and shampoo tests set the static
 * tool number, press at a world point and look at what a frame did to the points or markers. Tests
 * that need textures publish them before creating the strand, and a frame runs before the results
 * are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/Bezier.h"
#include "game/hair/HairMessages.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

// A straight strand hanging down 3 units at constant speed: sample k lies 0.15 k below the root.
const Controls kStraight{{0, -1}, {0, 1}, {0, -3}, 0.7f};

// Adds access to the strand's own material and a sound player to the shared hair scene.
class StrandModel : public HairScene {
  protected:
    // Dereferences the pointer without a check, so the tests call it only after a frame has run.
    eng::Material& mat(eng::Object& s) { return *model(s).strandMaterial(); }

    // A sound player whose sounds are empty templates, so each play leaves a sound object behind.
    usingtool& soundPlayer() {
        // Templates may already be registered by an earlier test in the same process, so each path
        // is added only if it is missing.
        for (const char* path :
             {"audiousingtools/9_CURLINGhair", "audiousingtools/10_STRAIGHTENINGhair", "audiousingtools/11_Braiding",
              "audiousingtools/12_RUBBERcaps", "audiousingtools/14_HAIRcolourSpray", "audiousingtools/8_HAIRgrow"})
            if (!eng::Resources::templateExists(path))
                eng::Resources::addTemplate(path, [](eng::Object&) {});
        return world.createObject(std::string(names::AudioWithFade)).addComponent<usingtool>();
    }
};

} // namespace

TEST_F(StrandModel, EachFrameSamplesTheCurveIntoPointsMeshAndMarkers) {
    const Controls c{{-0.6f, 0.8f}, {0.4f, 1.5f}, {-1.2f, -4.5f}, 0.7f};
    eng::Object& s = strand("s", {2, 3, 0}, c);
    frame();
    frame();
    CBezier& b = model(s);
    // The reference curve takes the same vectors with z = 0 and the root at the origin; p2 is
    // relative to the end, as in the model.
    Bezier ref({0, 0, 0}, {c.p1, 0}, {c.p2, 0}, {c.p3, 0});
    // Twenty steps of t = 1/20 give 21 samples, with index 20 at the end of the curve.
    ASSERT_EQ(b.vec.size(), 21u);
    for (int i = 1; i <= 20; ++i)
        expectNear(b.vec[static_cast<std::size_t>(i)], ref.GetPointAtTime(i / 20.0f), 1e-5f,
                   "sample " + std::to_string(i));
    // The ribbon thus starts a little beyond the root. On kStraight, vec[1] = (0, -0.15) would
    // give vec[0] = (0, 0.15).
    expectNear(b.vec[0], b.vec[1] * -1.0f, 1e-6f, "the first sample mirrored through the root");
    expectNear(b.vec[20], {c.p3, 0}, 1e-4f, "the end is computed");

    const CustomLineRenderer& l = ribbon(s);
    ASSERT_EQ(l.m_Points.size(), 20u) << "the end point is not drawn";
    for (int i = 0; i < 20; ++i)
        expectNear(l.m_Points[static_cast<std::size_t>(i)].position, b.vec[static_cast<std::size_t>(i)], 1e-5f);
    EXPECT_FLOAT_EQ(l.m_Points[7].width, 1.65f);

    // The markers do not sit at even intervals: the first gaps are 4 samples and the last two are
    // 5. None sits on sample 0 or 20.
    const int samples[5] = {1, 5, 9, 14, 19};
    for (int m = 0; m < 5; ++m)
        expectNear(b.cubes[static_cast<std::size_t>(m)]->localPosition(), b.vec[static_cast<std::size_t>(samples[m])],
                   1e-5f, "marker " + std::to_string(m));
}

TEST_F(StrandModel, UpdateVecResamplesWithoutMarkersOrMirroring) {
    eng::Object& s = strand("s", {0, 0, 0}, kStraight);
    frame();
    CBezier& b = model(s);
    // The setters change only the control values; vec keeps the old curve until UpdateVec or a
    // frame samples it again.
    b.setP3({0, -6});
    b.setP2({0, 2});
    // A value the curve cannot produce, so any write to vec[0] would show.
    b.vec[0] = {5, 5, 5};
    const Vec3 marker = b.cubes[0]->localPosition();
    b.UpdateVec();
    expectNear(b.vec[20], {0, -6, 0});
    expectNear(b.vec[0], {5, 5, 5}, kTol, "vec[0] is left alone");
    expectNear(b.cubes[0]->localPosition(), marker, kTol, "markers stay");
    // The ribbon is refilled from vec, including the untouched first entry, so the odd value turns
    // up as its first point.
    expectNear(ribbon(s).m_Points[0].position, {5, 5, 5});
}

TEST_F(StrandModel, TextureTilingIsAStepFunctionOfLength) {
    struct Case {
        float length, scalex;
    };
    // The cases sit on both sides of each edge. The first edge belongs to the lower step (0.2
    // gives 0.2), the later ones to the upper step (0.4 gives 0.6, 0.8 gives 1).
    const Case cases[] = {{0.05f, 0.2f}, {0.2f, 0.2f}, {0.21f, 0.4f}, {0.39f, 0.4f}, {0.4f, 0.6f},
                          {0.59f, 0.6f}, {0.6f, 0.8f}, {0.79f, 0.8f}, {0.8f, 1.0f},  {1.2f, 1.0f}};
    eng::Object& s = strand("s", {0, 0, 0}, kStraight);
    frame();
    for (const Case& c : cases) {
        model(s).hairlength = c.length;
        s.sendMessage(msg::ChangeHairTexture);
        EXPECT_FLOAT_EQ(model(s).scalex, c.scalex) << c.length;
        // The offset is derived from the same step: a length of 0.21 gives scale 0.4 and offset
        // (1, 0.6). The vertical scale stays at 0.2.
        expectNear(mat(s).mainTextureOffset(), {1.0f, 1.0f - c.scalex}, 1e-6f);
        expectNear(mat(s).mainTextureScale(), {c.scalex, 0.2f}, 1e-6f);
    }
}

TEST_F(StrandModel, EachStrandOwnsItsMaterial) {
    eng::Object& a = strand("a", {0, 0, 0}, kStraight);
    eng::Object& b = strand("b", {1, 0, 0}, kStraight);
    frame();
    ASSERT_NE(model(a).strandMaterial(), nullptr);
    EXPECT_NE(model(a).strandMaterial(), model(b).strandMaterial());
    // The public material is the shared source; strandMaterial() is the strand's own. Tiling
    // written to the shared one would change all strands that use it.
    EXPECT_NE(model(a).strandMaterial(), model(a).material.get());
    model(a).hairlength = 0.3f;
    model(a).ChangeHairTexture();
    // Strand b still has the tiling for its own length of 0.7, which is 0.8, although a was just
    // tiled for 0.3.
    EXPECT_FLOAT_EQ(mat(b).mainTextureScale().x, 0.8f);
    EXPECT_FLOAT_EQ(model(a).material->mainTextureScale().x, 1.0f) << "the shared material is not touched";
}

TEST_F(StrandModel, TilingOnTheSmallKnotsTextureGoesBackToStraightHair) {
    publishTextures();
    eng::Object& s = strand("s", {0, 0, 0}, kStraight);
    frame();
    model(s).ChangeHairKnotSmall();
    // Small knots set the length to 0.2, so it has to be changed afterwards for the tiling to pick
    // the 0.6 step.
    model(s).hairlength = 0.5f;
    model(s).ChangeHairTexture();
    EXPECT_EQ(mat(s).mainTexture(), loose[0]);
    expectNear(mat(s).mainTextureScale(), {0.6f, 0.2f});
    expectNear(mat(s).mainTextureOffset(), {0, 0}, kTol, "the offset stays until the next tiling");
    // The first call only left the knots: it changed texture and scale. With loose hair showing,
    // this second call also writes the offset, 1 - 0.6 = 0.4 in y.
    model(s).ChangeHairTexture();
    expectNear(mat(s).mainTextureOffset(), {1.0f, 0.4f});
}

TEST_F(StrandModel, WaveAndStraighteningIronsStepThroughTheListAndStopAtItsEnds) {
    // Three textures make 2 the highest number. The repeated 2 and the repeated 0 in the steps are
    // the attempts to go past either end.
    publishTextures(3);
    eng::Object& s = strand("s", {0, 0, 0}, kStraight);
    frame();
    CBezier& b = model(s);
    struct Step {
        const eng::Message* iron;
        int number;
    };
    const Step steps[] = {{&msg::ChangeHairMat, 1},     {&msg::ChangeHairMat, 2},     {&msg::ChangeHairMat, 2},
                          {&msg::ChangeHairMatBack, 1}, {&msg::ChangeHairMatBack, 0}, {&msg::ChangeHairMatBack, 0},
                          {&msg::ChangeHairMat, 1}};
    for (const Step& st : steps) {
        s.sendMessage(*st.iron);
        EXPECT_EQ(b.hairtexturenumber, st.number) << st.iron->name;
        EXPECT_EQ(b.hairtexture_state, 0);
        EXPECT_EQ(mat(s).mainTexture(), loose[static_cast<std::size_t>(st.number)]) << st.iron->name;
        // Without these frames the next iron message would fall within the lock and leave the
        // number unchanged.
        frames(2); // past the 0.01 s lock
    }
}

TEST_F(StrandModel, AnIronStepWithinItsLockChangesNothingButStillSounds) {
    publishTextures();
    usingtool& sound = soundPlayer();
    eng::Object& s = strand("s", {0, 0, 0}, kStraight);
    frame();
    model(s).ChangeHairMat();
    // The second call comes in the same frame, so the lock set by the first one stops the number
    // at 1.
    model(s).ChangeHairMat();
    EXPECT_EQ(model(s).hairtexturenumber, 1);
    EXPECT_TRUE(model(s).hairwait1);
    ASSERT_NE(sound._ChangeHairMat.get(), nullptr);
    sound._ChangeHairMat.reset(); // still locked: the sound is asked for again all the same
    model(s).ChangeHairMat();
    EXPECT_NE(sound._ChangeHairMat.get(), nullptr);
    EXPECT_EQ(model(s).hairtexturenumber, 1);
    // 0.02 s outlasts the 0.01 s lock, so hairwait1 is cleared and the next call may step on to 2.
    world.runFor(0.02f, 0.005f);
    EXPECT_FALSE(model(s).hairwait1);
    model(s).ChangeHairMat();
    EXPECT_EQ(model(s).hairtexturenumber, 2);
}

TEST_F(StrandModel, NoStyleSoundPlaysWhileALookIsRestored) {
    publishTextures();
    usingtool& sound = soundPlayer();
    eng::Object& s = strand("s", {0, 0, 0}, kStraight);
    frame();
    // This static flag marks a look being restored. It is set back below, both for the last check
    // and so as not to stay on.
    Pub_FindName::isautoload = true;
    model(s).ChangeHairMat();
    // Lets the lock run out, so the step back is silent because of the flag and not because it was
    // refused.
    frames(2);
    model(s).ChangeHairMatBack();
    model(s).ChangeHairKnot();
    model(s).ChangeHairKnotSmall();
    EXPECT_EQ(sound._ChangeHairMat.get(), nullptr);
    EXPECT_EQ(sound._ChangeHairMatBack.get(), nullptr);
    EXPECT_EQ(sound._ChangeHairKnot.get(), nullptr);
    EXPECT_EQ(sound._ChangeHairKnotSmall.get(), nullptr);
    Pub_FindName::isautoload = false;
    // The same call now makes a sound, which shows that the player is connected and that the empty
    // results above came from the flag.
    model(s).ChangeHairKnot();
    EXPECT_NE(sound._ChangeHairKnot.get(), nullptr);
}

TEST_F(StrandModel, WaveIronOnABraidShowsTheNextLooseTextureWhenThereIsOne) {
    // A braid sets the number to 1, so the iron looks for texture 2. A list of three has it; a
    // list of two ends at 1.
    for (int count : {3, 2}) {
        publishTextures(count);
        eng::Object& s = strand("s" + std::to_string(count), {0, 0, 0}, kStraight);
        frame();
        model(s).ChangeHairKnot();
        ASSERT_EQ(model(s).hairtexturenumber, 1);
        model(s).ChangeHairMat();
        // The state returns to loose in both cases, even when no further texture exists and the
        // braid texture stays.
        EXPECT_EQ(model(s).hairtexture_state, 0);
        if (count == 3) {
            EXPECT_EQ(mat(s).mainTexture(), loose[2]);
            EXPECT_EQ(model(s).hairtexturenumber, 2);
        } else {
            EXPECT_EQ(mat(s).mainTexture(), braid) << "the braid stays on screen";
            EXPECT_EQ(model(s).hairtexturenumber, 1);
        }
    }
}

TEST_F(StrandModel, BraidingAShortStrandPushesItsEndsOutAndRunsTheLimits) {
    publishTextures();
    // Length 0.2 is below the 0.25 a braid needs, which triggers both the lengthening and the
    // push.
    eng::Object& s = strand("s", {0, 0, 0}, {{0, -0.5f}, {0.1f, 0.2f}, {0.4f, -0.3f}, 0.2f});
    frame();
    CBezier& b = model(s);
    s.sendMessage(msg::ChangeHairKnot);
    EXPECT_EQ(b.hairtexture_state, 1);
    EXPECT_EQ(b.hairtexturenumber, 1);
    EXPECT_EQ(mat(s).mainTexture(), braid);
    EXPECT_FLOAT_EQ(b.hairlength, 0.25f);
    // Length 0.2 tiles at 0.2, while the new length 0.25 would give 0.4. The tiling is therefore
    // done before the length is raised.
    expectNear(mat(s).mainTextureScale(), {0.2f, 0.2f}, kTol, "tiled for the length before the push");
    // p1 (0, -0.5) moves 0.2 away from zero per component: (0.2, -0.7), within 3 L = 0.75.
    expectNear(b.p1(), {0.2f, -0.7f});
    // p3 (0.4, -0.3) -> (1.6, -1.5), inside 9 L = 2.25.
    expectNear(b.p3(), {1.6f, -1.5f});
    // The limits ran: |p2 + p3| is at most 6 L = 1.5 and p2 within +-0.75.
    EXPECT_LE((b.p2() + b.p3()).length(), 1.5f + kTol);
    // The end alone is about 2.19 long, so the handle has to lean back by at least 0.69 to bring
    // the sum within 1.5, and 0.75 per component leaves room for that.
    EXPECT_LE(std::fabs(b.p2xsl), 0.75f + kTol);

    // A strand of length 0.25 or more keeps its control values.
    eng::Object& t = strand("t", {1, 0, 0}, {{0.3f, -0.4f}, {0.1f, 0.5f}, {0.5f, -2.0f}, 0.25f});
    // 0.25 is the boundary itself and does not count as short. p1 (length 0.5) and p3 (about 2.06)
    // also lie within their limits of 0.75 and 2.25, so neither is scaled.
    frame();
    model(t).ChangeHairKnot();
    expectNear(model(t).p1(), {0.3f, -0.4f});
    expectNear(model(t).p3(), {0.5f, -2.0f});
}

TEST_F(StrandModel, SmallKnotsSetTheKnotPose) {
    publishTextures();
    // Starting values far from the knot pose show that the pose replaces them instead of adjusting
    // them.
    eng::Object& s = strand("s", {0, 0, 0}, {{-1, 2}, {0.5f, 1}, {-2, -5}, 0.7f});
    frame();
    s.sendMessage(msg::ChangeHairKnotSmall);
    CBezier& b = model(s);
    EXPECT_EQ(b.hairtexture_state, 2);
    EXPECT_EQ(b.hairtexturenumber, 1);
    EXPECT_FLOAT_EQ(b.hairlength, 0.2f);
    // The pose is then held to the limits of L 0.2: |p1| <= 0.6, |p2 + p3| <= 1.2, |p3| <= 1.8.
    expectNear(b.p1(), Vec2{0.016f, 0.6f} * (0.6f / Vec2{0.016f, 0.6f}.length()));
    // The pose's end (0.2, 1.79) is about 1.801 long, just over 9 L = 1.8, so it is scaled back
    // slightly; the first handle is handled the same way at 0.6.
    expectNear(b.p3(), Vec2{0.2f, 1.79f} * (1.8f / Vec2{0.2f, 1.79f}.length()));
    EXPECT_LE((b.p2() + b.p3()).length(), 1.2f + kTol);
    EXPECT_EQ(mat(s).mainTexture(), knots);
    // Small knots show the whole texture once, unlike loose hair and braids, whose tiling depends
    // on the length.
    expectNear(mat(s).mainTextureScale(), {1, 1});
    expectNear(mat(s).mainTextureOffset(), {0, 0});
}

TEST_F(StrandModel, RestoringATextureStateReappliesIt) {
    publishTextures();
    eng::Object& s = strand("s", {0, 0, 0}, kStraight);
    frame();
    CBezier& b = model(s);
    // State and number are written directly, as plain values; nothing on screen changes until the
    // message applies them.
    b.hairtexture_state = 0;
    b.hairtexturenumber = 3;
    const Vec2 scale = mat(s).mainTextureScale();
    s.sendMessage(msg::ChangeHairMat_Auto);
    EXPECT_EQ(mat(s).mainTexture(), loose[3]);
    expectNear(mat(s).mainTextureScale(), scale, kTol, "no tiling change");

    b.hairtexture_state = 1;
    s.sendMessage(msg::ChangeHairMat_Auto);
    // The number is still 3 here, so the braid texture is chosen by the state alone.
    EXPECT_EQ(mat(s).mainTexture(), braid);

    b.hairtexture_state = 2;
    s.sendMessage(msg::ChangeHairMat_Auto);
    EXPECT_EQ(mat(s).mainTexture(), knots);
    // Restoring small knots also runs the length change, so the 0.7 the strand was made with is
    // replaced.
    EXPECT_FLOAT_EQ(b.hairlength, 0.2f);

    b.hairtexture_state = 7;
    s.sendMessage(msg::ChangeHairMat_Auto);
    EXPECT_EQ(mat(s).mainTexture(), knots) << "an unknown state changes nothing";

    // Capturing starts only now, so the single warning counted below belongs to the number that is
    // out of range.
    eng::LogCapture log;
    b.hairtexture_state = 0;
    b.hairtexturenumber = 9;
    s.sendMessage(msg::ChangeHairMat_Auto);
    // Number 9 is brought back to 4, the last texture in the list, and the corrected value is
    // stored in the model.
    EXPECT_EQ(b.hairtexturenumber, 4);
    EXPECT_EQ(mat(s).mainTexture(), loose[4]);
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
}

TEST_F(StrandModel, StartColoursEveryPointWithThePonysNaturalColour) {
    struct Case {
        int pony;
        Color colour;
    };
    const Case cases[] = {{1, {0.8f, 0.2f, 0.2f, 1}},   {2, {0.2784f, 0.1333f, 0.137f, 1}}, {3, {0.2f, 0.2f, 0.2f, 1}},
                          {4, {1, 0.945f, 0.8196f, 1}}, {5, {1, 0.5333f, 0.1765f, 1}},      {0, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        // The pony has to be set before the strand's first frame, because the colour is picked
        // when the strand starts. Pony 0 has no colour of its own and gets white.
        Pub_FindName::ponyscene = c.pony;
        eng::Object& s = strand("pony" + std::to_string(c.pony), {0, 0, 0}, kStraight);
        frame();
        const auto& colours = ribbon(s).colors;
        // Two colours for each of the 20 drawn points.
        ASSERT_EQ(colours.size(), 40u);
        for (const Color& col : colours)
            expectNear(col, c.colour, 1e-4f, "pony " + std::to_string(c.pony));
    }
}

TEST_F(StrandModel, HairSprayBlendsPointsByDistance) {
    eng::Object& s = strand("s", {0, 4, 0}, kStraight);
    soundPlayer();
    frame();
    // Tool and colour must be in place before the press, since the next frame already sprays with
    // them.
    NewPub::toolnum = tools::HairSpray;
    NewPub::select_color_hairs = {1, 0, 0, 1};
    // Aim at sample 5 (0.75 below the root); its neighbours lie 0.15 apart.
    const Vec3 aim{0, 4 - 0.75f, 0};
    press(aim);
    // Exactly one frame, because the expected weights describe a single blend from the white
    // starting colour.
    frame();
    const auto& pts = ribbon(s).m_Points;
    struct Case {
        int point;
        float weight;
    };
    // d <= 0.1 gives 0.75, further out 0.75 - d; from 0.75 on nothing changes.
    const Case cases[] = {{5, 0.75f}, {4, 0.6f},  {6, 0.6f},  {3, 0.45f}, {7, 0.45f}, {2, 0.3f},
                          {1, 0.15f}, {9, 0.15f}, {10, 0.0f}, {11, 0.0f}, {0, 0.0f}};
    for (const Case& c : cases) {
        // Blending white towards red leaves red at 1 and lowers green and blue by the weight:
        // point 4, 0.15 away, gets 0.6 and ends at (1, 0.4, 0.4).
        const Color want{1, 1 - c.weight, 1 - c.weight, 1};
        expectNear(pts[static_cast<std::size_t>(c.point)].color, want, 1e-3f, "point " + std::to_string(c.point));
    }
}

TEST_F(StrandModel, HairSprayWeightJustOutsideTheCoreIsPointSixFive) {
    eng::Object& s = strand("s", {0, 4, 0}, kStraight);
    frame();
    NewPub::toolnum = tools::HairSpray;
    NewPub::select_color_hairs = {0, 0, 0, 1};
    // A sideways offset puts point 5 just beyond the 0.1 core without making another point the
    // nearest.
    press({0.1001f, 4 - 0.75f, 0});
    frame();
    // Point 5 at 0.1001: 0.75 - 0.1001; the core weight would have been 0.75.
    EXPECT_NEAR(ribbon(s).m_Points[5].color.r, 1.0f - (0.75f - 0.1001f), 2e-3f);
}

TEST_F(StrandModel, ShampooHangsAtMostTwoFoamBlobsOnAMarker) {
    eng::Object& s = strand("s", {0, 4, 0}, kStraight);
    if (!eng::Resources::templateExists("test/foam"))
        eng::Resources::addTemplate("test/foam", [](eng::Object& root) { root.setLocalEulerAngles({0, 0, 30}); });
    const eng::Object* foam = eng::Resources::loadTemplate("test/foam");
    // All slots get the same template, so the result does not depend on which slot a blob is taken
    // from.
    for (auto& slot : model(s).shampooprefabs)
        slot = foam;
    frame();
    NewPub::toolnum = tools::Shampoo;
    // Marker 1 follows sample 5, so it hangs at (0, 3.25).
    eng::Object* marker = model(s).cubes[1].get(); // sample 5, 0.75 below the root
    press(marker->position());
    frame();
    EXPECT_EQ(marker->childCount(), 1);
    // The blob sits at the marker in x and y but at a fixed depth of -39; the tolerance leaves
    // room for a small offset.
    expectNear(marker->child(0)->position(), {marker->position().x, marker->position().y, -39.0f}, 0.051f * 1.5f);
    // Three more frames of shampooing add only one blob, which shows the limit of two per marker.
    frames(3);
    EXPECT_EQ(marker->childCount(), 2);
    // Marker 4 is on sample 19, 2.1 below the pointer.
    EXPECT_EQ(model(s).cubes[4]->childCount(), 0) << "markers out of reach get none";
    // Once the pointer is far away, the marker drops back from two blobs to one, not to none.
    moveTo({6, 8, 0});
    frames(2);
    EXPECT_EQ(marker->childCount(), 1);
}
