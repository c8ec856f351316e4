#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"
#include "engine/scene/World.h"

namespace eng {

/// Turns raw input events into the per-frame state that Input reports.
///
/// Events pushed at any time are queued and applied at the next Input phase, after the sources were
/// polled. Each button, key and finger changes at most once per frame: when a press and its release
/// (or a release and a new press) arrive in one frame, the first shows this frame and the second,
/// with everything after it for the same button, key or finger, waits for the next frame. So a quick
/// tap is seen as pressed in one frame and released in the next.
///
/// Touches: with multi-touch off, a finger that touches down while another is down is ignored until it
/// lifts, and switching multi-touch off keeps only the first finger. With mouse simulation on (the
/// default) the first finger to touch down while no finger drives the mouse becomes mouse button 0 and
/// the mouse position until it lifts. Window backends should not also deliver their own mouse events
/// made from touches.
class InputSystem : public System {
  public:
    /// The current world's input system, created when missing.
    static InputSystem& get();

    /// Queues an event for the next Input phase.
    void push(const InputEvent& event);
    /// Adds a source polled at the start of every Input phase.
    InputSource& addSource(std::unique_ptr<InputSource> source);
    /// Makes and adds a source.
    template <class T, class... Args> T& addSource(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        addSource(std::move(s));
        return ref;
    }
    /// Removes a source.
    void removeSource(const InputSource& source);
    /// Removes every source.
    void clearSources();

    /// Polls the sources and applies the queue in the Input phase.
    void onPhase(FramePhase phase, World& world) override;
    /// Starts a new input frame and applies the queued events (what the Input phase does after polling).
    void update();
    /// Forgets all state, queued events included (sources stay).
    void reset();
    /// Number of queued events.
    std::size_t pendingEvents() const { return queue_.size(); }

    /// True while mouse button b is down.
    bool mouseButton(int b) const { return validButton(b) && mouse_[b].held; }
    /// True in the frame mouse button b went down.
    bool mouseButtonDown(int b) const { return validButton(b) && mouse_[b].down; }
    /// True in the frame mouse button b went up.
    bool mouseButtonUp(int b) const { return validButton(b) && mouse_[b].up; }
    /// Last mouse (or simulated mouse) position in pixels.
    Vec2 mousePosition() const { return mousePos_; }

    /// The touches of this frame, oldest first (ended and cancelled ones for the frame they end).
    const std::vector<Touch>& touches() const { return touchView_; }
    /// True when several fingers are tracked (the default).
    bool multiTouchEnabled() const { return multiTouch_; }
    /// Switches multi-touch; switching it off keeps only the first finger.
    void setMultiTouchEnabled(bool on);
    /// True when the first finger drives mouse button 0 (the default).
    bool simulateMouseWithTouches() const { return simulateMouse_; }
    /// Switches mouse simulation; switching it off while a finger drives the mouse releases the button.
    void setSimulateMouseWithTouches(bool on);

    /// True while the key is down.
    bool key(KeyCode k) const;
    /// True in the frame the key went down.
    bool keyDown(KeyCode k) const;
    /// True in the frame the key went up.
    bool keyUp(KeyCode k) const;

    /// Change of the distance between the first two touches in this frame, when one of them moved;
    /// otherwise 0.
    float pinchDistanceDelta() const { return pinchDelta_; }
    /// Wheel notches turned in this frame (positive away from the user); 0 when the wheel rested.
    float mouseScrollDelta() const { return scrollDelta_; }

  private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
        bool changed() const { return down || up; }
    };
    struct TouchRecord {
        Touch touch;
        Vec2 frameStart{};
    };
    enum class Outcome { Applied, Ignored, Deferred };

    static bool validButton(int b) { return b >= 0 && b < 3; }
    void beginFrame();
    Outcome apply(const InputEvent& e, std::vector<InputEvent>& deferred);
    Outcome applyTouchDown(const InputEvent& e);
    Outcome applyTouchEnd(const InputEvent& e, bool cancel);
    TouchRecord* findTouch(int finger);
    bool anyActiveTouch() const;
    void releaseSimulatedMouse();
    void refreshView();

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> queue_;

    std::array<Button, 3> mouse_{};
    Vec2 mousePos_{};
    std::unordered_map<int, Button> keys_;
    std::vector<TouchRecord> touchRecords_;
    std::vector<Touch> touchView_;
    std::set<int> ignoredFingers_;
    std::optional<int> mouseFinger_;
    bool multiTouch_ = true;
    bool simulateMouse_ = true;
    float pinchDelta_ = 0;
    float scrollDelta_ = 0;

    // Channels whose remaining events wait for the next frame.
    bool mouseBlocked_ = false;
    std::set<int> blockedFingers_;
    std::set<int> blockedKeys_;
};

} // namespace eng
