#pragma once
#include <string>

#include "engine/platform/PlatformServices.h"

namespace eng {

/// Platform services in the browser: the locale from navigator.language and links opened in a new tab.
class WebPlatform : public PlatformServices {
  public:
    /// The browser's first language, as "en-US" (empty when it tells none).
    std::string systemLocale() const override;
    /// WebPlayer.
    PlatformCode platform() const override { return PlatformCode::WebPlayer; }
    /// Opens the address in a new tab (window.open, without access back to the game); false when the
    /// browser refused (a blocked pop-up).
    bool openURL(const std::string& url) override;
};

} // namespace eng
