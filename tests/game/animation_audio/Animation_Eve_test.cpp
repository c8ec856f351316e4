/*
 * Drives Animation_Eve on a pony object through its two messages and watches the Animation on a
 * separate apple object. The start message plays the prop's clip for about two seconds, and the
 * stop message ends it at once.
 */
#include "game/animation_audio/Animation_Eve.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/animation_audio/PonyAnimationMessages.h"

namespace {

TEST(Animation_Eve, AppleEventPlaysThePropForTwoSecondsAndAStopEndsItEarly) {
    eng::World world;
    eng::Object& apple = world.createObject("kidapple");
    auto& player = apple.addComponent<eng::Animation>();
    player.addClip(eng::Ref<eng::AnimationClip>::make("KidAppleHop", 0.5f, true));
    player.setPlayAutomatically(false);
    eng::Object& pony = world.createObject("KID_idle01_noArea");
    pony.addComponent<Animation_Eve>().apple = &apple;
    world.step(0.02f);
    ASSERT_FALSE(player.isPlaying());

    pony.sendMessage(msg::KidApple);
    EXPECT_TRUE(player.isPlaying());
    // The clip is only 0.5 s long, so playing at 1.9 s shows it repeating; by 2.1 s the component
    // has ended it.
    world.runFor(1.9f, 0.02f);
    EXPECT_TRUE(player.isPlaying());
    world.runFor(0.2f, 0.02f);
    EXPECT_FALSE(player.isPlaying());

    pony.sendMessage(msg::KidApple);
    world.runFor(0.5f, 0.02f);
    pony.sendMessage(msg::KidAppleStop);
    EXPECT_FALSE(player.isPlaying()) << "the booth's release stops the apple at once";
}

} // namespace
