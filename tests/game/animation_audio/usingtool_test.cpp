/*
 * Checks the tool sounds that usingtool makes from resource paths, with one object handle for each
 * kind of sound. A play operation makes an object, keeps its handle in a public field and usually
 * has it removed after two seconds; the cutting razor and the hair colour spray stay until
 * something ends them. The two razor sounds can also be faded between a low and a high volume.
 * Tests call the operations directly, send messages to the carrier or raise the back button event,
 * and copy a handle where they must follow an object after its field changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/animation_audio/AudioMessages.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/SceneNames.h"
#include "game/toolbar/UI_Btn.h"
#include "tests/game/animation_audio/AudioTestScene.h"

using audiotest::cloneName;

namespace {

class UsingToolTest : public audiotest::SoundWorld {
  protected:
    // carrier is declared before player because members are initialised in declaration order and
    // player is added to it.
    eng::Object& carrier = eng::Object::create(std::string(names::AudioWithFade));
    usingtool& player = carrier.addComponent<usingtool>();
};

// Pairs an operation with the field that receives its object. destroyedAfterTwoSeconds is false
// for a sound that no timer removes.
struct OneShotCase {
    const char* op;
    void (usingtool::*play)();
    eng::Handle<eng::Object> usingtool::*field;
    const char* path;
    bool destroyedAfterTwoSeconds;
};

// PlayChangeBodyColor and PlayChangeColor share a path but not a field, so neither blocks the
// other.
const OneShotCase kOneShots[] = {
    {"PlayScissorAudio", &usingtool::PlayScissorAudio, &usingtool::CutHairAudio, "audiousingtools/6e_SCISSORsnip5",
     true},
    {"PlayOutOfHairAudio", &usingtool::PlayOutOfHairAudio, &usingtool::ToolAudio,
     "audiousingtools/7a_SHAVERloopRUNNING", true},
    {"PlayCutHairAudio", &usingtool::PlayCutHairAudio, &usingtool::CutHairToolAudio,
     "audiousingtools/7b_SHAVERloopCUTTING", false},
    {"PlayGrowHairAudio", &usingtool::PlayGrowHairAudio, &usingtool::growhairaudio, "audiousingtools/8_HAIRgrow", true},
    {"PlayChangeHairMatAudio", &usingtool::PlayChangeHairMatAudio, &usingtool::_ChangeHairMat,
     "audiousingtools/9_CURLINGhair", true},
    {"PlayChangeHairMatBackAudio", &usingtool::PlayChangeHairMatBackAudio, &usingtool::_ChangeHairMatBack,
     "audiousingtools/10_STRAIGHTENINGhair", true},
    {"PlayChangeHairKnotAudio", &usingtool::PlayChangeHairKnotAudio, &usingtool::_ChangeHairKnot,
     "audiousingtools/11_Braiding", true},
    {"PlayChangeHairKnotSmallAudio", &usingtool::PlayChangeHairKnotSmallAudio, &usingtool::_ChangeHairKnotSmall,
     "audiousingtools/12_RUBBERcaps", true},
    {"PlayChangeBodyColor", &usingtool::PlayChangeBodyColor, &usingtool::ChangeBodyColorAudio,
     "audiousingtools/13_BODYcolourSpray", true},
    {"PlayChangeColor", &usingtool::PlayChangeColor, &usingtool::changeColorAudio, "audiousingtools/13_BODYcolourSpray",
     true},
    {"PlayChangeHairColorAudio", &usingtool::PlayChangeHairColorAudio, &usingtool::_ChangeHairColor,
     "audiousingtools/14_HAIRcolourSpray", false},
    {"PlayChangeFootColor", &usingtool::PlayChangeFootColor, &usingtool::ChangeafootColor,
     "audiousingtools/16_HOOFpaint", true},
};

} // namespace

TEST_F(UsingToolTest, EachOneShotPlaysItsPathOnceAndGoesAfterTwoSeconds) {
    for (const auto& c : kOneShots) {
        SCOPED_TRACE(c.op);
        (player.*c.play)();
        eng::Handle<eng::Object> first = player.*c.field;
        ASSERT_TRUE(first.get());
        EXPECT_EQ(first->name(), cloneName(c.path));
        EXPECT_TRUE(playing(first));

        run(0.2f);
        (player.*c.play)(); // still playing: no second copy
        EXPECT_EQ(player.*c.field, first);

        // This makes 2.2 s since the first play, past the removal; the two kept sounds must still
        // exist.
        run(2.0f);
        EXPECT_EQ(first.get() == nullptr, c.destroyedAfterTwoSeconds);
    }
}

TEST_F(UsingToolTest, BodyAndLegSpraysAreSeparateObjects) {
    player.PlayChangeBodyColor();
    player.PlayChangeColor();
    ASSERT_TRUE(player.ChangeBodyColorAudio.get());
    EXPECT_NE(player.ChangeBodyColorAudio, player.changeColorAudio);
    EXPECT_TRUE(playing(player.changeColorAudio));
}

TEST_F(UsingToolTest, AFinishedOneShotIsReplacedByAFreshCopy) {
    player.PlayScissorAudio();
    eng::Handle<eng::Object> first = player.CutHairAudio;
    run(0.6f); // the 0.5 s snip is over, its object is still waiting for its 2 s
    ASSERT_TRUE(first.get());
    EXPECT_FALSE(playing(first));
    player.PlayScissorAudio();
    EXPECT_NE(player.CutHairAudio, first);
    EXPECT_TRUE(playing(player.CutHairAudio));
    // No frame has passed since the call, so the old handle must stop resolving at once.
    EXPECT_FALSE(first.get()) << "the silent predecessor is removed";
}

TEST_F(UsingToolTest, HairColourSprayIsMadeOnceAndStopRemovesIt) {
    player.PlayChangeHairColorAudio();
    eng::Handle<eng::Object> spray = player._ChangeHairColor;
    ASSERT_TRUE(spray.get());
    // Silenced without being removed: this spray goes by whether its object exists, unlike the
    // scissors, which are made anew once silent.
    spray->getComponent<eng::AudioSource>()->stop();
    player.PlayChangeHairColorAudio(); // exists, though silent: not made again
    EXPECT_EQ(player._ChangeHairColor, spray);

    player.StopChangeHairColorAudio();
    world.step(audiotest::kDt);
    EXPECT_FALSE(spray.get());
    player.PlayChangeHairColorAudio();
    EXPECT_TRUE(playing(player._ChangeHairColor));
}

TEST_F(UsingToolTest, StopOperationsSilenceTheirOwnKindOnly) {
    player.PlayScissorAudio();
    player.PlayOutOfHairAudio();
    player.PlayCutHairAudio();
    player.PlayGrowHairAudio();
    player.StopScissorAudio();
    player.StopGrowHairAudio();
    EXPECT_FALSE(playing(player.CutHairAudio));
    EXPECT_FALSE(playing(player.growhairaudio));
    EXPECT_TRUE(playing(player.ToolAudio));
    EXPECT_TRUE(playing(player.CutHairToolAudio));
    player.StopOutOfHairAudio();
    player.StopCutHairAudio();
    EXPECT_FALSE(playing(player.ToolAudio));
    EXPECT_FALSE(playing(player.CutHairToolAudio));
    player.StopScissorAudio(); // nothing left to stop
}

TEST_F(UsingToolTest, RunningRazorFadesDownAndUpLinearly) {
    player.ChangeOutOfHairAudioVolumeLower(); // nothing plays: nothing happens
    EXPECT_FALSE(player.ToolAudio.get());

    player.PlayOutOfHairAudio();
    ASSERT_FLOAT_EQ(volumeOf(player.ToolAudio), 1.0f);
    player.ChangeOutOfHairAudioVolumeLower(); // to 0.2 in 0.5 s, from the next frame on
    run(0.25f);
    // Linear from 1.0 to 0.2: half of the 0.5 s takes off half of 0.8, leaving 0.6.
    EXPECT_NEAR(volumeOf(player.ToolAudio), 0.6f, 0.01f);
    run(0.3f);
    EXPECT_NEAR(volumeOf(player.ToolAudio), 0.2f, 1e-4f);

    // The razor must still be playing here, as a silent one would be started anew at 1.0 instead
    // of fading.
    player.ChangeOutOfHairAudioVolumeHigh(); // back to 1.0 in 0.8 s
    run(0.4f);
    EXPECT_NEAR(volumeOf(player.ToolAudio), 0.6f, 0.01f);
    run(0.45f);
    EXPECT_NEAR(volumeOf(player.ToolAudio), 1.0f, 1e-4f);
}

TEST_F(UsingToolTest, SilentRunningRazorIsRestartedForSixSeconds) {
    // With nothing playing, raising the volume starts the razor at full volume and gives it six
    // seconds instead of two.
    player.ChangeOutOfHairAudioVolumeHigh();
    eng::Handle<eng::Object> running = player.ToolAudio;
    ASSERT_TRUE(playing(running));
    EXPECT_FLOAT_EQ(volumeOf(running), 1.0f);
    run(5.9f);
    EXPECT_TRUE(running.get());
    run(0.2f);
    EXPECT_FALSE(running.get());
}

TEST_F(UsingToolTest, CuttingRazorFadesAndIsStartedWhenSilent) {
    player.ChangeCutHairAudioVolumeLower();
    EXPECT_FALSE(player.CutHairToolAudio.get());

    player.ChangeCutHairAudioVolumeHigh(); // silent: made and played, kept
    ASSERT_TRUE(playing(player.CutHairToolAudio));
    // A fresh cutting sound starts at its upper level of 0.8 and not at 1.0.
    EXPECT_FLOAT_EQ(volumeOf(player.CutHairToolAudio), 0.8f);

    player.ChangeCutHairAudioVolumeLower(); // to 0.4 in 0.4 s
    run(0.2f);
    // In half the time 0.8 falls by half of 0.4. The later rise starts from 0.4 and so also reads
    // 0.6 at its midpoint.
    EXPECT_NEAR(volumeOf(player.CutHairToolAudio), 0.6f, 0.01f);
    run(0.25f);
    EXPECT_NEAR(volumeOf(player.CutHairToolAudio), 0.4f, 1e-4f);

    eng::Handle<eng::Object> cutting = player.CutHairToolAudio;
    player.ChangeCutHairAudioVolumeHigh(); // playing: to 0.8 in 0.2 s, same object
    run(0.1f);
    EXPECT_NEAR(volumeOf(cutting), 0.6f, 0.01f);
    run(0.15f);
    EXPECT_NEAR(volumeOf(cutting), 0.8f, 1e-4f);
    EXPECT_EQ(player.CutHairToolAudio, cutting);
    run(3.0f);
    EXPECT_TRUE(cutting.get()) << "the cutting sound lasts until DestroyObj";
}

TEST_F(UsingToolTest, CuttingSoundEndsHalfASecondAfterTheLastCutMessage) {
    player.PlayCutHairAudio();
    eng::Handle<eng::Object> cutting = player.CutHairToolAudio;
    // CancelInvodeObj drops a pending end and InvokeDestroy sets a new one 0.5 s ahead. The order
    // matters: the other way round, the new end would be dropped and the sound would stay.
    carrier.sendMessage(msg::CancelInvodeObj);
    carrier.sendMessage(msg::InvokeDestroy);
    run(0.3f);
    // Another cut: the pending end is pushed back.
    carrier.sendMessage(msg::CancelInvodeObj);
    carrier.sendMessage(msg::InvokeDestroy);
    // This is 0.7 s after the first pair of messages, past its 0.5 s, but only 0.4 s after the
    // second. The next 0.15 s reach 0.85 s, past the new end at 0.8 s.
    run(0.4f);
    EXPECT_TRUE(cutting.get());
    run(0.15f);
    EXPECT_FALSE(cutting.get());
}

TEST_F(UsingToolTest, BackButtonEventStopsTheRunningRazorOnlyForTheCamera) {
    world.step(audiotest::kDt); // subscribed when it starts
    player.PlayOutOfHairAudio();
    // The event's argument decides: "home" leaves the razor on and "camera" silences it.
    UI_Btn::BackBtn.raise("home");
    EXPECT_TRUE(playing(player.ToolAudio));
    UI_Btn::BackBtn.raise("camera");
    EXPECT_FALSE(playing(player.ToolAudio));

    // Once the player is gone the event reaches nothing.
    eng::Object::destroy(&carrier);
    eng::Object& other = eng::Object::create("other");
    auto& running = other.addComponent<eng::AudioSource>();
    running.setClip(audiotest::clip("running", 1.0f));
    running.play();
    UI_Btn::BackBtn.raise("camera");
    EXPECT_TRUE(running.isPlaying());
}

TEST_F(UsingToolTest, MissingSoundObjectPlaysNothingAndLogsOnce) {
    // Cleared so that the path finds no object to copy. The handle then stays empty, and a
    // repeated call must not log again.
    eng::Resources::clear();
    eng::LogCapture log;
    player.PlayChangeHairKnotAudio();
    player.PlayChangeHairKnotAudio();
    EXPECT_FALSE(player._ChangeHairKnot.get());
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("audiousingtools/11_Braiding"));
}
