/*
 * Folds a queue of raw events into one frame's mouse, key, touch, wheel and pinch state. In the
 * Input phase the sources are polled, then update() clears the last frame's edges and runs the
 * queue through apply(). An event that would change a button, key or finger a second time is
 * deferred, and its channel is blocked so that later events line up behind it; the deferred events
 * head the next queue. Touch records are the working state and touchView_ is the copy handed to
 * callers, so it has to be refreshed once the records have changed.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace eng {

InputSystem& InputSystem::get() { return World::current().ensureSystem<InputSystem>(); }

void InputSystem::push(const InputEvent& event) { queue_.push_back(event); }

InputSource& InputSystem::addSource(std::unique_ptr<InputSource> source) {
    sources_.push_back(std::move(source));
    // The reference is to the heap object, so it stays valid when the vector grows.
    return *sources_.back();
}

// Matches by address and destroys the source, since the vector owns it. An unknown source changes
// nothing.
void InputSystem::removeSource(const InputSource& source) {
    std::erase_if(sources_, [&](const std::unique_ptr<InputSource>& s) { return s.get() == &source; });
}

void InputSystem::clearSources() { sources_.clear(); }

void InputSystem::onPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::Input)
        return;
    float now = world.time().realtimeSinceStartup;
    // By index: a source may add another source while it is polled.
    for (std::size_t i = 0; i < sources_.size(); ++i)
        sources_[i]->poll(*this, now);
    update();
}

// Keeps the multiTouch_ and simulateMouse_ settings as well as the sources. Whatever was held is
// simply forgotten, without an up edge.
void InputSystem::reset() {
    queue_.clear();
    mouse_ = {};
    mousePos_ = {};
    keys_.clear();
    touchRecords_.clear();
    touchView_.clear();
    ignoredFingers_.clear();
    mouseFinger_.reset();
    pinchDelta_ = 0;
    scrollDelta_ = 0;
    mouseBlocked_ = false;
    blockedFingers_.clear();
    blockedKeys_.clear();
}

void InputSystem::beginFrame() {
    for (Button& b : mouse_)
        b.down = b.up = false;
    // Keys released in the last frame have now shown their up edge, so their entries can go. This
    // also drops entries made by a stray release.
    std::erase_if(keys_, [](const auto& kv) { return !kv.second.held; });
    for (auto& [k, b] : keys_)
        b.down = b.up = false;
    // Ended touches stay in the list for the frame they end. They must go before the queue is
    // applied, so that a deferred down can reuse the finger id.
    std::erase_if(touchRecords_, [](const TouchRecord& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    });
    for (TouchRecord& r : touchRecords_) {
        r.touch.phase = TouchPhase::Stationary;
        r.touch.deltaPosition = {};
        // Deltas are measured from here, not from the previous event. A finger that starts the
        // frame at x 10 and moves to 14 and then 19 reports a delta of 9.
        r.frameStart = r.touch.position;
    }
    pinchDelta_ = 0;
    scrollDelta_ = 0;
    mouseBlocked_ = false;
    blockedFingers_.clear();
    blockedKeys_.clear();
}

void InputSystem::update() {
    beginFrame();
    std::vector<InputEvent> events;
    // Swapping leaves queue_ empty, so a push made while applying cannot disturb the vector being
    // walked.
    events.swap(queue_);
    std::vector<InputEvent> deferred;
    for (const InputEvent& e : events) {
        if (apply(e, deferred) == Outcome::Deferred)
            deferred.push_back(e);
    }
    // Whatever was pushed while applying goes after the deferred events, keeping arrival order.
    deferred.insert(deferred.end(), queue_.begin(), queue_.end());
    queue_ = std::move(deferred);

    refreshView();
    if (touchView_.size() >= 2) {
        const Touch& a = touchView_[0];
        const Touch& b = touchView_[1];
        if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
            float now = Vec2::distance(a.position, b.position);
            // A position minus its delta is where that touch was at the start of the frame.
            // Fingers that go from 100 to 130 pixels apart give a delta of 30. A touch that began
            // in this frame has a zero delta.
            float before = Vec2::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
            pinchDelta_ = now - before;
        }
    }
}

// Reports what became of the event. The caller requeues a Deferred one; only the key-up made for
// BackKey is put into deferred here.
InputSystem::Outcome InputSystem::apply(const InputEvent& e, std::vector<InputEvent>& deferred) {
    switch (e.type) {
    case InputEventType::Wheel:
        // Turns within one frame add up; the wheel has no held state to defer.
        scrollDelta_ += e.scroll;
        return Outcome::Applied;
    case InputEventType::PointerDown:
    case InputEventType::PointerUp: {
        // One flag covers the position and all buttons, so moves and clicks keep their order.
        // Otherwise a later move would shift the pointer before a waiting release was applied.
        if (mouseBlocked_)
            return Outcome::Deferred;
        if (!validButton(e.button))
            return Outcome::Ignored;
        Button& b = mouse_[e.button];
        bool pressing = e.type == InputEventType::PointerDown;
        if (b.held == pressing) {
            mousePos_ = e.position; // a repeated press or a stray release only moves the pointer
            return Outcome::Ignored;
        }
        // When press and release arrive together, the press sets down, then the release finds the
        // button changed and waits. After the next beginFrame() has cleared down, the release is
        // applied and sets up.
        if (b.changed()) {
            mouseBlocked_ = true;
            return Outcome::Deferred;
        }
        b.held = pressing;
        (pressing ? b.down : b.up) = true;
        mousePos_ = e.position;
        return Outcome::Applied;
    }
    case InputEventType::PointerMove:
        if (mouseBlocked_)
            return Outcome::Deferred;
        mousePos_ = e.position;
        return Outcome::Applied;

    case InputEventType::TouchDown:
        return applyTouchDown(e);

    case InputEventType::TouchMove: {
        if (blockedFingers_.contains(e.fingerId))
            return Outcome::Deferred;
        TouchRecord* r = findTouch(e.fingerId);
        if (!r || r->touch.phase == TouchPhase::Ended || r->touch.phase == TouchPhase::Canceled)
            return Outcome::Ignored;
        r->touch.position = e.position;
        // A touch that began in this frame stays Began, with a zero delta, however often it moves.
        if (r->touch.phase != TouchPhase::Began) {
            r->touch.deltaPosition = e.position - r->frameStart;
            r->touch.phase = TouchPhase::Moved;
        } else {
            r->frameStart = e.position; // the next frame's movement counts from here
        }
        if (mouseFinger_ == e.fingerId)
            mousePos_ = e.position;
        return Outcome::Applied;
    }
    case InputEventType::TouchUp:
        return applyTouchEnd(e, false);
    case InputEventType::TouchCancel:
        return applyTouchEnd(e, true);

    case InputEventType::BackKey: {
        // The back key is a tap of Escape: down now, up in the next frame.
        InputEvent down = InputEvent::keyDown(KeyCode::Escape);
        // Takes the normal key path, so an Escape already held makes this Ignored and no key-up is
        // queued. If Deferred, the BackKey event itself is queued again.
        Outcome o = apply(down, deferred);
        if (o == Outcome::Applied) {
            // Blocking Escape makes its later events in this frame line up behind this release.
            deferred.push_back(InputEvent::keyUp(KeyCode::Escape));
            blockedKeys_.insert(static_cast<int>(KeyCode::Escape));
        }
        return o;
    }
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
        int code = static_cast<int>(e.key);
        if (blockedKeys_.contains(code))
            return Outcome::Deferred;
        if (e.key == KeyCode::None)
            return Outcome::Ignored;
        Button& b = keys_[code];
        bool pressing = e.type == InputEventType::KeyDown;
        if (b.held == pressing)
            return Outcome::Ignored; // key repeat, or a release we never saw pressed
        if (b.changed()) {
            blockedKeys_.insert(code);
            return Outcome::Deferred;
        }
        b.held = pressing;
        (pressing ? b.down : b.up) = true;
        return Outcome::Applied;
    }
    }
    return Outcome::Ignored;
}

InputSystem::Outcome InputSystem::applyTouchDown(const InputEvent& e) {
    int id = e.fingerId;
    if (blockedFingers_.contains(id))
        return Outcome::Deferred;
    if (TouchRecord* r = findTouch(id)) {
        if (r->touch.phase == TouchPhase::Stationary || r->touch.phase == TouchPhase::Moved) {
            // A second down for a finger that is down: take it as a move.
            r->touch.position = e.position;
            r->touch.deltaPosition = e.position - r->frameStart;
            r->touch.phase = TouchPhase::Moved;
            if (mouseFinger_ == id)
                mousePos_ = e.position;
            return Outcome::Applied;
        }
        // Began or ended this frame already: the new touch starts next frame.
        blockedFingers_.insert(id);
        return Outcome::Deferred;
    }
    // A down for a finger we ignored means its lift was lost; it is a new touch now.
    ignoredFingers_.erase(id);
    // A touch that ended in this frame does not count as active, so a new finger may land in the
    // frame the old one lifts.
    if (!multiTouch_ && anyActiveTouch()) {
        ignoredFingers_.insert(id);
        return Outcome::Ignored;
    }
    bool drivesMouse = simulateMouse_ && !mouseFinger_;
    // Button 0 already has an edge in this frame, so the whole touch waits. If finger 1 lifts and
    // finger 2 lands together, the button shows up in this frame and down in the next.
    if (drivesMouse && mouse_[0].changed()) {
        blockedFingers_.insert(id);
        return Outcome::Deferred;
    }
    touchRecords_.push_back({Touch{id, e.position, {}, TouchPhase::Began}, e.position});
    // While a real mouse holds button 0, the touch is tracked but does not take over the pointer.
    if (drivesMouse && !mouse_[0].held) {
        mouseFinger_ = id;
        mouse_[0].held = true;
        mouse_[0].down = true;
        mousePos_ = e.position;
    }
    return Outcome::Applied;
}

InputSystem::Outcome InputSystem::applyTouchEnd(const InputEvent& e, bool cancel) {
    int id = e.fingerId;
    if (blockedFingers_.contains(id))
        return Outcome::Deferred;
    TouchRecord* r = findTouch(id);
    if (!r) {
        ignoredFingers_.erase(id);
        return Outcome::Ignored;
    }
    if (r->touch.phase == TouchPhase::Ended || r->touch.phase == TouchPhase::Canceled)
        return Outcome::Ignored;
    bool drivesMouse = mouseFinger_ == id;
    // Began must be visible for one frame, and button 0 can show only one edge, so the lift waits
    // for either. A quick tap therefore spans two frames.
    if (r->touch.phase == TouchPhase::Began || (drivesMouse && mouse_[0].changed())) {
        blockedFingers_.insert(id);
        return Outcome::Deferred;
    }
    // A cancelled touch keeps its last known position; the one in the event is not used.
    if (!cancel) {
        r->touch.position = e.position;
        r->touch.deltaPosition = e.position - r->frameStart;
    }
    r->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    if (drivesMouse) {
        if (!cancel)
            mousePos_ = e.position;
        releaseSimulatedMouse();
    }
    return Outcome::Applied;
}

// Clears mouseFinger_ so that a finger still down no longer moves the pointer. The held check
// avoids a second up edge when a real release came first.
void InputSystem::releaseSimulatedMouse() {
    mouseFinger_.reset();
    if (mouse_[0].held) {
        mouse_[0].held = false;
        mouse_[0].up = true;
    }
}

// The pointer goes into touchRecords_ and is invalid after a record is added or erased. Touches
// that ended in this frame are found too, so callers check the phase.
InputSystem::TouchRecord* InputSystem::findTouch(int finger) {
    for (TouchRecord& r : touchRecords_)
        if (r.touch.fingerId == finger)
            return &r;
    return nullptr;
}

bool InputSystem::anyActiveTouch() const {
    return std::any_of(touchRecords_.begin(), touchRecords_.end(), [](const TouchRecord& r) {
        return r.touch.phase != TouchPhase::Ended && r.touch.phase != TouchPhase::Canceled;
    });
}

void InputSystem::setMultiTouchEnabled(bool on) {
    if (on == multiTouch_)
        return;
    multiTouch_ = on;
    if (on || touchRecords_.size() <= 1)
        return;
    // Keep the finger that drives the mouse, else the oldest; the others are ignored until they lift.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < touchRecords_.size(); ++i)
        if (mouseFinger_ == touchRecords_[i].touch.fingerId)
            keep = i;
    for (std::size_t i = 0; i < touchRecords_.size(); ++i) {
        const Touch& t = touchRecords_[i].touch;
        if (i != keep && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            ignoredFingers_.insert(t.fingerId);
    }
    // Copied out first because assign() replaces the elements. Later moves and lifts of the
    // dropped fingers find no record and are ignored.
    TouchRecord kept = touchRecords_[keep];
    touchRecords_.assign(1, kept);
    // This can run outside update(), so callers would otherwise still see the dropped touches.
    refreshView();
    pinchDelta_ = 0;
}

void InputSystem::setSimulateMouseWithTouches(bool on) {
    if (on == simulateMouse_)
        return;
    simulateMouse_ = on;
    if (!on && mouseFinger_)
        releaseSimulatedMouse();
}

bool InputSystem::key(KeyCode k) const {
    // Uses find() because operator[] would add an entry for each key that is merely asked about.
    auto it = keys_.find(static_cast<int>(k));
    return it != keys_.end() && it->second.held;
}

bool InputSystem::keyDown(KeyCode k) const {
    auto it = keys_.find(static_cast<int>(k));
    return it != keys_.end() && it->second.down;
}

bool InputSystem::keyUp(KeyCode k) const {
    auto it = keys_.find(static_cast<int>(k));
    return it != keys_.end() && it->second.up;
}

void InputSystem::refreshView() {
    touchView_.clear();
    for (const TouchRecord& r : touchRecords_)
        touchView_.push_back(r.touch);
}

} // namespace eng
