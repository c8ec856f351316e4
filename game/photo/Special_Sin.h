#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// One bobbing figure of the carousel ride (and the pony while it rides): it swings one unit about its
// rest height while the booth is open and the ride runs, its clock sped up and slowed down by the switch.
// Answers "Speed_High", "Speed_Slow", "Reset" (also hides the ride two levels up), "ResetTime" and
// "SetSpeed" (the speed tween's update).
class Special_Sin : public eng::Component {
    ENG_COMPONENT(Special_Sin)
  public:
    static void bindMessages(eng::MessageTable<Special_Sin>& t);

    float positiony = 0; ///< rest height: world y when the figure was created
    float timer = 0;     ///< the ride clock of this figure
    float values = 0;    ///< current height above or below rest
    int sinvalue = 1;    ///< phase index (the pony's is 2)
    float speed = 0;     ///< clock rate, 0 stopped … 1 full speed

    void awake() override;
    void start() override;
    void lateUpdate() override;

    /// The height rule: rest height plus the swing at the figure's clock and phase.
    float heightAt(float clock) const;

    void Speed_High();
    void Speed_Slow();
    void Reset();
    void ResetTime();
    void SetSpeed(float a);

  private:
    void place(float y);
    void speedTo(float from, float to);

    eng::Tween speedTween_;
};
