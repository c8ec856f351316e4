#include "engine/platform/AppLifecycle.h"

namespace eng {

namespace {

struct AppLifecycleState {
    Signal<> background;
    Signal<> foreground;
    bool away = false;
};

AppLifecycleState& appLifecycleState() {
    static AppLifecycleState s;
    return s;
}

} // namespace

Signal<>& AppLifecycle::onEnterBackground() { return appLifecycleState().background; }

Signal<>& AppLifecycle::onEnterForeground() { return appLifecycleState().foreground; }

void AppLifecycle::enterBackground() {
    AppLifecycleState& s = appLifecycleState();
    if (s.away)
        return;
    // The flag is set first so that a subscriber that reports the trip again does not count it twice.
    s.away = true;
    s.background.raise();
}

void AppLifecycle::enterForeground() {
    AppLifecycleState& s = appLifecycleState();
    if (!s.away)
        return;
    s.away = false;
    s.foreground.raise();
}

bool AppLifecycle::inBackground() { return appLifecycleState().away; }

void AppLifecycle::reset() { appLifecycleState().away = false; }

} // namespace eng
