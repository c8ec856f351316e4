#pragma once
#include "engine/core/Math.h"

namespace eng {

/// Phase of a touch in the current frame.
enum class TouchPhase {
    Began,      ///< the finger touched down this frame
    Moved,      ///< it moved this frame
    Stationary, ///< it is down and did not move this frame
    Ended,      ///< it lifted this frame (reported for this one frame)
    Canceled,   ///< the system cancelled it this frame (reported for this one frame)
};

/// One finger on the screen as seen in the current frame.
struct Touch {
    int fingerId = 0;                     ///< the id the device gave the finger
    Vec2 position{};                      ///< pixels, bottom-left origin
    Vec2 deltaPosition{};                 ///< movement since the previous frame (0 in the Began frame)
    TouchPhase phase = TouchPhase::Began; ///< what happened to it this frame
};

} // namespace eng
