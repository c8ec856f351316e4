#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace eng {

class SdlWindow;

/// Drains SDL's event queue once per frame: mouse, finger and key events become eng::InputEvents pushed
/// to the current world's InputSystem (pixels, origin bottom-left); Escape and the Android back key become
/// the back key; F11 toggles full screen; resizes update eng::Screen; a quit request calls Platform::quit(); the app's
/// trips to the background (SDL's app events, a minimised window) and back go to eng::AppLifecycle.
class SdlEventPump {
  public:
    /// A pump for the window (null: positions use eng::Screen's size and F11 does nothing).
    explicit SdlEventPump(SdlWindow* window);
    /// Handles every pending event; false once the app was asked to quit.
    bool pump();

    /// Turns one SDL event into an input event: window size in points, drawable size in pixels.
    /// Mouse events that SDL made from touches are dropped (fingers arrive as touches).
    std::optional<InputEvent> translate(const SDL_Event& e, Vec2 windowPoints, Vec2 drawablePixels);

  private:
    int fingerSlot(std::int64_t sdlFinger, bool allocate);

    SdlWindow* window_;
    std::map<std::int64_t, int> fingers_;
};

} // namespace eng
