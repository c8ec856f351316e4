#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"

struct SDL_Window;

namespace eng {

/// How the window is opened.
struct WindowOptions {
    std::string title = "Mane Street"; ///< title bar text
    int width = 1280;                  ///< drawable width in pixels (window points on high-DPI displays)
    int height = 720;                  ///< drawable height
    bool fullscreen = false;           ///< start full screen (desktop resolution)
    bool headless = false;             ///< no visible window: SDL's offscreen driver with an EGL pbuffer
    bool vsync = true;                 ///< wait for the display when presenting
};

/// An SDL2 window with an OpenGL ES 3.0 context, resizable, high-DPI aware, full screen on request.
/// It keeps eng::Screen's size and full-screen flag in step with the window.
class SdlWindow {
  public:
    /// Opens the window and makes its context current; null (with a log line) when that fails.
    static std::unique_ptr<SdlWindow> create(const WindowOptions& options);
    /// Destroys the context and the window.
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// True for an off-screen window.
    bool headless() const { return headless_; }
    /// Width of the drawable area in pixels.
    int drawableWidth() const;
    /// Height of the drawable area in pixels.
    int drawableHeight() const;
    /// Drawable pixels per window point (2 on typical high-DPI displays).
    float pixelScale() const;
    /// True while full screen.
    bool fullscreen() const { return fullscreen_; }
    /// Switches full screen on or off.
    void setFullscreen(bool on);
    /// Toggles full screen (F11).
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    /// Reads the drawable size into eng::Screen (after a resize).
    void syncScreen();
    /// Shows the frame drawn into the default framebuffer.
    void swap();
    /// The SDL window.
    SDL_Window* handle() const { return window_; }
    /// SDL id of the window (to match window events).
    unsigned id() const;

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool fullscreen_ = false;
    Connection screenChanged_;
};

} // namespace eng
