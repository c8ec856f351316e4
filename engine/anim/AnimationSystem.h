#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/World.h"

namespace eng {

class AnimationPlayer;

/// Advances every enabled Animator and Animation once per frame in the Tweens phase, i.e. after the
/// updates, delayed calls and routines that set their parameters and before late updates, which see
/// the animated pose. Players register themselves when enabled.
class AnimationSystem : public System {
  public:
    /// Registers a player (no-op when already registered).
    void add(AnimationPlayer& player);
    /// Unregisters a player.
    void remove(AnimationPlayer& player);
    /// Number of registered players.
    int playerCount() const;

    /// Advances the players in the Tweens phase.
    void onPhase(FramePhase phase, World& world) override;

  private:
    std::vector<Handle<AnimationPlayer>> players_;
    bool iterating_ = false;
};

} // namespace eng
