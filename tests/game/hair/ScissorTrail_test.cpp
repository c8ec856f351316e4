// The scissors' streak: a line that follows the trail object while the scissors cut.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/ScissorTrail.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

// Has to match the longest streak ScissorTrail keeps, because the expected positions and fading
// are computed from it.
constexpr int kLongest = 12;

class ScissorTrailTest : public HairScene {
  protected:
    void SetUp() override {
        HairScene::SetUp();
        target = &world.createObject("HairTrail");
        eng::Object& streak = world.createObject("HairTrailStreak");
        streak.addComponent<eng::MeshFilter>();
        line = &streak.addComponent<CustomLineRenderer>();
        // The target is assigned before the first frame, so the streak has something to follow
        // from the start.
        streak.addComponent<ScissorTrail>().target = target;
        NewPub::toolnum = tools::Scissors;
    }
    // Moves the trail object to x = k for frame k while the pointer is held.
    void cutFrames(int first, int count) {
        for (int k = first; k < first + count; ++k) {
            // The x coordinate equals the frame number, so a stored point tells in which frame it
            // was taken.
            target->setPosition({static_cast<float>(k), 1.0f, 0.0f});
            frame();
        }
    }
    int points() const { return static_cast<int>(line->m_Points.size()); }

    eng::Object* target = nullptr;
    CustomLineRenderer* line = nullptr;
};

TEST_F(ScissorTrailTest, CuttingKeepsTheLastTwelvePositionsOldestFirstFadingTowardsTheOldest) {
    press({0, 0, 0});
    cutFrames(0, 5);
    ASSERT_EQ(points(), 5);
    // Frames 0 to 19 have now run, so the twelve kept positions are x = 8 to x = 19.
    cutFrames(5, 15);
    ASSERT_EQ(points(), kLongest);
    for (int k = 0; k < kLongest; ++k) {
        const CustomLineVertex& p = line->m_Points[static_cast<std::size_t>(k)];
        // Runs from 0 at the oldest point to 1 at the newest, despite its name. Width grows from
        // 0.05 to 0.35 and alpha from 0 to 0.7.
        const float age = static_cast<float>(k) / static_cast<float>(kLongest - 1);
        expectNear(p.position, {static_cast<float>(20 - kLongest + k), 1.0f, 0.0f}, kTol, "point " + std::to_string(k));
        EXPECT_NEAR(p.width, 0.05f + 0.3f * age, kTol) << "point " << k;
        expectNear(p.color, {1.0f, 1.0f, 1.0f, 0.7f * age}, kTol, "point " + std::to_string(k));
    }
}

TEST_F(ScissorTrailTest, AResultingSinglePointIsTheNewestAndFullyShown) {
    press({0, 0, 0});
    cutFrames(3, 1);
    ASSERT_EQ(points(), 1);
    // A ramp of k / (count - 1) would be 0 / 0 for one point, so it has to take the newest end's
    // values.
    EXPECT_NEAR(line->m_Points[0].width, 0.35f, kTol);
    EXPECT_NEAR(line->m_Points[0].color.a, 0.7f, kTol);
}

TEST_F(ScissorTrailTest, ReleasingThePointerOrAnotherToolLeavesNoStreak) {
    press({0, 0, 0});
    cutFrames(0, 6);
    ASSERT_EQ(points(), 6);
    release({0, 0, 0});
    // One frame after the release is enough to drop all six points at once instead of fading them
    // out.
    cutFrames(6, 1);
    EXPECT_EQ(points(), 0) << "a resting pointer clears the streak";

    NewPub::toolnum = tools::Razor;
    press({0, 0, 0});
    cutFrames(7, 4);
    EXPECT_EQ(points(), 0) << "only the scissors leave a streak";
}

TEST_F(ScissorTrailTest, ADestroyedTrailObjectLeavesTheLastStreakAlone) {
    press({0, 0, 0});
    cutFrames(0, 4);
    ASSERT_EQ(points(), 4);
    eng::Object::destroy(target);
    // The pointer is still held, yet the streak neither grows nor clears. Do not call cutFrames
    // after the destroy, since it writes through the raw target pointer.
    frames(3);
    EXPECT_EQ(points(), 4);
}

} // namespace
