#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {

/// Common base of the components that play clips (Animator, Animation): they register with the
/// AnimationSystem while enabled, which advances them once per frame after updates, delayed calls and
/// routines and before late updates.
class AnimationPlayer : public Component {
  public:
    /// Advances playback by dt seconds of game time and applies the pose (called by AnimationSystem).
    virtual void advanceAnimation(float dt) = 0;

    /// Registers with the world's AnimationSystem.
    void onEnable() override;
    /// Unregisters from the AnimationSystem.
    void onDisable() override;

  protected:
    /// An event passed during a frame; the clip reference keeps the event alive while handlers run.
    struct PendingEvent {
        Ref<AnimationClip> clip; ///< the clip that owns the event
        const ClipEvent* event;  ///< the event
    };
    /// Sends each event's handler message to this player's object, stopping if the player is destroyed.
    void dispatchEvents(std::vector<PendingEvent>& events);
};

} // namespace eng
