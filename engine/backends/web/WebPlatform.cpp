#include "engine/backends/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {

namespace {

EM_JS(char*, msWebLanguage, (), {
    var lang = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return stringToNewUTF8(lang);
});

EM_JS(int, msWebOpenLink, (const char* url), {
    try {
        var w = window.open(UTF8ToString(url), "_blank", "noopener");
        // With noopener the browser hands back null even when the tab opened.
        return 1;
    } catch (e) {
        return 0;
    }
});

} // namespace

std::string WebPlatform::systemLocale() const {
    char* lang = msWebLanguage();
    std::string out = lang ? lang : "";
    std::free(lang);
    return out;
}

bool WebPlatform::openURL(const std::string& url) {
    if (!msWebOpenLink(url.c_str())) {
        logWarning("WebPlatform: the browser did not open the link");
        return false;
    }
    return true;
}

} // namespace eng
