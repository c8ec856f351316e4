#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/PlatformCode.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SystemLanguage.h"

namespace eng {

/// The game's view of the platform: language, kind, app version, frame rate, quitting and links.
/// Everything the operating system supplies goes through the installed PlatformServices (a
/// DesktopPlatform until another is installed); the rest is kept here. Main thread only.
class Platform {
  public:
    /// The installed services.
    static PlatformServices& services();
    /// Installs other services (a web build, a test double); null puts a DesktopPlatform back.
    static void setServices(std::unique_ptr<PlatformServices> services);

    /// The system language: the override when one is set, otherwise the services' locale.
    static SystemLanguage systemLanguage();
    /// Overrides the system language with a locale or language code ("de", "pt_BR", "zh-Hant") or a
    /// language name ("German"); an empty text removes the override.
    static void setLanguageOverride(std::string localeOrName);
    /// The current override, empty when none.
    static const std::string& languageOverride();

    /// The kind of platform: the override when set, otherwise the services' answer.
    static PlatformCode platform();
    /// Pretends to run on another platform (tests of touch-device paths); nullopt removes it.
    static void setPlatformOverride(std::optional<PlatformCode> code);
    /// True on phones and tablets (by platform()).
    static bool isTouchDevice() { return eng::isTouchDevice(platform()); }

    /// The app's version text, the build's project version ("0.1.0").
    static const std::string& appVersion();

    /// Frames per second the game asks for; -1 (the default) leaves it to the display.
    static int targetFrameRate();
    /// Asks for a frame rate; 0 or less means no limit of the game's own (stored as -1).
    static void setTargetFrameRate(int fps);

    /// Asks the app to end after the current frame.
    static void quit();
    /// True once quit() was called.
    static bool quitRequested();
    /// Forgets a quit request (tests, or a host that keeps running).
    static void clearQuitRequest();

    /// Opens an address with the system's link opener. Only http, https and mailto addresses are
    /// passed on; anything else (and text with control characters) is refused with a log line.
    static bool openURL(std::string_view url);
    /// True when openURL would pass the address on.
    static bool isOpenableURL(std::string_view url);
};

} // namespace eng
