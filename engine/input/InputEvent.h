#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace eng {

/// Kinds of raw input events.
enum class InputEventType {
    PointerDown, ///< a mouse button went down (button; position)
    PointerMove, ///< the mouse moved (position)
    PointerUp,   ///< a mouse button went up (button; position)
    TouchDown,   ///< a finger touched the screen (fingerId, position)
    TouchMove,   ///< a finger moved (fingerId, position)
    TouchUp,     ///< a finger left the screen (fingerId, position)
    TouchCancel, ///< the system took a touch away (fingerId)
    BackKey,     ///< the device's back key (reported as a press of Escape)
    KeyDown,     ///< a key went down (key); repeats while held are ignored
    KeyUp,       ///< a key went up (key)
    Wheel,       ///< the mouse wheel turned (scroll: notches, positive away from the user)
};

/// One raw input event as a backend or a script delivers it.
///
/// Positions are screen pixels with the origin at the bottom-left corner and y pointing up; a backend
/// whose window has y pointing down converts with y = Screen::height() - y.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove; ///< what happened
    Vec2 position{};                                   ///< pixels, bottom-left origin
    int button = 0;                                    ///< mouse button: 0 primary, 1 secondary, 2 middle
    int fingerId = 0;                                  ///< finger of a touch event
    KeyCode key = KeyCode::None;                       ///< key of a key event
    float scroll = 0;                                  ///< wheel notches of a wheel event

    /// A press of a mouse button.
    static InputEvent pointerDown(Vec2 p, int button = 0) { return {InputEventType::PointerDown, p, button}; }
    /// A mouse movement.
    static InputEvent pointerMove(Vec2 p) { return {InputEventType::PointerMove, p}; }
    /// A release of a mouse button.
    static InputEvent pointerUp(Vec2 p, int button = 0) { return {InputEventType::PointerUp, p, button}; }
    /// A finger touching down.
    static InputEvent touchDown(int finger, Vec2 p) { return {InputEventType::TouchDown, p, 0, finger}; }
    /// A finger moving.
    static InputEvent touchMove(int finger, Vec2 p) { return {InputEventType::TouchMove, p, 0, finger}; }
    /// A finger lifting.
    static InputEvent touchUp(int finger, Vec2 p) { return {InputEventType::TouchUp, p, 0, finger}; }
    /// A touch cancelled by the system.
    static InputEvent touchCancel(int finger) { return {InputEventType::TouchCancel, {}, 0, finger}; }
    /// The back key.
    static InputEvent backKey() { return {InputEventType::BackKey}; }
    /// A key going down.
    static InputEvent keyDown(KeyCode k) { return {InputEventType::KeyDown, {}, 0, 0, k}; }
    /// A key going up.
    static InputEvent keyUp(KeyCode k) { return {InputEventType::KeyUp, {}, 0, 0, k}; }
    /// A turn of the mouse wheel by notches (positive away from the user).
    static InputEvent wheel(float notches) { return {InputEventType::Wheel, {}, 0, 0, KeyCode::None, notches}; }
};

} // namespace eng
