/*
 * Listens for touch, mouse, wheel and key events on the page and pushes them as InputEvents into
 * the current InputSystem. The browser runs the callbacks; those for touch and mouse reach the
 * WebInput through their user pointer, convert positions with toPixels(), and touches also get a
 * small id from fingerSlot(). A callback's return value decides whether the browser still acts on
 * the event. The canvas must outlive the WebInput, whose destructor reads its selector.
 */
#include "engine/backends/web/WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "engine/backends/web/WebCanvas.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {

// Matches the physical key (code), not the character typed, so the keyboard layout does not
// matter. The arithmetic relies on KeyCode listing A to Z, Alpha0 to Alpha9 and F1 to F12 without
// gaps: "KeyC" gives A + 2. A key without a match gives None, which onWebKey leaves to the page.
KeyCode webKeyCode(const EmscriptenKeyboardEvent& e) {
    const char* code = e.code;
    if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && code[4] == 0)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
    if (std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9' && code[6] == 0)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code[5] - '0'));
    if (code[0] == 'F' && code[1] >= '1' && code[1] <= '9') {
        // "F5" gives 5 and "F12" gives 1 * 10 + 2 = 12; a longer name gives 0. F13 and up fail the
        // range test and end as None.
        const int n = code[2] == 0 ? code[1] - '0' : (code[3] == 0 ? (code[1] - '0') * 10 + (code[2] - '0') : 0);
        if (n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (n - 1));
    }
    static const struct {
        const char* name;
        KeyCode key;
    } kWebKeyNames[] = {
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Enter", KeyCode::Return},
        {"NumpadEnter", KeyCode::Return},
        {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},
        {"ArrowUp", KeyCode::UpArrow},
        {"ArrowDown", KeyCode::DownArrow},
        {"ArrowLeft", KeyCode::LeftArrow},
        {"ArrowRight", KeyCode::RightArrow},
        {"ShiftLeft", KeyCode::LeftShift},
        {"ShiftRight", KeyCode::RightShift},
        {"ControlLeft", KeyCode::LeftControl},
        {"ControlRight", KeyCode::RightControl},
        {"AltLeft", KeyCode::LeftAlt},
        {"AltRight", KeyCode::RightAlt},
    };
    for (const auto& k : kWebKeyNames)
        if (std::strcmp(code, k.name) == 0)
            return k.key;
    return KeyCode::None;
}

// The event can list fingers that did not change, and these are skipped. Only a touch start may
// claim a new id; a move, end or cancel of an unknown finger is ignored.
EM_BOOL onWebTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* in = static_cast<WebInput*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged)
            continue;
        const Vec2 p = in->toPixels(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            if (auto id = in->fingerSlot(t.identifier, true))
                WebInput::push(InputEvent::touchDown(*id, p));
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            if (auto id = in->fingerSlot(t.identifier, false))
                WebInput::push(InputEvent::touchMove(*id, p));
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            if (auto id = in->fingerSlot(t.identifier, false)) {
                // id is a copy, so it stays valid after the finger is forgotten and its number is
                // free for the next touch.
                in->releaseFinger(t.identifier);
                WebInput::push(InputEvent::touchUp(*id, p));
            }
            break;
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            if (auto id = in->fingerSlot(t.identifier, false)) {
                in->releaseFinger(t.identifier);
                WebInput::push(InputEvent::touchCancel(*id));
            }
            break;
        default:
            break;
        }
    }
    // Taken: no scrolling, zooming or made-up mouse events.
    return EM_TRUE;
}

// The browser numbers left, middle and right as 0, 1 and 2, while the events pushed here use left,
// right, middle. Other buttons give -1 and push nothing.
int webMouseButton(unsigned short b) { return b == 0 ? 0 : b == 2 ? 1 : b == 1 ? 2 : -1; }

EM_BOOL onWebMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* in = static_cast<WebInput*>(user);
    const Vec2 p = in->toPixels(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (const int b = webMouseButton(e->button); b >= 0)
            WebInput::push(InputEvent::pointerDown(p, b));
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (const int b = webMouseButton(e->button); b >= 0)
            WebInput::push(InputEvent::pointerUp(p, b));
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        WebInput::push(InputEvent::pointerMove(p));
        return EM_TRUE;
    default:
        return EM_FALSE;
    }
}

