#pragma once

namespace eng {

class InputSystem;

/// Something that produces input events each frame (a window backend, a script, a replay).
class InputSource {
  public:
    virtual ~InputSource() = default;
    /// Called at the start of every Input phase; pushes this frame's events into input.
    /// time is the world's unscaled time since start-up, in seconds.
    virtual void poll(InputSystem& input, float time) = 0;
};

} // namespace eng
