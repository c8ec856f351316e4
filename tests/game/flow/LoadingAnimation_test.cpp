/*
 * Loads a scene with a camera and a strip of frame objects, and checks that the loading indicator
 * attaches itself to the camera, moves to the lower right corner and shows one frame after
 * another. The test runs for several screen shapes, since the corner moves with the aspect ratio.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"
#include "game/flow/LoadingAnimation.h"
#include "game/flow/StartupNames.h"

namespace {

constexpr float kIndicatorDt = 0.025f;
constexpr float kIndicatorHalfHeight = 5.0f;

// Gives the index of the enabled frame, or -1 if none is enabled.
int shownIndicatorFrame(const eng::Object& book) {
    const auto frames = book.children();
    int shown = -1;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i]->getComponent<eng::Renderer>()->enabled())
            shown = shown < 0 ? static_cast<int>(i) : -2; // -2: more than one
    return shown;
}

class LoadingIndicatorTest : public ::testing::TestWithParam<eng::Vec2> {
  protected:
    void TearDown() override { eng::Screen::setSize(1280, 720); }
};

TEST_P(LoadingIndicatorTest, SitsInTheLowerRightCornerInsetByATenthOfTheHeightAndSteps) {
    const eng::Vec2 size = GetParam();
    eng::Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
    eng::World world;
    world.registerScene("indicator", [] {
        eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
        cam.setPosition({3, 1, -100});
        cam.setTag(eng::Camera::kMainTag);
        auto& c = cam.addComponent<eng::Camera>();
        c.setOrthographic(true);
        c.setOrthographicSize(kIndicatorHalfHeight);
        eng::Object& book = eng::Object::create("Indicator");
        for (int i = 0; i < startup::FlipbookFrames; ++i) {
            eng::Object& f = eng::Object::create("Frame" + std::to_string(i), &book);
            f.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(1, 1)));
            // Only frame 0 starts enabled, so any other frame seen later was switched on by the
            // component.
            f.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent")).setEnabled(i == 0);
        }
        book.addComponent<LoadingAnimation>();
    });
    world.loadScene("indicator");
    world.step(kIndicatorDt);

    eng::Object& book = *eng::Object::find("Indicator");
    eng::Object& cam = *eng::Object::find(names::MainCamera);
    EXPECT_EQ(book.parent(), &cam);
    // At 1280x720 the half width is 5 * 1280 / 720 = 8.89 and the inset 1, so x is 3 + 8.89 - 1 =
    // 10.89 and y is 1 - 5 + 1 = -3. At 1024x768 x drops to 8.67.
    const float halfWidth = kIndicatorHalfHeight * size.x / size.y;
    const float inset = 0.1f * 2.0f * kIndicatorHalfHeight; // a tenth of the view height, in world units
    const eng::Vec3 at = book.position();
    EXPECT_NEAR(at.x, 3 + halfWidth - inset, 1e-3f);
    EXPECT_NEAR(at.y, 1 - kIndicatorHalfHeight + inset, 1e-3f);
    // Five units in front of the camera, which stands at z -100.
    EXPECT_NEAR(at.z, -95.0f, 1e-3f);

    // The first update already moves on from frame 0 to frame 1.
    EXPECT_EQ(shownIndicatorFrame(book), 1);
    // Three more intervals of 0.125 s lead from frame 1 to frame 4. The extra 0.01 s keeps the
    // loop from ending right on the last change, where rounding could go either way.
    while (world.time().time < 0.125f * 3 + 0.01f)
        world.step(kIndicatorDt);
    EXPECT_EQ(shownIndicatorFrame(book), 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingIndicatorTest,
                         ::testing::Values(eng::Vec2{1280, 720}, eng::Vec2{1024, 768}, eng::Vec2{1600, 720}));

} // namespace
