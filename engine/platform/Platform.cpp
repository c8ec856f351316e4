/*
 * Keeps the process-wide platform settings and passes system questions on to the installed
 * services. An override for language or platform kind is looked at first, and the services are
 * asked only without one. Links go through isOpenableURL before the services see them, and refused
 * or failed ones are logged in shortened form. A quit request is a flag that stays set until
 * clearQuitRequest.
 */
#include "engine/platform/Platform.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/DesktopPlatform.h"

// The build passes the project version; a build without it still runs and says so.
#ifndef MS_APP_VERSION
#define MS_APP_VERSION "0.0.0-unversioned"
#endif

namespace eng {

namespace {

struct PlatformState {
    std::unique_ptr<PlatformServices> services;
    std::string languageOverride;
    std::optional<PlatformCode> platformOverride;
    int targetFrameRate = -1;
    bool quitRequested = false;
};

PlatformState& platformState() {
    static PlatformState s;
    return s;
}

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

// Addresses come from settings and remote sheets: keep control characters out of the log.
std::string printable(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return out;
}

} // namespace

PlatformServices& Platform::services() {
    PlatformState& s = platformState();
    // Created on first use, and again after setServices(nullptr). A reference returned earlier
    // dies when setServices replaces the object.
    if (!s.services)
        s.services = std::make_unique<DesktopPlatform>();
    return *s.services;
}

void Platform::setServices(std::unique_ptr<PlatformServices> services) {
    platformState().services = std::move(services);
}

SystemLanguage Platform::systemLanguage() {
    const std::string& o = platformState().languageOverride;
    if (!o.empty()) {
        // The override is tried as a language name first, so "German" matches there, and text that
        // is no known name is read as a locale code such as "pt_BR".
        SystemLanguage byName = systemLanguageFromName(o);
        return byName != SystemLanguage::Unknown ? byName : systemLanguageFromLocale(o);
    }
    return systemLanguageFromLocale(services().systemLocale());
}

void Platform::setLanguageOverride(std::string localeOrName) {
    platformState().languageOverride = std::move(localeOrName);
}

const std::string& Platform::languageOverride() { return platformState().languageOverride; }

PlatformCode Platform::platform() {
    PlatformState& s = platformState();
    return s.platformOverride ? *s.platformOverride : services().platform();
}

void Platform::setPlatformOverride(std::optional<PlatformCode> code) { platformState().platformOverride = code; }

const std::string& Platform::appVersion() {
    static const std::string version = MS_APP_VERSION;
    return version;
}

int Platform::targetFrameRate() { return platformState().targetFrameRate; }

void Platform::setTargetFrameRate(int fps) { platformState().targetFrameRate = fps > 0 ? fps : -1; }

void Platform::quit() {
    PlatformState& s = platformState();
    // Repeated calls notify the services once. The flag is set before the notice, so a quit() made
    // from inside onQuitRequested returns here.
    if (s.quitRequested)
        return;
    s.quitRequested = true;
    services().onQuitRequested();
}

bool Platform::quitRequested() { return platformState().quitRequested; }

void Platform::clearQuitRequest() { platformState().quitRequested = false; }

bool Platform::isOpenableURL(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    if (startsWithIgnoreCase(url, "http://") || startsWithIgnoreCase(url, "https://"))
        return url.find_first_not_of('/', url.find(':') + 1) != std::string_view::npos;
    // "mailto:" is 7 characters long, so at least one more is required.
    if (startsWithIgnoreCase(url, "mailto:"))
        return url.size() > 7;
    return false;
}

bool Platform::openURL(std::string_view url) {
    // Links carry tokens and addresses in their queries and user parts: the log names only the rest.
    if (!isOpenableURL(url)) {
        // The shortened address is also cleaned by printable, because text refused for its control
        // characters ends up in this line.
        logWarning("Platform::openURL: refused \"" + printable(urlForLog(url)) +
                   "\" (only http, https and mailto links open)");
        return false;
    }
    if (!services().openURL(std::string(url))) {
        logError("Platform::openURL: could not open \"" + printable(urlForLog(url)) + "\"");
        return false;
    }
    return true;
}

} // namespace eng
