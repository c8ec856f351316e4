/*
 * Answers both services through JavaScript embedded with EM_JS: text crosses as UTF-8 in the
 * module's memory, and an exception while opening a link comes back as 0, which becomes a warning
 * and false.
 */
#include "engine/backends/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

EM_JS(int, msWebLanguage, (char* out, int capacity), {
    var lang = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return stringToUTF8(String(lang), out, capacity);
});

EM_JS(int, msWebOpenLink, (const char* url), {
    try {
        // With noopener the browser hands back null even when the tab opened.
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});

} // namespace

std::string WebPlatform::systemLocale() const {
    // stringToUTF8 is given the buffer size and counts the terminator in it, so a longer tag is
    // cut.
    char lang[64] = {};
    msWebLanguage(lang, static_cast<int>(sizeof lang));
    return lang;
}

bool WebPlatform::openURL(const std::string& url) {
    if (!msWebOpenLink(url.c_str())) {
        logWarning("WebPlatform: the browser did not open the link");
        return false;
    }
    return true;
}

} // namespace eng
