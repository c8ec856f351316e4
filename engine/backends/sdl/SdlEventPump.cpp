/*
 * Sorts SDL's pending events two ways: those about the app or its window are acted on at once, and
 * the rest go through translate(), whose result, if there is one, is pushed to the InputSystem.
 * Mouse and finger positions both end up in drawable pixels measured from the bottom-left corner,
 * so the window and drawable sizes are passed along with each event and read again when a real
 * window changes size. The finger table lives on between calls: an id is taken on touch down,
 * looked up on motion and given back on lift.
 */
#include "engine/backends/sdl/SdlEventPump.h"

#include <SDL2/SDL.h>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {

// Letters, digits and F1 to F12 are mapped by offset, which needs KeyCode to list each of these
// runs without gaps and in SDL's order: SDLK_c is two past SDLK_a, so it becomes KeyCode::A plus
// 2. The other keys are listed singly, and a key without a match gives None, which translate()
// drops.
KeyCode mapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    // The keypad's Enter shares the main key's code, so later code cannot tell the two apart.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// SDL numbers the middle button before the right one, while the result here is left 0, right 1,
// middle 2, so subtracting one would swap two buttons. Further buttons give -1, which translate()
// drops.
int mapButton(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

SdlEventPump::SdlEventPump(SdlWindow* window) : window_(window) {
    // Fingers come as touches only; the input system makes its own mouse from the first finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse is off too, or a mouse click would arrive a second time as a made-up finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then arrives as an SDLK_AC_BACK key event, which translate() turns
    // into the back key, instead of SDL leaving the app by itself.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// A finger already in the table keeps its id whatever allocate says; an unknown one gets a new id
// or, without allocate, -1.
int SdlEventPump::fingerSlot(std::int64_t sdlFinger, bool allocate) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end())
        return it->second;
    if (!allocate)
        return -1;
    // The smallest id no finger holds, so ids stay small like a phone's.
    int id = 0;
    // With ids 0 and 2 held, 0 is found taken, 1 is free, and the break skips the increment, so
    // the new finger gets 1.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [k, v] : fingers_)
            if (v == id)
                taken = true;
        if (!taken)
            break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

std::optional<InputEvent> SdlEventPump::translate(const SDL_Event& e, Vec2 windowPoints, Vec2 drawablePixels) {
    // Mouse positions come in window points with y running down. With an 800 x 600 window and a
    // 1600 x 1200 drawable both scales are 2, so a click at (100, 50) becomes (200, 1100). A
    // window size of zero gives a scale of 1 instead of a division by zero.
    const float sx = windowPoints.x > 0 ? drawablePixels.x / windowPoints.x : 1.0f;
    const float sy = windowPoints.y > 0 ? drawablePixels.y / windowPoints.y : 1.0f;
    auto mousePos = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * sx, drawablePixels.y - static_cast<float>(y) * sy};
    };
    // SDL gives finger positions as fractions of the window, so the window size is not needed:
    // (0.25, 0.25) on a 1600 x 1200 drawable becomes (400, 900).
    auto fingerPos = [&](float x, float y) { return Vec2{x * drawablePixels.x, (1.0f - y) * drawablePixels.y}; };

    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        int b = mapButton(e.button.button);
        if (b < 0)
            return std::nullopt;
        Vec2 p = mousePos(e.button.x, e.button.y);
        return e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::pointerDown(p, b) : InputEvent::pointerUp(p, b);
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return InputEvent::pointerMove(mousePos(e.motion.x, e.motion.y));
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        const float notches = static_cast<float>(e.wheel.y);
        // With a flipped direction SDL reports the notches with the opposite sign; negating them
        // undoes that.
        return InputEvent::wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
    }
    case SDL_FINGERDOWN:
        return InputEvent::touchDown(fingerSlot(e.tfinger.fingerId, true), fingerPos(e.tfinger.x, e.tfinger.y));
    case SDL_FINGERMOTION: {
        int id = fingerSlot(e.tfinger.fingerId, false);
        if (id < 0)
            return std::nullopt;
        return InputEvent::touchMove(id, fingerPos(e.tfinger.x, e.tfinger.y));
    }
    case SDL_FINGERUP: {
        int id = fingerSlot(e.tfinger.fingerId, false);
        if (id < 0)
            return std::nullopt;
        // The id had to be read before this; from here on the next finger to come down may get it
        // again.
        fingers_.erase(e.tfinger.fingerId);
        return InputEvent::touchUp(id, fingerPos(e.tfinger.x, e.tfinger.y));
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat)
            return std::nullopt;
        const SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
            // The back key is one tap; its release carries nothing more.
            if (e.type == SDL_KEYDOWN)
                return InputEvent::backKey();
            return std::nullopt;
        }
        KeyCode code = mapKey(k);
        if (code == KeyCode::None)
            return std::nullopt;
        return e.type == SDL_KEYDOWN ? InputEvent::keyDown(code) : InputEvent::keyUp(code);
    }
    default:
        return std::nullopt;
    }
}

bool SdlEventPump::pump() {
    Vec2 points{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vec2 pixels = points;
    // Without a real window, points and pixels stay equal and the mouse scale is 1.
    if (window_ && !window_->headless()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->handle(), &ww, &wh);
        points = {static_cast<float>(ww), static_cast<float>(wh)};
        pixels = {static_cast<float>(window_->drawableWidth()), static_cast<float>(window_->drawableHeight())};
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Inside this switch, continue goes on to the next SDL event, while break hands the
        // current one to translate() below.
        switch (e.type) {
        case SDL_QUIT:
            Platform::quit();
            continue;
        case SDL_APP_WILLENTERBACKGROUND:
            AppLifecycle::enterBackground();
            continue;
        case SDL_APP_DIDENTERFOREGROUND:
            AppLifecycle::enterForeground();
            continue;
        case SDL_WINDOWEVENT:
            // On the desktop a minimised window is the app sent away, and its restore the way back.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                AppLifecycle::enterBackground();
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                AppLifecycle::enterForeground();
            if (window_ &&
                (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
                window_->syncScreen();
                // Events further back in the queue belong to the resized window, so they must be
                // converted with the new sizes.
                if (!window_->headless()) {
                    int ww = 0, wh = 0;
                    SDL_GetWindowSize(window_->handle(), &ww, &wh);
                    points = {static_cast<float>(ww), static_cast<float>(wh)};
                    pixels = {static_cast<float>(window_->drawableWidth()),
                              static_cast<float>(window_->drawableHeight())};
                }
            }
            continue;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && window_) {
                window_->toggleFullscreen();
                continue;
            }
            break;
        default:
            break;
        }
        if (auto ev = translate(e, points, pixels))
            InputSystem::get().push(*ev);
    }
    // Read once the queue is empty, so events queued behind a quit request are still handled.
    return !Platform::quitRequested();
}

} // namespace eng
