#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/TweenEntry.h"

namespace eng {

class Object;

/// Runs every tween of a world in the Tweens phase of each frame, on game time.
///
/// A tween's clock starts in the frame after it was made. Tweens of destroyed objects are dropped
/// without completing, and a tween of an object that is not active in the hierarchy waits (its
/// clock stops). Tweens may be made or cancelled from inside any tween callback.
class TweenSystem : public System {
  public:
    /// Steps the tweens in the Tweens phase.
    void onPhase(FramePhase phase, World& world) override;
    /// Drops the tweens of the scene being unloaded.
    void onSceneUnloading(World& world) override;

    /// Advances every tween by dt seconds as frame number frame (the Tweens phase calls this).
    void advance(float dt, int frame);
    /// Takes a new tween; returns it for configuring.
    TweenEntry& add(std::unique_ptr<TweenEntry> entry);
    /// The live tween with that id, or null.
    TweenEntry* find(std::uint64_t id);
    /// Cancels the tweens of an object (and of its descendants when includeChildren).
    void cancelObject(const Object& o, bool includeChildren);
    /// Cancels the tweens with that name, of one object or (owner null) of every object.
    void cancelNamed(const Object* owner, std::string_view name);
    /// Cancels every tween.
    void cancelAll();
    /// True when the object has a live tween (running or waiting for its delay).
    bool isTweening(const Object& o) const;
    /// Number of live tweens.
    int liveCount() const;

  private:
    void finish(TweenEntry& e);
    void prune();

    std::vector<std::unique_ptr<TweenEntry>> tweens_;
    bool stepping_ = false;
};

} // namespace eng
