/*
 * Checks when the pony's eye turns red and when it clears again. Foam is stood in for by plain
 * child objects of the eye locator, and sponge rubbing by pointer presses near it. Either one puts
 * the red picture on the white of the eye, and ChangeBack restores the first picture six seconds
 * after the foam has gone.
 */
#include "game/washing/RedEye.h"

#include "engine/render/Renderer.h"
#include "game/core/ToolNumbers.h"
#include "tests/game/washing/WashScene.h"

namespace {

class RedEyeTest : public washtest::WashScene {
  protected:
    void SetUp() override {
        WashScene::SetUp();
        eng::Object& head = world.createObject("GIRLY:GIRLY_head");
        eye = &world.createObject("eyeloc", &head);
        eye->setPosition({-9, 14.6f, -1});
        white = &quad("GIRLY:GIRLY_eyeWhite", {-9, 14.6f, -0.9f}, &head);
        red = &quad("GIRLY:GIRLY_eyeWhiteRed", {-9, 14.6f, -0.9f}, &head);
        red->setActive(false);
        // Neither texture is filled, so the tests tell them apart by which object is shown and not
        // by its pixels.
        own = eng::Ref<eng::Texture>::make(2, 2);
        bloodshot = eng::Ref<eng::Texture>::make(2, 2);
        white->getComponent<eng::Renderer>()->sharedMaterial()->setMainTexture(own);
        red->getComponent<eng::Renderer>()->sharedMaterial()->setMainTexture(bloodshot);
        auto& r = eye->addComponent<RedEye>();
        r.whiteeye = {white};
        r.redeye = {red};
        redEye = &r;
        frame();
    }
    eng::Ref<eng::Texture> shown() const {
        // The white quad is the one to read: the eye turns red by a change of its picture, while
        // the red quad starts switched off and supplies the other one.
        return white->getComponent<eng::Renderer>()->sharedMaterial()->mainTexture();
    }

    eng::Object* eye = nullptr;
    eng::Object* white = nullptr;
    eng::Object* red = nullptr;
    RedEye* redEye = nullptr;
    eng::Ref<eng::Texture> own, bloodshot;
};

TEST_F(RedEyeTest, FoamInTheEyeTurnsItRedAndItClearsSixSecondsAfterTheFoamIsGone) {
    EXPECT_EQ(shown(), own);
    eng::Object& foam = world.createObject("shampoo1(Clone)", eye);
    frame();
    EXPECT_EQ(shown(), bloodshot);
    EXPECT_TRUE(redEye->isRed());

    seconds(3.0f);
    EXPECT_TRUE(redEye->isRed()) << "stays red while foam is in it";
    eng::Object::destroy(&foam);
    // One frame lets the component notice the empty eye. The checks then fall about 5.92 s and
    // 6.12 s after the removal, on either side of the six seconds.
    frame();
    seconds(5.9f);
    EXPECT_TRUE(redEye->isRed());
    seconds(0.2f);
    EXPECT_EQ(shown(), own);
}

TEST_F(RedEyeTest, FoamArrivingWhileRedKeepsItRedUntilSixSecondsAfterThatFoamGoes) {
    eng::Object& foam = world.createObject("shampoo1(Clone)", eye);
    frame();
    eng::Object::destroy(&foam);
    seconds(4.0f);
    EXPECT_TRUE(redEye->isInvoking(msg::ChangeBack));
    // The eye is still red: foam arriving now keeps it red and the 6 s start again once it goes.
    eng::Object& again = world.createObject("shampoo2(Clone)", eye);
    // The call left pending by the first foam would fall due about 2 s into this wait, so the eye
    // stays red only if the new foam holds it off.
    seconds(3.0f);
    EXPECT_TRUE(redEye->isRed()) << "7 s after the first foam went, the second is still in the eye";
    eng::Object::destroy(&again);
    seconds(5.0f);
    EXPECT_TRUE(redEye->isRed());
    seconds(1.2f);
    EXPECT_FALSE(redEye->isRed());
}

TEST_F(RedEyeTest, SpongeRubbedNearTheEyeTurnsItRed) {
    struct Case {
        int tool;
        eng::Vec2 pointer;
        bool red;
    };
    // The first pointer is 0.5 and 0.6 off the eye, about 0.78 in all, and counts; 0.95 below does
    // not. Shampoo right on the eye does nothing here because no component in this scene makes
    // foam.
    const Case cases[] = {{tools::Sponge, {-9.5f, 14.0f}, true},
                          {tools::Sponge, {-9, 13.65f}, false},
                          {tools::Shampoo, {-9, 14.6f}, false}};
    for (const Case& c : cases) {
        // Undoes the red left by the case before, without waiting six seconds.
        redEye->ChangeBack();
        NewPub::toolnum = c.tool;
        press(c.pointer);
        frame();
        EXPECT_EQ(redEye->isRed(), c.red) << "tool " << c.tool << " at y " << c.pointer.y;
        release(c.pointer);
        frame(2);
    }
}

} // namespace
