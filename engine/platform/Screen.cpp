/*
 * Keeps the window's size, dpi and full-screen flag in one process-wide state object and raises
 * one shared signal when a setter changes a value. Setters return early on an unchanged value and
 * raise the signal last, so listeners read the new state.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace eng {

namespace {

struct ScreenState {
    // A 16:9 landscape window until the backend reports the real one.
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = false;
    Signal<> changed;
};

ScreenState& screenState() {
    static ScreenState s;
    return s;
}

} // namespace

int Screen::width() { return screenState().width; }

int Screen::height() { return screenState().height; }

void Screen::setSize(int width, int height) {
    ScreenState& s = screenState();
    // Clamping comes before the comparison, so setSize(0, 0) on a 1x1 window counts as no change
    // and raises nothing.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == s.width && height == s.height)
        return;
    s.width = width;
    s.height = height;
    s.changed.raise();
}

float Screen::dpi() { return screenState().dpi; }

void Screen::setDpi(float dpi) {
    ScreenState& s = screenState();
    if (dpi <= 0.0f || dpi == s.dpi)
        return;
    s.dpi = dpi;
    s.changed.raise();
}

bool Screen::fullScreen() { return screenState().fullScreen; }

void Screen::setFullScreen(bool on) {
    ScreenState& s = screenState();
    if (on == s.fullScreen)
        return;
    s.fullScreen = on;
    s.changed.raise();
}

Signal<>& Screen::changed() { return screenState().changed; }

} // namespace eng
