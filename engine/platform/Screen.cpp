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

ScreenState& state() {
    static ScreenState s;
    return s;
}

} // namespace

int Screen::width() { return state().width; }

int Screen::height() { return state().height; }

void Screen::setSize(int width, int height) {
    ScreenState& s = state();
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == s.width && height == s.height)
        return;
    s.width = width;
    s.height = height;
    s.changed.raise();
}

float Screen::dpi() { return state().dpi; }

void Screen::setDpi(float dpi) {
    ScreenState& s = state();
    if (dpi <= 0.0f || dpi == s.dpi)
        return;
    s.dpi = dpi;
    s.changed.raise();
}

bool Screen::fullScreen() { return state().fullScreen; }

void Screen::setFullScreen(bool on) {
    ScreenState& s = state();
    if (on == s.fullScreen)
        return;
    s.fullScreen = on;
    s.changed.raise();
}

Signal<>& Screen::changed() { return state().changed; }

} // namespace eng
