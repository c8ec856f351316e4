/*
 * Checks how a screen size is sorted into a class and which camera size the loading scene takes
 * for that class. The parameterized test asks classify directly, then loads a scene to see the
 * component store the same class in the static screenState; the last test shows that this value
 * changes only when the screen is measured again.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/LoadingScene.h"

namespace {

struct ScreenClassCase {
    int width, height;
    int screenState;
    float loadingCameraSize;
};

class ScreenClassTest : public ::testing::TestWithParam<ScreenClassCase> {
  protected:
    // Screen size and screenState are global, so they are put back for the tests that follow.
    void TearDown() override {
        eng::Screen::setSize(1280, 720);
        J_MENU_ScreenState::screenState = 0;
    }
};

TEST_P(ScreenClassTest, ScreenSizeGivesItsClassAndTheLoadingCameraSize) {
    const ScreenClassCase c = GetParam();
    EXPECT_EQ(J_MENU_ScreenState::classify(c.width, c.height), c.screenState);
    EXPECT_FLOAT_EQ(LoadingScene::cameraSizeFor(c.screenState), c.loadingCameraSize);

    // The component measures the screen when it is created.
    eng::World world;
    eng::Screen::setSize(c.width, c.height);
    // No class uses -1, so a match below proves that the component wrote the value.
    J_MENU_ScreenState::screenState = -1;
    world.registerScene("screen", [] { eng::Object::create("ScreenState").addComponent<J_MENU_ScreenState>(); });
    world.loadScene("screen");
    EXPECT_EQ(J_MENU_ScreenState::screenState, c.screenState);
}

// Class 0 is exactly 4:3 and class 1 exactly 3:2; the rest fall to class 2. 1024x768 fits as 1024
// * 3 = 768 * 4 = 3072, while 767 * 4 = 3068 misses.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenClassTest,
                         ::testing::Values(ScreenClassCase{1024, 768, 0, 7.68f}, ScreenClassCase{2048, 1536, 0, 7.68f},
                                           ScreenClassCase{960, 640, 1, 5.5f}, ScreenClassCase{1136, 640, 2, 5.5f},
                                           ScreenClassCase{1334, 750, 2, 5.5f}, ScreenClassCase{1920, 1080, 2, 5.5f},
                                           // Portrait 3:4 is neither exact landscape ratio.
                                           ScreenClassCase{768, 1024, 2, 5.5f},
                                           // Almost 4:3 is not 4:3.
                                           ScreenClassCase{1024, 767, 2, 5.5f}));

TEST(ScreenClass, StaysAfterTheScreenChangesUntilMeasuredAgain) {
    eng::Screen::setSize(1024, 768);
    J_MENU_ScreenState::measure();
    eng::Screen::setSize(1920, 1080);
    EXPECT_EQ(J_MENU_ScreenState::screenState, 0);
    J_MENU_ScreenState::measure();
    EXPECT_EQ(J_MENU_ScreenState::screenState, 2);
    eng::Screen::setSize(1280, 720);
    J_MENU_ScreenState::screenState = 0;
}

} // namespace
