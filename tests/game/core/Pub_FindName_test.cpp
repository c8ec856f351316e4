/*
 * Loads small scenes that hold nothing but a Pub_FindName component and checks which object names
 * it writes into its static fields. The scene's name selects the set of names, and the fields keep
 * their values from one scene to the next. The tests therefore cover both what a scene writes and
 * what it leaves from the scene before.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"

namespace {

class PubFindNameTest : public ::testing::Test {
  protected:
    // The fields are static, so they are reset on both sides of a test: before it against
    // leftovers, and after it for whichever test runs next.
    void SetUp() override { Pub_FindName::resetDefaults(); }
    void TearDown() override { Pub_FindName::resetDefaults(); }

    // Loads a scene of the given name holding only the identity component.
    void enter(const std::string& scene) {
        world.registerScene(
            scene, [] { eng::Object::create(std::string(names::ActionScripts)).addComponent<Pub_FindName>(); });
        // There is no world step after the load, so the component has to write its names while the
        // scene is being loaded.
        world.loadScene(scene);
    }
    eng::World world;
};

struct PonyCase {
    const char* scene;
    int ponyscene;
    const char* body;
    const char* spot1;
    const char* legff;
    const char* ponyname;
};

} // namespace

TEST_F(PubFindNameTest, EachPonySceneWritesItsOwnColumn) {
    const PonyCase cases[] = {
        {"s_sporty", 1, "SPORTY:SPORTY_body", "SPORTY:SPORTY_neckSpotsWhite", "", "SPORTY_11"},
        {"s_girly", 2, "GIRLY:GIRLY_body", "GIRLY:GIRLY_beautySpots", "GIRLY:GIRLY_frontLegColour",
         "04_GIRLY_02_noAreaLoc"},
        {"s_nerd", 3, "NERD:NERD_body", "NERD:NERD_spot", "NERD:NERD_frontLegColour", "05_NERD_01_noAreaLoc"},
        {"s_halfinger", 4, "HAFLINGER:Haflinger_body", "", "HAFLINGER:Haflinger_frontLegColour",
         "Haflinger_idle01_noArea"},
        {"s_kid", 5, "KID:KID_bodymerged", "KID:KID_marker_A", "", "KID_idle01_noArea"},
    };
    for (const auto& c : cases) {
        // Without this reset a field that one pony leaves unwritten would still hold the previous
        // row's name, and the row would depend on its place in the table.
        Pub_FindName::resetDefaults();
        enter(c.scene);
        EXPECT_EQ(Pub_FindName::ponyscene, c.ponyscene) << c.scene;
        EXPECT_EQ(Pub_FindName::body_body, c.body) << c.scene;
        EXPECT_EQ(Pub_FindName::spot1, c.spot1) << c.scene;
        EXPECT_EQ(Pub_FindName::legff, c.legff) << c.scene;
        EXPECT_EQ(Pub_FindName::ponyname, c.ponyname) << c.scene;
        EXPECT_EQ(Pub_FindName::ponyeye, "eyeloc") << c.scene;
    }
}

// There is deliberately no reset between the scenes. The neck name and spot2 written for s_sporty
// survive s_girly, and the ear name written for s_girly survives s_nerd, while spot7 is
// overwritten.
TEST_F(PubFindNameTest, UnwrittenFieldsKeepThePreviousPonysNames) {
    enter("s_sporty");
    enter("s_girly");
    EXPECT_EQ(Pub_FindName::body_neck, "SPORTY:SPORTY_neck");
    EXPECT_EQ(Pub_FindName::spot2, "SPORTY:SPORTY_spotsMiddleNeck");
    enter("s_nerd");
    EXPECT_EQ(Pub_FindName::body_ear, "GIRLY:GIRLY_ear") << "NERD leaves the ear name unset";
    EXPECT_EQ(Pub_FindName::spot7, "NERD:NERD_facespot");
}

TEST_F(PubFindNameTest, OtherScenesChangeNothing) {
    enter("s_kid");
    enter("Menu");
    enter("s_haflinger"); // only the historical spelling "s_halfinger" names the Haflinger scene
    // The value 5 comes from s_kid; had s_haflinger been recognised, it would be 4.
    EXPECT_EQ(Pub_FindName::ponyscene, 5);
    EXPECT_EQ(Pub_FindName::body_body, "KID:KID_bodymerged");
}
