#pragma once
#include "engine/core/Signal.h"

namespace eng {

/// The app's trips to the background and back, as the platform backend reports them (a phone sending
/// the app away, a desktop window minimised). The engine only passes them on: whoever cares subscribes
/// to the two signals. Each trip is reported once, however many events the system sends for it (a
/// minimised window that also loses its surface, a restore that follows an un-maximise). Main thread only.
class AppLifecycle {
  public:
    /// Raised once when the app goes to the background.
    static Signal<>& onEnterBackground();
    /// Raised once when the app comes back from the background.
    static Signal<>& onEnterForeground();

    /// The backend saw the app go away: raises onEnterBackground unless it is already away.
    static void enterBackground();
    /// The backend saw the app come back: raises onEnterForeground when it was away.
    static void enterForeground();
    /// True between enterBackground and the next enterForeground.
    static bool inBackground();
    /// Back to the foreground without raising anything (tests).
    static void reset();
};

} // namespace eng
