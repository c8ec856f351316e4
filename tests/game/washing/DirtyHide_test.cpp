/*
 * Checks the brush that takes grass off the pony and the sparkle that follows once nothing dirty
 * is left. The tests fill NewPub::findgrass and NewPub::finddirt, move the pointer over the scene
 * and count objects by name. Brushing empties the grass registry, and a release with both
 * registries empty leads to one sparkle and one sound copy half a second later, unless
 * Pub_FindName::needshowsparkel is false.
 */
#include "game/washing/DirtyHide.h"

#include "engine/audio/AudioSource.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "tests/game/washing/WashScene.h"

namespace {

class DirtyHideTest : public washtest::WashScene {
  protected:
    void SetUp() override {
        WashScene::SetUp();
        sparkleTemplate = std::make_unique<eng::Object>("sparkel");
        soundTemplate = std::make_unique<eng::Object>("sparkelaudio");
        auto& s = soundTemplate->addComponent<eng::AudioSource>();
        // With play on awake off, a copy that is heard must have been started explicitly. The clip
        // lasts one second, so it is still playing when the test looks about 0.1 s after the copy
        // appears.
        s.setPlayOnAwake(false);
        s.setClip(eng::AudioClip::create("sparkle", std::vector<float>(22050, 0.1f), 1, 22050));
        auto& d = world.createObject("WashingControl").addComponent<DirtyHide>();
        d.sparkel = sparkleTemplate.get();
        d.sparkelaudio = soundTemplate.get();
        hide = &d;
    }
    eng::Object& grass(const std::string& name, eng::Vec2 at) {
        eng::Object& g = quad(name, {at.x, at.y, -1});
        g.setTag(tags::dirt_tag);
        NewPub::findgrass.push_back({&g});
        return g;
    }
    void tap(eng::Vec2 at) {
        press(at);
        // Press and release fall in separate frames, so the component can see the pointer held
        // before it goes up.
        frame();
        release(at);
        frame();
    }

    std::unique_ptr<eng::Object> sparkleTemplate, soundTemplate;
    DirtyHide* hide = nullptr;
};

TEST_F(DirtyHideTest, BrushPicksOffGrassWithinReachAboveTheToolbar) {
    grass("GIRLY:grass_01", {0, 10});
    grass("GIRLY:grass_02", {0.7f, 10});
    grass("GIRLY:grass_03", {0, 2.3f});
    NewPub::toolnum = tools::Brush;
    // From x = 0.1 the first piece is 0.1 away and the second 0.6, which is just out of reach.
    press({0.1f, 10});
    frame(2);
    EXPECT_EQ(countNamed("GIRLY:grass_01"), 0);
    EXPECT_EQ(countNamed("GIRLY:grass_02"), 1) << "0.6 or farther stays";
    EXPECT_EQ(NewPub::findgrass.size(), 2u);
    // The pointer is exactly on the third piece, so only its height on the screen can protect it.
    moveTo({0, 2.3f});
    frame(2);
    EXPECT_EQ(countNamed("GIRLY:grass_03"), 1) << "the toolbar strip is not brushed";

    NewPub::toolnum = tools::Sponge;
    moveTo({0.7f, 10});
    frame(2);
    EXPECT_EQ(countNamed("GIRLY:grass_02"), 1) << "only the brush takes grass";
}

TEST_F(DirtyHideTest, CleanPonySparklesOnceHalfASecondAfterTheRelease) {
    eng::Object& last = grass("GIRLY:grass_01", {0, 10});
    NewPub::toolnum = tools::Brush;
    press({0, 10});
    frame();
    ASSERT_TRUE(NewPub::findgrass.empty());
    release({0, 10});
    frame();
    (void)last;
    seconds(0.4f);
    EXPECT_EQ(countNamed("sparkel(Clone)"), 0);
    seconds(0.2f);
    EXPECT_EQ(countNamed("sparkel(Clone)"), 1);
    EXPECT_EQ(countNamed("sparkelaudio(Clone)"), 1);
    eng::AudioSource* sound = nullptr;
    world.forEachObject([&](eng::Object& o) {
        if (o.name() == "sparkelaudio(Clone)")
            sound = o.getComponent<eng::AudioSource>();
    });
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FALSE(sound->loop());

    // A second sparkle would appear 0.5 s after a tap and live 3.1 s, so it would still be there
    // when the count is taken 3.2 s later. A count of zero therefore rules it out as well.
    tap({3, 10});
    tap({3, 10});
    seconds(3.2f);
    EXPECT_EQ(countNamed("sparkel(Clone)"), 0) << "both copies go after 3.1 s and no second sparkle comes";
    EXPECT_EQ(countNamed("sparkelaudio(Clone)"), 0);
}

TEST_F(DirtyHideTest, NoSparkleWhileDirtRemainsOrAfterACleanLookWasRestored) {
    eng::Object& patch = world.createObject("GIRLY:dirt_01");
    NewPub::finddirt.push_back({&patch});
    tap({0, 10});
    seconds(1.0f);
    EXPECT_EQ(countNamed("sparkel(Clone)"), 0) << "a patch is still dirty";

    NewPub::finddirt.clear();
    // Both registries are empty now, so this flag is all that holds the sparkle back.
    Pub_FindName::needshowsparkel = false;
    tap({0, 10});
    seconds(1.0f);
    EXPECT_EQ(countNamed("sparkel(Clone)"), 0) << "a restored clean look does not sparkle";
    EXPECT_FALSE(hide->onetime);
}

} // namespace
