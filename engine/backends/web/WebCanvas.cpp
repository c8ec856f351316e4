/*
 * Creates a WebGL 2 context on a page element and keeps the drawing buffer at the element's CSS
 * size times the device pixel ratio. create() sizes it once through follow(); after that follow()
 * has to be called again to notice a change, and it passes new sizes on to Screen. The object owns
 * the context and destroys it with itself.
 */
#include "engine/backends/web/WebCanvas.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {
// CSS pixels per inch; the screen's dots per inch are this times the device pixel ratio.
constexpr float kCssPixelsPerInch = 96.0f;
} // namespace

std::unique_ptr<WebCanvas> WebCanvas::create(const std::string& selector, bool keepPixels) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    attrs.preserveDrawingBuffer = keepPixels ? EM_TRUE : EM_FALSE;
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.enableExtensionsByDefault = EM_TRUE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(selector.c_str(), &attrs);
    if (ctx <= 0) {
        logError("WebCanvas: this browser gives no WebGL 2 context (" + std::to_string(ctx) + ")");
        return nullptr;
    }
    // No WebCanvas owns the context yet, so this path destroys it by hand.
    if (emscripten_webgl_make_context_current(ctx) != EMSCRIPTEN_RESULT_SUCCESS) {
        logError("WebCanvas: the WebGL 2 context cannot be made current");
        emscripten_webgl_destroy_context(ctx);
        return nullptr;
    }
    std::unique_ptr<WebCanvas> c(new WebCanvas());
    c->selector_ = selector;
    c->context_ = static_cast<int>(ctx);
    c->follow();
    return c;
}

WebCanvas::~WebCanvas() {
    if (context_ > 0)
        emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

// An element of 360 by 640 CSS pixels at ratio 2.625 gets 945 by 1680 pixels and 252 dots per
// inch. When the element's size cannot be read, the old values stay.
bool WebCanvas::follow() {
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size(selector_.c_str(), &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    const float ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    // width_ and height_ start at 0 and a measured size is at least 1, so the first successful
    // measurement gets past this test.
    if (w == width_ && h == height_ && ratio == ratio_)
        return false;
    width_ = w;
    height_ = h;
    ratio_ = ratio;
    emscripten_set_canvas_element_size(selector_.c_str(), w, h);
    Screen::setDpi(kCssPixelsPerInch * ratio);
    Screen::setSize(w, h);
    return true;
}

void WebCanvas::finish() {
    // A browser may hand glFinish on without waiting; reading a pixel back has to wait for the drawing.
    unsigned char pixel[4];
    // Framebuffer 0 stays bound afterwards, so drawing into another one needs a new bind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

} // namespace eng
