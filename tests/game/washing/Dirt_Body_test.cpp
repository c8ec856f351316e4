/*
 * Checks how a dirt patch loses its stages to a held sponge, to water messages and to a restored
 * stage number. A helper builds the patch with its collider and stage quads and enters it in
 * NewPub::finddirt. Each test then drives the component by pointer, message or direct call and
 * compares num_show with what follows from it. Tool and registries are shared with the component
 * through NewPub, so a test sets them before the frame or call that should see them.
 */
#include "game/washing/Dirt_Body.h"

#include "engine/physics/BoxCollider.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "tests/game/washing/WashScene.h"

namespace {

class DirtBodyTest : public washtest::WashScene {
  protected:
    // A patch of `stages` stages centred at `at`, registered like the scene's set-up does.
    Dirt_Body& patch(const std::string& name, eng::Vec2 at, int stages = 4) {
        eng::Object& p = world.createObject(name);
        p.setTag(tags::dirt_collider_tag);
        p.setPosition({at.x, at.y, -1.0f});
        // box follows the patch made last, so with several patches in a test only the newest
        // collider can be checked through it.
        box = &p.addComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{2.4f, 1.7f, 0.1f});
        auto& d = p.addComponent<Dirt_Body>();
        for (int i = 0; i < stages; ++i) {
            eng::Object& s = quad(name + "_stage" + std::to_string(i), {at.x, at.y, -1.0f}, &p);
            s.setActive(i == 0);
            d.dirtgm.emplace_back(&s);
        }
        NewPub::finddirt.push_back({&p});
        return d;
    }
    // Index of the one stage shown, -1 for none, -2 for several.
    static int shownStage(const Dirt_Body& d) {
        int shown = -1;
        // The first active stage gives its index; a second turns the result into -2, and further
        // ones leave it there.
        for (std::size_t i = 0; i < d.dirtgm.size(); ++i)
            if (d.dirtgm[i]->activeSelf())
                shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    static bool registered(const std::string& name) {
        // The match is by name, so patches that a test must tell apart need different names.
        for (const auto& e : NewPub::finddirt)
            if (e.dirt && e.dirt->name() == name)
                return true;
        return false;
    }
    eng::BoxCollider* box = nullptr;
};

TEST_F(DirtBodyTest, HeldSpongeCleansAtFirstContactThenOneStagePerStepAndFinallyLeaves) {
    Dirt_Body& d = patch("GIRLY:dirt_01", {2, 10});
    NewPub::toolnum = tools::Sponge;
    press({2, 10});
    frame();
    EXPECT_EQ(d.num_show, 1) << "the first contact shows stage 1 at once";
    EXPECT_EQ(shownStage(d), 1);

    seconds(0.1f);
    EXPECT_EQ(d.num_show, 1) << "no timed step before 0.15 s";
    seconds(0.1f);
    EXPECT_EQ(d.num_show, 2);
    EXPECT_EQ(shownStage(d), 2);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(registered("GIRLY:dirt_01"));

    // This reaches 0.6 s after the first contact: the steps at 0.15, 0.30 and 0.45 s take num_show
    // from 1 to 4. Index 4 is past the last stage, 3, so none is shown.
    seconds(0.4f);
    EXPECT_EQ(d.num_show, 4) << "three timed steps make the patch clean";
    EXPECT_EQ(shownStage(d), -1);
    EXPECT_FALSE(box->enabled()) << "a clean patch switches its collider off";
    EXPECT_FALSE(registered("GIRLY:dirt_01"));
}

TEST_F(DirtBodyTest, SpongeOnAnotherPatchOrWithAnotherToolLeavesThisOneAlone) {
    Dirt_Body& near = patch("GIRLY:dirt_01", {2, 10});
    Dirt_Body& other = patch("GIRLY:dirt_02", {8, 10});
    NewPub::toolnum = tools::Sponge;
    press({8, 10});
    frame();
    EXPECT_EQ(near.num_show, 0);
    EXPECT_EQ(other.num_show, 1);

    // The tool changes before the pointer moves, so no frame sees the sponge over the first patch.
    NewPub::toolnum = tools::Shampoo;
    moveTo({2, 10});
    seconds(0.5f);
    EXPECT_EQ(near.num_show, 0) << "only the sponge scrubs";
}

TEST_F(DirtBodyTest, WaterWashesAtMostOneStagePerLockTime) {
    Dirt_Body& d = patch("GIRLY:dirt_01", {2, 10});
    frame();
    for (int i = 0; i < 5; ++i)
        d.object().sendMessage(msg::ShowNext_Water);
    EXPECT_EQ(d.num_show, 1);
    EXPECT_TRUE(d.needwait);
    seconds(0.1f);
    d.ShowNext_Water();
    EXPECT_EQ(d.num_show, 1) << "still locked 0.1 s later";
    // The refused call at 0.1 s must not restart the lock: if it did, the patch would stay locked
    // until 0.25 s and the call at 0.17 s would fail too.
    seconds(0.07f);
    d.ShowNext_Water();
    EXPECT_EQ(d.num_show, 2) << "open again after 0.15 s";
}

TEST_F(DirtBodyTest, RestoredStageSetsPictureColliderAndRegistry) {
    struct Case {
        int num;
        int shown;
        bool collider;
        bool inRegistry;
    };
    const Case cases[] = {
        {0, 0, true, true},
        {2, 2, true, true},
        {3, -1, true, false}, // n - 1 looks clean but keeps its collider
        {4, -1, false, false},
    };
    for (const Case& c : cases) {
        // Patches of earlier cases stay in the world, so their entries are dropped here and each
        // case gets its own name.
        NewPub::finddirt.clear();
        const std::string name = "GIRLY:dirt_restore" + std::to_string(c.num);
        Dirt_Body& d = patch(name, {2, 10});
        d.ShowSaveState(c.num);
        EXPECT_EQ(d.num_show, c.num);
        EXPECT_EQ(shownStage(d), c.shown) << "num " << c.num;
        EXPECT_EQ(box->enabled(), c.collider) << "num " << c.num;
        EXPECT_EQ(registered(name), c.inRegistry) << "num " << c.num;
    }
}

TEST_F(DirtBodyTest, RestoreRemovesSwitchedOffGrassFromSceneAndRegistry) {
    Dirt_Body& d = patch("GIRLY:dirt_01", {2, 10});
    eng::Object& kept = quad("GIRLY:grass_01", {0, 12, 0});
    eng::Object& gone = quad("GIRLY:grass_02", {1, 12, 0});
    // Being switched off is what marks grass as already taken; the active piece must survive the
    // same restore.
    gone.setActive(false);
    NewPub::findgrass = {{&kept}, {&gone}};
    d.ShowSaveState(0);
    frame();
    ASSERT_EQ(NewPub::findgrass.size(), 1u);
    EXPECT_EQ(NewPub::findgrass[0].grass.get(), &kept);
    EXPECT_EQ(countNamed("GIRLY:grass_02"), 0);
    EXPECT_EQ(countNamed("GIRLY:grass_01"), 1);
}

} // namespace
