#pragma once
#include <map>
#include <optional>

#include "engine/input/InputEvent.h"

namespace eng {

class WebCanvas;

/// Turns the page's pointer, touch and key events into eng::InputEvents for the current world's
/// InputSystem (pixels of the drawing buffer, origin bottom-left). Touches arrive as touches only (the
/// browser's made-up mouse events are suppressed); Escape and the browser's back gesture become the back
/// key. Listeners are added on construction and removed on destruction.
class WebInput {
  public:
    /// Listens on the canvas (pointer and touch) and the window (keys, back).
    explicit WebInput(WebCanvas& canvas);
    /// Removes the listeners.
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    /// The small id a browser touch identifier plays as: the lowest free one on touch-down, its own
    /// while it lasts, nullopt for an unknown one that does not start.
    std::optional<int> fingerSlot(long identifier, bool start);
    /// Forgets a finger that lifted or was cancelled.
    void releaseFinger(long identifier) { fingers_.erase(identifier); }
    /// A position in CSS pixels from the canvas's top-left corner as drawing-buffer pixels from its
    /// bottom-left corner.
    Vec2 toPixels(double cssX, double cssY) const;
    /// Pushes an event to the current world's input.
    static void push(const InputEvent& e);

  private:
    WebCanvas& canvas_;
    std::map<long, int> fingers_;
};

} // namespace eng
