/*
 * Runs the hair tools in a small scene and checks what they cut, grab, play and leave behind. A
 * test picks the tool in NewPub::toolnum, queues pointer events at world points and steps a frame,
 * in which the components look at what lies under the pointer. CutHairs reports through the static
 * signals Cut, razor and Upmesh, and the fixture records them with strand name, position and time.
 * Nothing happens before frame() or runFor(), and a press stays held until a release, so one press
 * can serve several cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/MeshCollider.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CamHitHair.h"
#include "game/hair/CutHairs.h"
#include "game/hair/HairColliderHide.h"
#include "game/hair/TrailRend.h"
#include "game/hair/UpdateMesh.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

// One Cut or razor signal as received. The name is empty when the signal carried no strand.
struct CutEvent {
    std::string strand;
    float num;
    float time;
};

class Cutting : public HairScene {
  protected:
    void SetUp() override {
        HairScene::SetUp();
        // Empty templates are registered under the three sound paths. The registry outlasts a
        // test, so paths added earlier are skipped.
        for (const char* path : {"audiousingtools/6e_SCISSORsnip5", "audiousingtools/7a_SHAVERloopRUNNING",
                                 "audiousingtools/7b_SHAVERloopCUTTING"})
            if (!eng::Resources::templateExists(path))
                eng::Resources::addTemplate(path, [](eng::Object&) {});
        sound = &world.createObject(std::string(names::AudioWithFade)).addComponent<usingtool>();
        eng::Object& tools = world.createObject("HairTools");
        cutter = &tools.addComponent<CutHairs>();
        cutter->audioWithFade = &sound->object();
        tools.addComponent<UpdateMesh>();
        // Makes one handler for each list. The handler keeps a reference to the list, which
        // therefore has to outlive the connection.
        auto record = [this](std::vector<CutEvent>& into) {
            return [this, &into](eng::Object* s, float num) {
                into.push_back({s ? s->name() : "", num, world.time().time});
            };
        };
        cutLink = CutHairs::Cut.connect(record(cuts));
        razorLink = CutHairs::razor.connect(record(razors));
        meshLink = CutHairs::Upmesh.connect([this](eng::Object* s) { meshes.push_back(s ? s->name() : ""); });
    }

    // A flat target on the hair layer whose every point reads as ribbon coordinate u.
    eng::Object& target(const std::string& name, float u, Vec3 at = {0, 5, 0}) {
        eng::Object& o = world.createObject(name);
        o.setLayer(layers::Hair);
        o.setPosition(at);
        // The quad reaches one unit to each side of its centre, which decides how far off the
        // pointer may be and still touch it.
        eng::Mesh m = eng::Mesh::quad(2, 2);
        m.uv.assign(4, {u, 0.5f});
        o.addComponent<eng::MeshCollider>(m);
        return o;
    }

    usingtool* sound = nullptr;
    CutHairs* cutter = nullptr;
    std::vector<CutEvent> cuts, razors;
    std::vector<std::string> meshes;
    // These are declared after the lists they write to, so they are destroyed before them.
    eng::Connection cutLink, razorLink, meshLink;
};

} // namespace

TEST(CutPosition, RoundsToHundredthsWithTiesToEven) {
    struct Case {
        float u, c;
    };
    // Only exactly representable halves are real ties: 0.125 gives 12.5 and goes to the even 12,
    // while 0.375 gives 37.5 and goes to the even 38. 0.9249 gives 92.49 and simply rounds down.
    const Case cases[] = {{0.9249f, 0.92f}, {0.926f, 0.93f}, {0.116f, 0.12f}, {0.114f, 0.11f},
                          {0.125f, 0.12f},  {0.375f, 0.38f}, {0.0f, 0.0f},    {1.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(CutHairs::cutPosition(c.u), c.c) << c.u;
    // The results compare exactly with the thresholds written in single precision.
    EXPECT_FALSE(CutHairs::cutPosition(0.116f) < 0.12f);
    EXPECT_TRUE(CutHairs::cutPosition(0.9249f) <= 0.925f);
}

TEST_F(Cutting, ScissorsCutBetweenTheRootAndTheTipLimits) {
    struct Case {
        float u;
        bool cut;
        float c;
    };
    // The limits apply to the rounded position: 0.116 becomes 0.12 and is cut, while 0.114 becomes
    // 0.11 and is refused, with hairlength set to 0.12. At the tip 0.926 becomes 0.93, which is
    // over the limit but still stored.
    const Case cases[] = {{0.9249f, true, 0.92f}, {0.926f, false, 0.93f}, {0.116f, true, 0.12f},
                          {0.114f, false, 0.12f}, {0.5f, true, 0.5f},     {0.08f, false, 0.12f}};
    NewPub::toolnum = tools::Scissors;
    // The pointer goes down once and stays down, so each new target is tested by the frame that
    // follows its creation.
    press({0, 5, 0});
    for (const Case& c : cases) {
        eng::Object& t = target("t", c.u);
        cuts.clear();
        meshes.clear();
        frame();
        ASSERT_EQ(cuts.size(), c.cut ? 1u : 0u) << c.u;
        EXPECT_EQ(meshes.size(), cuts.size()) << c.u;
        if (c.cut) {
            EXPECT_FLOAT_EQ(cuts[0].num, c.c) << c.u;
        }
        EXPECT_FLOAT_EQ(cutter->hairlength, c.c) << c.u << ": the latest hit's position (0.12 when too near the root)";
        EXPECT_EQ(t.getComponent<eng::MeshCollider>() == nullptr, c.cut) << c.u << ": a cut strand loses its collider";
        // Refused targets still have their collider and would be hit again in the next case, so
        // each one is switched off.
        t.setActive(false);
    }
    EXPECT_TRUE(razors.empty());
}

TEST_F(Cutting, RazorReachesCloserToTheRoot) {
    struct Case {
        float u;
        bool cut;
    };
    // The razor still cuts at 0.079, where the scissors refuse even 0.114. Its limit towards the
    // tip falls between 0.925 and 0.926.
    const Case cases[] = {{0.079f, true}, {0.074f, false}, {0.925f, true}, {0.926f, false}, {0.1f, true}};
    NewPub::toolnum = tools::Razor;
    press({0, 5, 0});
    for (const Case& c : cases) {
        eng::Object& t = target("t", c.u);
        razors.clear();
        frame();
        EXPECT_EQ(razors.size(), c.cut ? 1u : 0u) << c.u;
        t.setActive(false);
    }
    EXPECT_TRUE(cuts.empty());
    EXPECT_NE(sound->CutHairToolAudio.get(), nullptr) << "the razor's cutting sound runs";
}

TEST_F(Cutting, EveryStrandUnderTheScissorsIsCutAtItsOwnPosition) {
    // The far quad lies behind this one as seen from the camera, yet both must be cut: a strand
    // does not shield those behind it.
    target("near", 0.3f, {0, 5, -1});
    target("far", 0.6f, {0.3f, 5, 1});
    // The quad spans x = 0.35 to 2.35, and the pointer is at x = 0. The quad named away starts at
    // x = 2 and stays out of reach.
    target("beside", 0.7f, {1.35f, 5, 0}); // its edge is within the sphere's 0.4
    target("away", 0.7f, {3, 5, 0});
    NewPub::toolnum = tools::Scissors;
    press({0, 5, 0});
    frame();
    ASSERT_EQ(cuts.size(), 3u);
    std::vector<std::string> names;
    // The order of the cuts is not part of the check, so each is turned into text such as "near
    // 0.30" and looked up. Four characters keep two decimals.
    for (const CutEvent& e : cuts)
        names.push_back(e.strand + " " + std::to_string(e.num).substr(0, 4));
    EXPECT_NE(std::find(names.begin(), names.end(), "near 0.30"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "far 0.60"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "beside 0.70"), names.end());
}

TEST_F(Cutting, ScissorsInTheAirSnipOnlyAboveTheToolbar) {
    NewPub::toolnum = tools::Scissors;
    press({0, 1, 0});
    frame();
    EXPECT_EQ(sound->CutHairAudio.get(), nullptr);
    // The pointer is still held and only its height changes, so the snip depends on where it is
    // and not on a new press.
    moveTo({0, 6, 0});
    frame();
    EXPECT_NE(sound->CutHairAudio.get(), nullptr);
}

TEST_F(Cutting, RazorIsSilentAndIdleWhileTheToolbarTurnsItsPage) {
    target("t", 0.5f);
    NewPub::toolnum = tools::Razor;
    Pub_FindName::toolBarIsChange = true;
    press({5, 8, 0}); // in the air: normally the running sound starts
    frame();
    moveTo({0, 5, 0});
    frame();
    EXPECT_TRUE(razors.empty());
    EXPECT_EQ(sound->ToolAudio.get(), nullptr);
    // The same two moves are repeated without a new press, so the flag alone accounts for the
    // different result.
    Pub_FindName::toolBarIsChange = false;
    moveTo({5, 8, 0});
    frame();
    EXPECT_NE(sound->ToolAudio.get(), nullptr);
    moveTo({0, 5, 0});
    frame();
    EXPECT_EQ(razors.size(), 1u);
}

TEST_F(Cutting, StrandIsCutAgainOnlyOnceItsColliderIsBack) {
    eng::Object& s = strand("s", {0, 5, 0}, {{0, -1.8667f}, {0, 1.8667f}, {0, -5.6f}, 0.7f});
    frame();
    shaping(s).AddM();
    NewPub::toolnum = tools::Scissors;
    // The press is 1.4 below the root at y = 5, a quarter of the strand's 5.6.
    press({0, 3.6f, 0});
    world.runFor(0.5f, 0.01f);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_NEAR(cuts[0].num, 0.26f, 0.011f); // point 5 of 20 (t 0.25) is u 5/19
    // The pointer is held throughout, so the gap shows how long the strand stays without a
    // collider: at least 0.2 seconds, with 0.03 allowed for the steps of 0.01. The small slack
    // absorbs rounding in the summed time.
    EXPECT_GE(cuts[1].time - cuts[0].time, 0.2f - 1e-4f);
    EXPECT_LE(cuts[1].time - cuts[0].time, 0.23f);
    // The second cut was tested against the shortened strand (1.575 long), so it lies further out.
    EXPECT_GT(cuts[1].num, 0.8f);
    // The bound is about 0.169, so the second cut must have shortened the strand below what the
    // first one left.
    EXPECT_LT(model(s).hairlength, 0.7f * 0.26f * 0.93f);
}

TEST_F(Cutting, CombAndBrushGrabTheHandleTheySweepOver) {
    camera->object().addComponent<CamHitHair>();
    eng::Object& s = strand("s", {0, 5, 0}, {{0, -1.8667f}, {0, 1.8667f}, {0, -5.6f}, 0.7f});
    // This box is on the handles' layer and under the same strand but has another name, so only
    // the name can rule it out.
    eng::Object& odd = world.createObject("other", &s);
    odd.setLayer(layers::Control);
    odd.addComponent<eng::BoxCollider>(Vec3{}, Vec3{1, 1, 1});
    frame();
    HairShaping& h = shaping(s);
    // The list holds cp0 to cp4 in order. Grabbing cp2 sets controlp2, while grabbing cp4 sets
    // controlp3.
    const Vec3 cp2 = model(s).cubes[2]->position();
    const Vec3 cp4 = model(s).cubes[4]->position();

    NewPub::toolnum = tools::Scissors; // no grabbing with the scissors
    press(cp2);
    frame();
    EXPECT_FALSE(h.controlp2);
    release(cp2);
    frame();

    NewPub::toolnum = tools::Comb;
    press(cp2);
    frame();
    EXPECT_TRUE(h.controlp2);
    release(cp2);
    frame();
    EXPECT_FALSE(h.controlp2);

    NewPub::toolnum = tools::Brush;
    // Both boxes now lie under the pointer, so the search must go on past the wrong name to reach
    // cp4.
    odd.setPosition(cp4);
    press(cp4);
    frame();
    EXPECT_TRUE(h.controlp3) << "the brush grabs too; other names under it are skipped";
    EXPECT_FALSE(h.controlp2);
}

TEST_F(Cutting, HandleCollidersAreOnOnlyForCombAndBrush) {
    eng::Object& s = strand("s", {0, 5, 0}, {{0, -1}, {0, 1}, {0, -3}, 0.7f});
    s.addComponent<HairColliderHide>();
    frame();
    // Collects the enabled flags in child order, which gives cp1, cp2, cp4. The markers cp0 and
    // cp3 have no box and are left out, although childcount includes them.
    auto boxes = [&] {
        std::vector<bool> on;
        for (eng::Object* c : s.children())
            if (auto* b = c->getComponent<eng::BoxCollider>())
                on.push_back(b->enabled());
        return on;
    };
    EXPECT_EQ(s.getComponent<HairColliderHide>()->childcount, 5);
    struct Case {
        int tool;
        bool on;
    };
    // The list alternates between off and on, so each case after the first needs a real switch.
    for (const Case c : {Case{tools::Shampoo, false}, Case{tools::Comb, true}, Case{tools::Scissors, false},
                         Case{tools::Brush, true}, Case{tools::Razor, false}}) {
        NewPub::toolnum = c.tool;
        frame();
        EXPECT_EQ(boxes(), std::vector<bool>(3, c.on)) << c.tool;
    }
    // The first handle stands for all: with it already off, a stray collider is left alone.
    s.findChild("cp2")->getComponent<eng::BoxCollider>()->setEnabled(true);
    frame();
    EXPECT_EQ(boxes(), (std::vector<bool>{false, true, false}));
}

TEST_F(Cutting, TrailFollowsTheScissorsOverThePlayArea) {
    eng::Object& trail = world.createObject("trail");
    trail.addComponent<TrailRend>();
    NewPub::toolnum = tools::Scissors;
    press({3, 6, 0});
    frame();
    // The trail takes x and y from the pointer and sits at z = -42, which is 8 units in front of
    // the camera at z = -50.
    expectNear(trail.position(), {3, 6, -42}, 1e-3f);
    moveTo({3, 1, 0});
    frame();
    expectNear(trail.position(), {3, 6, -42}, 1e-3f, "over the toolbar it stays");
    NewPub::toolnum = tools::Comb;
    moveTo({-2, 7, 0});
    frame();
    expectNear(trail.position(), {3, 6, -42}, 1e-3f, "other tools leave it");
}
