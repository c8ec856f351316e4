/*
 * Connects the game to its host page. Settings are read from the page's Module object on each
 * call, and reports go back through it. runFrames() stores the game's frame function in gWebFrame
 * and registers msWebFrame(), which the browser then calls and which forwards to it.
 */
#include "engine/backends/web/WebPage.h"

#include <emscripten/emscripten.h>

namespace eng {

namespace {

EM_JS(void, msWebReport, (const char* what, double value), {
    if (Module['onGameReport'])
        Module['onGameReport'](UTF8ToString(what), value);
});

EM_JS(int, msWebKeepPixels, (), { return Module['keepPixels'] ? 1 : 0; });

EM_JS(int, msWebFinishFrames, (), { return Module['finishFrames'] ? 1 : 0; });

EM_JS(int, msWebNoPictureCopy, (), { return Module['noPictureCopy'] ? 1 : 0; });

EM_JS(int, msWebStartScene, (char* out, int capacity),
      { return stringToUTF8(String(Module['startScene'] || ""), out, capacity); });

void (*gWebFrame)() = nullptr;

void msWebFrame() {
    if (gWebFrame)
        gWebFrame();
}

} // namespace

void WebPage::runFrames(void (*frame)()) {
    gWebFrame = frame;
    // 0 follows the display refresh, and false lets this call return to its caller. Only one main
    // loop may exist, so stopFrames() has to come before another start.
    emscripten_set_main_loop(msWebFrame, 0, false);
}

void WebPage::stopFrames() { emscripten_cancel_main_loop(); }

bool WebPage::keepPixels() { return msWebKeepPixels() != 0; }

bool WebPage::finishFrames() { return msWebFinishFrames() != 0; }

bool WebPage::noPictureCopy() { return msWebNoPictureCopy() != 0; }

std::string WebPage::startScene() {
    char name[256] = {};
    // Writes at most 255 bytes and a terminator; a longer name is cut.
    msWebStartScene(name, static_cast<int>(sizeof name));
    return name;
}

void WebPage::report(const char* what, double value) { msWebReport(what, value); }

double WebPage::now() { return emscripten_get_now(); }

} // namespace eng
