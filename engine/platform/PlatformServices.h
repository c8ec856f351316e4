#pragma once
#include <string>

#include "engine/platform/PlatformCode.h"

namespace eng {

/// What the operating system provides to the game: its locale, its kind and a link opener.
/// The desktop build uses DesktopPlatform; other builds install their own through Platform::setServices.
class PlatformServices {
  public:
    virtual ~PlatformServices() = default;
    /// The user's locale as the system states it ("de_DE.UTF-8", "pt-BR"); empty when unknown.
    virtual std::string systemLocale() const = 0;
    /// The kind of platform.
    virtual PlatformCode platform() const = 0;
    /// Hands an address (already checked to be http, https or mailto) to the system's link opener;
    /// false when that could not be started.
    virtual bool openURL(const std::string& url) = 0;
    /// Called once when the game asks to quit (after the flag is set); the desktop loop reads the flag.
    virtual void onQuitRequested() {}
};

} // namespace eng
