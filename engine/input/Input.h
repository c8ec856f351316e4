#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

/// Per-frame input queries, read by components in their frame hooks.
///
/// The answers come from the current world's InputSystem and stay the same for the whole frame
/// (fixed steps included). Without a world or an input system every query reports nothing pressed.
/// Positions are pixels with the origin at the bottom-left corner of the screen.
class Input {
  public:
    /// True in the frame mouse button b (0 primary) went down.
    static bool getMouseButtonDown(int b);
    /// True while mouse button b is down.
    static bool getMouseButton(int b);
    /// True in the frame mouse button b went up.
    static bool getMouseButtonUp(int b);
    /// The mouse position in pixels (z = 0).
    static Vec3 mousePosition();

    /// Number of touches this frame (ended ones count in the frame they end).
    static int touchCount();
    /// Touch i of this frame, oldest first; a default touch when out of range.
    static Touch getTouch(int i);
    /// True when several fingers are tracked (the default).
    static bool multiTouchEnabled();
    /// Switches multi-touch; when off only the first finger is reported.
    static void setMultiTouchEnabled(bool on);
    /// True when the first finger drives mouse button 0 and the mouse position (the default).
    static bool simulateMouseWithTouches();
    /// Switches mouse simulation from touches.
    static void setSimulateMouseWithTouches(bool on);

    /// True in the frame Escape or the device back key was pressed.
    static bool getBackKeyDown();
    /// True in the frame the key went down.
    static bool getKeyDown(KeyCode k);
    /// True while the key is down.
    static bool getKey(KeyCode k);
    /// True in the frame the key went up.
    static bool getKeyUp(KeyCode k);

    /// Change of the distance between the first two touches this frame when one of them moved, else 0.
    static float pinchDistanceDelta();
    /// Mouse wheel notches turned this frame (positive away from the user), else 0.
    static float mouseScrollDelta();

    /// The pointer (primary mouse button or first touch) went down this frame.
    static bool pointerDown();
    /// The pointer is down.
    static bool pointerHeld();
    /// The pointer went up (or its touch was cancelled) this frame.
    static bool pointerUp();
    /// Where the pointer is: the first touch while there is one, else the mouse (z = 0).
    static Vec3 pointerPosition();
};

} // namespace eng