EM_BOOL onWebWheel(int, const EmscriptenWheelEvent* e, void*) {
    // One notch is about 100 CSS pixels of scroll (or 3 lines); positive turns away from the user.
    const double perNotch = e->deltaMode == DOM_DELTA_LINE ? 3.0 : e->deltaMode == DOM_DELTA_PAGE ? 1.0 : 100.0;
    // The browser counts scrolling down as positive, hence the minus: a deltaY of -200 pixels
    // gives 2, and 3 lines give -1.
    WebInput::push(InputEvent::wheel(static_cast<float>(-e->deltaY / perNotch)));
    return EM_TRUE;
}

EM_BOOL onWebKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    // Press, repeat and release are all kept from the page, but only the first press pushes the
    // back key.
    if (std::strcmp(e->code, "Escape") == 0 || std::strcmp(e->key, "GoBack") == 0) {
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->repeat)
            WebInput::push(InputEvent::backKey());
        return EM_TRUE;
    }
    const KeyCode k = webKeyCode(*e);
    if (k == KeyCode::None || e->repeat)
        return EM_FALSE;
    WebInput::push(type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
    // Keys the page would act on itself (Tab, Space, arrows scroll) are taken.
    return EM_TRUE;
}

} // namespace

// The browser's back gesture: one history entry is pushed while the game runs; going back from it plays
// the back key and pushes the entry again, so the gesture works like the device's back key. The game's
// own exit leaves the page normally.
EM_JS(void, msWebWatchBack, (), {
    if (!window.history || !window.history.pushState)
        return;
    window.history.pushState({game : 1}, "");
    window.addEventListener(
        'popstate', function() {
            window.history.pushState({game : 1}, "");
            Module['_msWebBackGesture']();
        });
});

// The popstate listener finds this by name, with a leading underscore. extern "C" keeps the name
// unmangled and EMSCRIPTEN_KEEPALIVE keeps the linker from dropping it, so a rename has to be made
// in both places.
extern "C" EMSCRIPTEN_KEEPALIVE void msWebBackGesture() { WebInput::push(InputEvent::backKey()); }

// The touch and mouse listeners use this as a raw pointer, so the object must exist until the
// destructor takes them off.
WebInput::WebInput(WebCanvas& canvas) : canvas_(canvas) {
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, onWebTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, onWebTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, onWebTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, onWebTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, onWebMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, onWebMouse);
    // A release outside the canvas still ends the press.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onWebMouse);
    emscripten_set_wheel_callback(target, this, EM_TRUE, onWebWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onWebKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onWebKey);
    msWebWatchBack();
}

// A null callback removes the listener. Target and event must match those of the constructor, so a
// listener added there needs its line here.
WebInput::~WebInput() {
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

// Finds the lowest id no finger holds by trying 0 and restarting the scan after every hit, as the
// map is ordered by identifier and not by id. With ids 0 and 2 in use, 0 is taken and 1 is not, so
// the new finger gets 1. A repeated start of a known finger returns the id it already has.
std::optional<int> WebInput::fingerSlot(long identifier, bool start) {
    auto it = fingers_.find(identifier);
    if (it != fingers_.end())
        return it->second;
    if (!start)
        return std::nullopt;
    int id = 0;
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [k, v] : fingers_)
            if (v == id) {
                taken = true;
                ++id;
                break;
            }
    }
    fingers_[identifier] = id;
    return id;
}

// Scales first, then flips y: at ratio 2 and a buffer height of 1200, CSS (100, 50) becomes (200,
// 1100). While the canvas has no height yet, Screen's is used.
Vec2 WebInput::toPixels(double cssX, double cssY) const {
    const float r = canvas_.pixelRatio();
    const float h = static_cast<float>(canvas_.height() > 0 ? canvas_.height() : Screen::height());
    return {static_cast<float>(cssX) * r, h - static_cast<float>(cssY) * r};
}

void WebInput::push(const InputEvent& e) { InputSystem::get().push(e); }

} // namespace eng
