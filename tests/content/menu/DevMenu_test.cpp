// The developer menu opens the play scene of the tile tapped.
#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

// Opens the menu on a 1600x1200 screen before each test. The screen size and the defaults of
// NewPub and Pub_FindName are static and outlive the world, so TearDown resets them for the tests
// that follow.
class DevMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Screen::setSize(1600, 1200);
        registerGameScenes(world);
        d.open("Menu");
    }
    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        eng::Screen::setSize(1280, 720);
    }

    // Declared first, so it is in place before the world is built and lasts until the world is
    // gone.
    eng::LogCapture log;
    eng::World world;
    PlayDriver d{world};
};

TEST_F(DevMenu, ATapOnATileOpensThatPonysScene) {
    struct Tap {
        const char* tile;
        const char* scene;
    };
    for (const Tap& t :
         {Tap{"Tile_SPORTY", "s_sporty"}, Tap{"Tile_HAFLINGER", "s_halfinger"}, Tap{"Tile_KID", "s_kid"}}) {
        SCOPED_TRACE(t.tile);
        // The tap before has left the menu, so each tile needs it opened again.
        d.open("Menu");
        d.tap(t.tile);
        d.frames(1);
        EXPECT_EQ(world.activeScene().name(), t.scene);
    }
}

TEST_F(DevMenu, APressThatLeavesItsTileOpensNothing) {
    d.press(d.screenOf("Tile_GIRLY"));
    d.moveTo(d.screenOf("Tile_NERD"));
    d.release(d.screenOf("Tile_NERD"));
    d.frames(2);
    EXPECT_EQ(world.activeScene().name(), "Menu");
    // Compared with a tile that was never pressed, so the check holds whatever size the tiles
    // have.
    EXPECT_FLOAT_EQ(eng::Object::find("Tile_GIRLY")->localScale().x, eng::Object::find("Tile_NERD")->localScale().x)
        << "the pressed tile is back to its size";
}

} // namespace
