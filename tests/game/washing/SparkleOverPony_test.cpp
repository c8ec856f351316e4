// The clean sparkle's placement: a copy of the sparkle moves itself over the running scene's pony.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/core/Pub_FindName.h"
#include "game/washing/SparkleOverPony.h"
#include "tests/game/washing/WashScene.h"

using namespace washtest;

namespace {

const eng::Vec3 kPony{3.0f, 2.0f, 4.0f};
// Half a unit right of the pony's middle, ten up, and 1.2 nearer the camera than the pony.
const eng::Vec3 kOverPony{3.5f, 12.0f, 2.8f};

void expectAt(const eng::Object& o, eng::Vec3 want) {
    EXPECT_NEAR(o.position().x, want.x, 1e-4f);
    EXPECT_NEAR(o.position().y, want.y, 1e-4f);
    EXPECT_NEAR(o.position().z, want.z, 1e-4f);
}

class SparkleOverPonyTest : public WashScene {
  protected:
    void SetUp() override {
        WashScene::SetUp();
        Pub_FindName::ponyname = "SPORTY_idle01_noArea";
    }
    eng::Object& sparkle(eng::Object* parent = nullptr) {
        eng::Object& s = world.createObject("sparkle", parent);
        s.setPosition({-7.0f, -7.0f, -7.0f});
        s.addComponent<SparkleOverPony>();
        return s;
    }
};

TEST_F(SparkleOverPonyTest, AWakingSparkleSitsOverThePonyInWorldSpace) {
    world.createObject("SPORTY_idle01_noArea").setPosition(kPony);
    expectAt(sparkle(), kOverPony);
    // Under a moved parent it still lands over the pony, not at the offset from its parent.
    eng::Object& holder = world.createObject("holder");
    holder.setPosition({10.0f, -5.0f, 1.0f});
    expectAt(sparkle(&holder), kOverPony);
}

TEST_F(SparkleOverPonyTest, ACopyPlacesItselfOverThePonyOfTheSceneItWakesIn) {
    eng::Object& original = sparkle();
    expectAt(original, {-7.0f, -7.0f, -7.0f}); // no pony yet: it stays where it was put
    world.createObject("SPORTY_idle01_noArea").setPosition(kPony);
    expectAt(eng::Object::instantiate(original), kOverPony);
}

TEST_F(SparkleOverPonyTest, WithoutThatPonyInTheSceneItStaysWhereItWasPut) {
    world.createObject("GIRLY_idle01_noArea").setPosition(kPony);
    expectAt(sparkle(), {-7.0f, -7.0f, -7.0f});
    Pub_FindName::ponyname.clear();
    expectAt(sparkle(), {-7.0f, -7.0f, -7.0f});
}

} // namespace
