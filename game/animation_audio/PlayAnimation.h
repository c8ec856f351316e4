#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Animator;
}
class WindyAudioPlay;

// Feeds the pony's animator from the child's touches and the current tool: keeps the pony idle while
// the child works, lets it get bored after a quiet spell, arms a generic reaction when the head is
// touched, and drives the dryer states with the dryer sound and the blowing of every strand.
// Answers its own delayed calls GenericAction, GenericActionPhotoBooth, GenericTrue and the clip event
// SelectTools; sends "BlowHairs" to the strands and KidAppleStop to the animator's object.
class PlayAnimation : public eng::Component {
    ENG_COMPONENT(PlayAnimation)
  public:
    static void bindMessages(eng::MessageTable<PlayAnimation>& t);

    eng::Handle<eng::Animator> ani;
    std::string blowtrans = "C16_TransitionDefaultToDryer";
    std::string blowhigh = "C17_Specific1_DryerHigh";
    std::string blowlow = "C18_Specific2_DryerLow";
    std::string lookingathairhappy = "C19_Specific3_LookingAtHair_Happy";
    std::string lookingathairsceptical = "C20_Specific4_LookingAtHair_Sceptical";
    eng::RaycastHit hit;
    /// How long the dryer has been blowing in this press (s).
    float timer = 0.0f;
    /// Time since the last touch (s).
    float timer_bored = 0.0f;
    /// A generic reaction is armed (the head region was touched).
    bool togeneric = false;
    /// The dryer is blowing.
    bool isblow = false;
    eng::Handle<eng::Object> blowaudio;
    eng::Handle<WindyAudioPlay> wap;
    std::uint32_t waterlayer = 0;
    std::vector<eng::Handle<eng::Object>> allhairs;

    void start() override;
    void update() override;

    /// Starts one of the generic reactions when the head zone was touched.
    void GenericAction();
    /// Starts one of the photo-booth reactions when the head zone was touched.
    void GenericActionPhotoBooth();
    /// Disarms the reaction and clears the animator's "generic".
    void GenericTrue();
    /// Clip event: the pony may leave its bored spell.
    void SelectTools();

  private:
    void noTool();
    void hairDryer();
    void boothOrHose();
    void anyOtherTool();
    void headZone(float threshold);
    void startIdle();
    void endBlow();
    void stopDryerSound();
    bool inState(std::string_view name) const;
    void setBool(std::string_view name, bool value);
};
