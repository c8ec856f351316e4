#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Object;
} // namespace eng

// The carousel ride's switch, on the ride that holds the bobbing figures: a tap ("ChageState") turns the
// ride on or off and tells every figure and the pony to speed up or slow down. Gives the pony its own
// bobbing when created. Answers "ChageState", "SwitchShow", "ResetAgain" and its own delayed calls
// "ColliderBack", "DelayOn", "DelayOff"; sends "Speed_High", "Speed_Slow" and "ResetTime".
class Special_Switch : public eng::Component {
    ENG_COMPONENT(Special_Switch)
  public:
    static void bindMessages(eng::MessageTable<Special_Switch>& t);

    /// The ride is running (shared by every figure; the booth clears it when it leaves the carousel).
    static inline bool switchonoff = false;

    eng::Handle<eng::Animator> anim;     ///< the switch's animator ("to_on", "to_off")
    bool state = false;                  ///< the switch is on
    eng::Handle<eng::Object> pony;       ///< the pony, found by its animated root's name
    eng::Handle<eng::Object> switchgm;   ///< the tappable switch (collider and animator)
    eng::Handle<eng::Object> theswitch;  ///< the switch assembly that rises into view
    eng::Handle<eng::Object> leftpony;   ///< not used
    eng::Handle<eng::Object> rightpony;  ///< not used
    eng::Handle<eng::Object> centerpony; ///< not used

    void awake() override;
    void start() override;
    void remapReferences(const eng::CloneMap& map) override;

    void SwitchShow();
    void ChageState();
    void ResetAgain();
    void ColliderBack();
    void DelayOn();
    void DelayOff();

  private:
    void setColliderEnabled(bool on);
    void tellRide(const eng::Message& m);
};
