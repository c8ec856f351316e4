#pragma once
#include "engine/core/Signal.h"

namespace eng {

/// The window's drawable size and display properties; the window backend keeps them current.
///
/// Sizes are in pixels. Input positions use the same pixels with the origin at the bottom-left corner.
class Screen {
  public:
    /// Width of the drawable area in pixels.
    static int width();
    /// Height of the drawable area in pixels.
    static int height();
    /// Sets the drawable size (called by the window backend and tests); sizes below 1 become 1.
    static void setSize(int width, int height);

    /// Dots per inch of the display (96 until the backend knows better).
    static float dpi();
    /// Sets the dots per inch (0 or less keeps the current value).
    static void setDpi(float dpi);

    /// True while the window is (or is asked to be) full screen.
    static bool fullScreen();
    /// Asks for full screen or windowed; the window backend follows changes through changed().
    static void setFullScreen(bool on);

    /// Raised after the size, dpi or full-screen flag changed.
    static Signal<>& changed();
};

} // namespace eng
