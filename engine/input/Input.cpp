/*
 * Answers static input queries by looking up the current world's InputSystem on each call, with a
 * neutral result when there is none. The two setters go through InputSystem::get() instead of that
 * null-tolerant lookup. The pointer queries merge mouse button 0 with the first touch, so a caller
 * can serve both devices with one test.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace eng {

namespace {

// Queries never create the system: without one there is simply no input.
const InputSystem* inputOrNull() {
    World* w = World::currentOrNull();
    return w ? w->system<InputSystem>() : nullptr;
}

// The result points into the system's own touch list, so use it at once and do not store it.
const Touch* firstTouch() {
    const InputSystem* in = inputOrNull();
    return in && !in->touches().empty() ? &in->touches().front() : nullptr;
}

} // namespace

bool Input::getMouseButtonDown(int b) {
    const InputSystem* in = inputOrNull();
    return in && in->mouseButtonDown(b);
}

bool Input::getMouseButton(int b) {
    const InputSystem* in = inputOrNull();
    return in && in->mouseButton(b);
}

bool Input::getMouseButtonUp(int b) {
    const InputSystem* in = inputOrNull();
    return in && in->mouseButtonUp(b);
}

Vec3 Input::mousePosition() {
    const InputSystem* in = inputOrNull();
    return in ? Vec3(in->mousePosition()) : Vec3{};
}

int Input::touchCount() {
    const InputSystem* in = inputOrNull();
    return in ? static_cast<int>(in->touches().size()) : 0;
}

Touch Input::getTouch(int i) {
    const InputSystem* in = inputOrNull();
    // Negative values are turned away before the cast below, where -1 would become a huge index.
    if (!in || i < 0 || i >= static_cast<int>(in->touches().size()))
        return {};
    return in->touches()[static_cast<std::size_t>(i)];
}

bool Input::multiTouchEnabled() {
    const InputSystem* in = inputOrNull();
    return in ? in->multiTouchEnabled() : true;
}

void Input::setMultiTouchEnabled(bool on) { InputSystem::get().setMultiTouchEnabled(on); }

bool Input::simulateMouseWithTouches() {
    const InputSystem* in = inputOrNull();
    return in ? in->simulateMouseWithTouches() : true;
}

void Input::setSimulateMouseWithTouches(bool on) { InputSystem::get().setSimulateMouseWithTouches(on); }

bool Input::getBackKeyDown() { return getKeyDown(KeyCode::Escape); }

bool Input::getKeyDown(KeyCode k) {
    const InputSystem* in = inputOrNull();
    return in && in->keyDown(k);
}

bool Input::getKey(KeyCode k) {
    const InputSystem* in = inputOrNull();
    return in && in->key(k);
}

bool Input::getKeyUp(KeyCode k) {
    const InputSystem* in = inputOrNull();
    return in && in->keyUp(k);
}

float Input::pinchDistanceDelta() {
    const InputSystem* in = inputOrNull();
    return in ? in->pinchDistanceDelta() : 0.0f;
}

float Input::mouseScrollDelta() {
    const InputSystem* in = inputOrNull();
    return in ? in->mouseScrollDelta() : 0.0f;
}

bool Input::pointerDown() {
    if (getMouseButtonDown(0))
        return true;
    const Touch* t = firstTouch();
    // The touch is read directly, so a finger still counts when mouse simulation from touches is
    // off.
    return t && t->phase == TouchPhase::Began;
}

bool Input::pointerHeld() {
    if (getMouseButton(0))
        return true;
    const Touch* t = firstTouch();
    // An ended touch stays listed for its last frame, so its presence alone does not mean it is
    // held.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::pointerUp() {
    if (getMouseButtonUp(0))
        return true;
    const Touch* t = firstTouch();
    // These are the two phases pointerHeld() excludes, so a cancelled touch also ends a press.
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vec3 Input::pointerPosition() {
    // A touch takes precedence here, while the three tests above ask the mouse first.
    if (const Touch* t = firstTouch())
        return Vec3(t->position);
    return mousePosition();
}

} // namespace eng
