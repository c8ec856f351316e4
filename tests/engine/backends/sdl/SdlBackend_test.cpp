/*
 * Checks how raw SDL events become the engine's input events, and how a headless window and the
 * event pump drive the engine's static state. The translation tests build events by hand and pass
 * them to translate() with explicit sizes, so they need no window. The window tests push events
 * into SDL's own queue, call pump() and then read Screen, InputSystem, Platform or AppLifecycle.
 * That state is reached through static calls and outlives a test, so the quit request and the
 * lifecycle are reset after use.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

// Builds a zeroed event with only the fields the tests care about. Positions are in window points
// from the top left, and the default device 0 stands for an ordinary mouse, while
// SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Unlike mouse positions, SDL gives finger positions as fractions of the window from 0 to 1, again
// from the top left.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks the key-down events that SDL sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

// A 800 x 600 point window with a 1600 x 1200 pixel drawable (a high-DPI display).
constexpr Vec2 kPoints{800, 600};
// Twice the points on both axes, so a translation that forgets the scale gives a wrong position.
constexpr Vec2 kPixels{1600, 1200};

TEST(SdlEventPump, MouseEventsBecomePixelsFromTheBottomLeft) {
    // No window is needed here, since translate() gets both sizes as arguments.
    SdlEventPump pump(nullptr);
    auto down = pump.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), kPoints, kPixels);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEventType::PointerDown);
    // x is 10 * 2 = 20; y is flipped and then scaled, (600 - 20) * 2 = 1160.
    EXPECT_EQ(down->position, (Vec2{20, 1160}));
    EXPECT_EQ(down->button, 0);
    auto right = pump.translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 600), kPoints, kPixels);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->type, InputEventType::PointerUp);
    // The engine counts left as 0 and right as 1, whereas SDL's own constants are 1 and 3.
    EXPECT_EQ(right->button, 1);
    EXPECT_EQ(right->position, (Vec2{0, 0}));
    // Mouse events that SDL made from a finger are dropped: the finger arrives as a touch.
    EXPECT_FALSE(
        pump.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), kPoints, kPixels));
}

TEST(SdlEventPump, WheelTurnsBecomeNotchesAwayFromTheUser) {
    SdlEventPump pump(nullptr);
    struct Case {
        Sint32 y;
        Uint32 direction;
        Uint32 which;
        bool gives;
        float notches;
    };
    // The sign is turned round only for the flipped direction, and a wheel event that comes from a
    // touch gives nothing.
    const Case cases[] = {
        {2, SDL_MOUSEWHEEL_NORMAL, 0, true, 2.0f},
        {-1, SDL_MOUSEWHEEL_NORMAL, 0, true, -1.0f},
        {3, SDL_MOUSEWHEEL_FLIPPED, 0, true, -3.0f}, // natural scrolling reports the other way round
        {1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, false, 0},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        e.wheel.which = c.which;
        auto ev = pump.translate(e, kPoints, kPixels);
        // Stops the test on a mismatch, so the fields below are read only from an event that
        // exists.
        ASSERT_EQ(static_cast<bool>(ev), c.gives) << c.y;
        if (!ev)
            continue;
        EXPECT_EQ(ev->type, InputEventType::Wheel);
        EXPECT_FLOAT_EQ(ev->scroll, c.notches);
    }
}

TEST(SdlEventPump, FingersGetSmallIdsThatAreReused) {
    SdlEventPump pump(nullptr);
    auto a = pump.translate(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f), kPoints, kPixels);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->type, InputEventType::TouchDown);
    EXPECT_EQ(a->fingerId, 0);
    // x is 0.25 * 1600 = 400; y is (1 - 0.75) * 1200 = 300.
    EXPECT_EQ(a->position, (Vec2{400, 300}));
    auto b = pump.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), kPoints, kPixels);
    EXPECT_EQ(b->fingerId, 1);
    auto moved = pump.translate(finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f), kPoints, kPixels);
    EXPECT_EQ(moved->type, InputEventType::TouchMove);
    // Motion looks up the id given at touch-down, so SDL's finger 77 stays 1 until it lifts.
    EXPECT_EQ(moved->fingerId, 1);
    EXPECT_EQ(moved->position, (Vec2{800, 900}));
    auto up = pump.translate(finger(SDL_FINGERUP, 9001, 0.25f, 0.75f), kPoints, kPixels);
    EXPECT_EQ(up->type, InputEventType::TouchUp);
    EXPECT_EQ(up->fingerId, 0);
    // Lifting finger 9001 freed id 0, while finger 77 still holds 1, so the newcomer gets 0 and
    // not 2.
    EXPECT_EQ(pump.translate(finger(SDL_FINGERDOWN, 5, 0, 0), kPoints, kPixels)->fingerId, 0);
    // Motion of a finger that never touched down is ignored.
    EXPECT_FALSE(pump.translate(finger(SDL_FINGERMOTION, 12345, 0, 0), kPoints, kPixels));
}

TEST(SdlEventPump, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    SdlEventPump pump(nullptr);
    struct Case {
        SDL_Event e;
        bool gives;
        InputEventType type;
        KeyCode code;
    };
    // A back key carries no key code and comes from the press alone, so releasing Escape gives
    // nothing. Repeats and keys without an engine code, such as Caps Lock here, are dropped.
    const Case cases[] = {
        {key(SDL_KEYDOWN, SDLK_ESCAPE), true, InputEventType::BackKey, KeyCode::None},
        {key(SDL_KEYUP, SDLK_ESCAPE), false, {}, {}},
        {key(SDL_KEYDOWN, SDLK_AC_BACK), true, InputEventType::BackKey, KeyCode::None},
        {key(SDL_KEYDOWN, SDLK_a), true, InputEventType::KeyDown, KeyCode::A},
        {key(SDL_KEYUP, SDLK_7), true, InputEventType::KeyUp, KeyCode::Alpha7},
        {key(SDL_KEYDOWN, SDLK_F5), true, InputEventType::KeyDown, KeyCode::F5},
        {key(SDL_KEYDOWN, SDLK_a, 1), false, {}, {}},
        {key(SDL_KEYDOWN, SDLK_CAPSLOCK), false, {}, {}},
    };
    for (const Case& c : cases) {
        auto ev = pump.translate(c.e, kPoints, kPixels);
        ASSERT_EQ(static_cast<bool>(ev), c.gives) << c.e.key.keysym.sym;
        if (!ev)
            continue;
        EXPECT_EQ(ev->type, c.type);
        EXPECT_EQ(ev->key, c.code);
    }
}

TEST(SdlWindow, HeadlessWindowSetsTheScreenAndPumpsIntoInput) {
    WindowOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 200;
    auto w = SdlWindow::create(o);
    if (!w)
        GTEST_SKIP() << "no off-screen video driver";
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 200);
    // Full screen is linked both ways: a change on the window shows in Screen, and a change
    // through Screen reaches the window.
    w->toggleFullscreen();
    EXPECT_TRUE(Screen::fullScreen());
    Screen::setFullScreen(false); // the game asks; the window follows
    EXPECT_FALSE(w->fullscreen());

    World world;
    SdlEventPump pump(w.get());
    SDL_Event back = key(SDL_KEYDOWN, SDLK_ESCAPE);
    SDL_PushEvent(&back);
    EXPECT_TRUE(pump.pump());
    // The pump hands the press to the input system, and keyDown() is read after a world step.
    // Though translate() reports Escape as BackKey, the game still sees it as KeyCode::Escape.
    world.step(0.02f);
    EXPECT_TRUE(InputSystem::get().keyDown(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A quit shows twice: pump() returns false and the platform keeps a request. The request stays
    // set until cleared, so it must not be left for later tests.
    EXPECT_FALSE(pump.pump());
    EXPECT_TRUE(Platform::quitRequested());
    Platform::clearQuitRequest();
}

TEST(SdlEventPump, TheAppsTripsToTheBackgroundReachTheLifecycleOnce) {
    WindowOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 200;
    auto w = SdlWindow::create(o);
    if (!w)
        GTEST_SKIP() << "no off-screen video driver";
    // Starts from a known foreground state, whatever ran earlier in the same process.
    AppLifecycle::reset();
    std::string heard;
    Connection away = AppLifecycle::onEnterBackground().connect([&heard] { heard += "B"; });
    Connection back = AppLifecycle::onEnterForeground().connect([&heard] { heard += "F"; });
    auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return e;
    };
    auto appEvent = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    SdlEventPump pump(w.get());
    // A phone sends the app away and back; a desktop window is minimised (SDL may add the app event)
    // and restored; a restore after an un-maximise is no trip.
    for (SDL_Event e : {appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND),
                        windowEvent(SDL_WINDOWEVENT_MINIMIZED), appEvent(SDL_APP_WILLENTERBACKGROUND),
                        windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_RESTORED)}) {
        // SDL copies the event into its queue, so the loop variable may go out of use. Pumping
        // after each push handles the events one at a time.
        SDL_PushEvent(&e);
        EXPECT_TRUE(pump.pump());
    }
    // The six events give B, F, B, nothing, F, nothing: a second background event while away and a
    // second restore while in front are both ignored.
    EXPECT_EQ(heard, "BFBF");
    AppLifecycle::reset();
}

} // namespace
