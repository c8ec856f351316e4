#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace LarkhollowUtils {

// One banner of the cross-promotion set: Show drops it in from above the screen after a short wait (or
// shows it at once when it was already open at the last start), Hide lifts it away and deactivates it.
class Banner : public eng::Component {
    ENG_COMPONENT(Banner)
  public:
    /// Slide time in seconds (also the wait before the slide in).
    static constexpr float UI_TRANSITION_DURATION = 0.75f;
    /// How far above its place the banner starts and ends, in world units: above the top of the view.
    static constexpr float kSlideHeight = 14.0f;

    void Show(bool alreadyActive);
    void Hide();

  private:
    eng::Vec3 restingPosition();

    bool haveRest_ = false;
    eng::Vec3 rest_{};
};

} // namespace LarkhollowUtils
