/*
 * Opens an SDL window with an OpenGL ES 3.0 context and keeps eng::Screen in step with it. Size
 * flows one way, from the drawable to Screen through syncScreen(), while full screen flows both
 * ways: a change made on Screen reaches setFullscreen() through a listener, and the state SDL
 * really accepted is written back. Headless runs use a hidden window and keep the size they were
 * created with.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace eng {

std::unique_ptr<SdlWindow> SdlWindow::create(const WindowOptions& options) {
    if (options.headless) {
        // The offscreen driver gives an EGL pbuffer context on Mesa, so no display server is needed.
        // Mesa's shader cache stays on where the caller has said where it goes (a warm cache saves
        // llvmpipe most of its shader compiling on the first frame; the scripts point it into the
        // build tree). A bare headless run writes nothing into the user's own cache folder.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (!std::getenv("XDG_CACHE_HOME") && !std::getenv("MESA_SHADER_CACHE_DIR") &&
            !std::getenv("MESA_SHADER_CACHE_DISABLE"))
            setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    }
    // A video subsystem that already runs is kept as it is, so the driver hint above counts only
    // when this call is the one that starts video.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError(std::string("SdlWindow: video does not start: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into off-screen targets with their own depth buffers and only copies the
    // result here, so the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // From here on an early return runs the destructor, which frees just the parts that were made.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->headless_ = options.headless;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height), flags);
    if (!w->window_) {
        logError(std::string("SdlWindow: the window does not open: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        logError(std::string("SdlWindow: no OpenGL ES 3.0 context: ") + SDL_GetError());
        return nullptr;
    }
    // The swap interval applies to the current context, so the context is made current first.
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    if (!options.headless)
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    else
        SDL_GL_SetSwapInterval(0);
    w->fullscreen_ = options.fullscreen && !options.headless;

    // The offscreen driver's pbuffer always has the requested size; a real window reports its drawable.
    if (options.headless)
        Screen::setSize(options.width, options.height);
    else
        w->syncScreen();
    Screen::setFullScreen(w->fullscreen_);
    float ddpi = 0;
    if (!options.headless && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->window_), &ddpi, nullptr, nullptr) == 0)
        Screen::setDpi(ddpi);

    // The raw pointer stays good when the unique_ptr is moved, as the window itself does not move.
    // The comparison ends the loop that setFullscreen() would otherwise start by writing to Screen
    // again.
    SdlWindow* self = w.get();
    w->screenChanged_ = Screen::changed().connect([self] {
        if (Screen::fullScreen() != self->fullscreen_)
            self->setFullscreen(Screen::fullScreen());
    });
    return w;
}

// The listener goes first because it holds a raw pointer to this window; then the context, the
// window it was made for, and SDL's video last.
SdlWindow::~SdlWindow() {
    screenChanged_.reset();
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

// Drawable pixels per window point: 1600 pixels across 800 points give 2, and a window of zero
// width gives 1.
float SdlWindow::pixelScale() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(ww) : 1.0f;
}

void SdlWindow::setFullscreen(bool on) {
    if (headless_) {
        fullscreen_ = on;
    } else if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = on;
    } else {
        logWarning(std::string("SdlWindow: full screen switch refused: ") + SDL_GetError());
    }
    // fullscreen_ changes only when the switch worked, so after a refusal this puts Screen back to
    // the old state.
    Screen::setFullScreen(fullscreen_);
    if (!headless_)
        syncScreen();
}

void SdlWindow::syncScreen() {
    if (headless_)
        return;
    Screen::setSize(drawableWidth(), drawableHeight());
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

unsigned SdlWindow::id() const { return SDL_GetWindowID(window_); }

} // namespace eng
